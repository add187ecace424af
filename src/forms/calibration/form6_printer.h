#pragma once

#include <QString>
#include <array>
#include <vector>

#include "data/sample_record.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/init_cal_entries.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// One compound of Form VI as printed: an excluded level's RF is empty.
struct Form6Compound {
    QString name;
    std::array<QString, kMaxLevels> levelRF;
    QString meanRF;
    QString rsd;
};

// Everything Form VI prints besides the sample header.
struct Form6Table {
    int levelCount = 0;
    // Up to five levels print on portrait pages with five level columns; six to
    // ten on landscape pages with ten.
    bool landscape = false;
    std::array<QString, kMaxLevels> levelLabels;  // empty beyond the level count
    std::array<QString, kMaxLevels> labFileIds;   // empty beyond the level count
    QString calStart;                             // "mm/dd/yyyy hh:nn" or empty
    QString calEnd;
    std::vector<Form6Compound> rows;
};

Form6Table Form6Rows(const std::vector<CalibrationRecord>& records, const CalibrationLevels& levels,
                     const InitCalEntries& entries);

// The number of rows on each page, as the wrapped compound names let them fit.
std::vector<int> Form6PageSizes(Page& page, const Form6Table& form);

// Prints Form VI VOA in one document. Landscape pages turn the printer back
// to portrait when the document ends, also when it could not begin.
bool PrintForm6(Page& page, const Form6Table& form, const SampleRecord& header, Ui& ui);

}  // namespace kvr
