#pragma once

#include <QString>

#include "data/report_check.h"
#include "platform/ui.h"

namespace kvr {

// Checks a picked calibration report (".cal"): title and version line, the
// name against the calibration file the quantitation reports list, and the
// library and internal standard files it lists. An empty expected name is
// filled from the report (the calibration name from the report's own name).
// A refused report is named in one "File Error" box and leaves the names as
// they were.
bool CheckCalibrationReport(const QString& path, ExpectedNames& names, Ui& ui);

}  // namespace kvr
