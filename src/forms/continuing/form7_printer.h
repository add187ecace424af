#pragma once

#include <QString>
#include <vector>

#include "data/sample_record.h"
#include "forms/calibration/calibration_record.h"
#include "forms/continuing/check_cal_report.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/continuing/rf_criteria.h"
#include "platform/ui.h"
#include "print/form_data.h"
#include "print/page_toolkit.h"

namespace kvr {

// One compound of Form VII as printed, with what the QC summary checks.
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
    QString checkRFFlag;   // "*" below the minimum RF; never printed on the form
    QString percentDFlag;  // "*" when |%D| is above the maximum
};

struct Form7Rows {
    QString levelLabel;  // the standard's amount, over the check RF heading
    std::vector<Form7Row> rows;
    std::vector<NotChecked> notChecked;
};

// The files Form VII pairs, named as messages name them.
struct Form7Sources {
    QString calibration;  // "voa0415.cal"
    QString check;
    QString criteria;
};

// The rows of Form VII: every compound of the calibration in its order,
// then those only the check report has, each once. The check values and
// the criteria are matched to the compounds by name; the internal
// standards' own lines are not compounds. A compound one file lacks or
// lists twice is printed with empty cells and listed as not checked. The
// form compares nothing; the QC summary checks the check RF against the
// minimum and |%D| against the maximum.
Form7Rows MakeForm7Rows(const std::vector<CalibrationRecord>& calibration,
                        const std::vector<CheckCompoundLine>& check,
                        const std::vector<RfCriterion>& criteria, const Form7Sources& files);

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
