#pragma once

#include <QString>
#include <vector>

#include "data/sample_record.h"
#include "forms/calibration/calibration_record.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/continuing/rf_criteria.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// One compound of Form VII as printed.
struct Form7Row {
    QString name;
    QString meanRF;        // rounded to a whole number; as read when it is not a number
    QString meanRFAsRead;  // places the rounded text
    QString checkRF;
    QString checkRFAsRead;
    QString percentD;  // as the report wrote it
    bool hasCriterion = false;
    QString minRF;  // the laboratory's criteria, by compound name
    QString maxPercentD;
};

struct Form7Rows {
    QString levelLabel;  // the standard's amount, over the check RF heading
    std::vector<Form7Row> rows;
};

// The rows of the check records read (at most compoundCount), each with the
// criterion of its name. Form VII compares nothing: the criteria stand beside
// the measured values.
Form7Rows MakeForm7Rows(const std::vector<CalibrationRecord>& checkRecords,
                        const std::vector<RfCriterion>& criteria, size_t compoundCount);

// Which rows each page holds: at most 27, fewer when wrapped names reach the
// foot of the table. Always one page at least.
struct Form7Page {
    size_t firstRow = 0;
    size_t rowCount = 0;
};
std::vector<Form7Page> LayoutForm7Pages(const Page& page, const Form7Rows& rows);

// Prints Form VII VOA: the header of the header sample and the dialog, the
// column headings and the rows, with the page total of the layout pass.
bool PrintForm7(Page& page, const Form7Rows& rows, const SampleRecord& headerSample,
                const ChkCalEntries& entries, Ui& ui);

}  // namespace kvr
