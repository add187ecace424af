#pragma once

#include <QString>

#include "forms/calibration/init_cal_entries.h"
#include "platform/text_reader.h"
#include "platform/ui.h"

namespace kvr {

// Reads the calibration report's standards list (the line after "data
// file(s)"): one level per entry, at most ten. Each standard's raw data file
// (resolved next to the report) gives its lab file ID to the level's entry and
// its analysis time to the start and end boxes. While the initial calibration
// is not confirmed, a missing file warns once and clears the entries. Returns
// the level count; 0 when the report has no standards list.
int FindCalibrationStandards(TextReader& report, const QString& reportFolder, bool initCalConfirmed,
                             InitCalEntries& entries, Ui& ui);

}  // namespace kvr
