#pragma once

#include <QString>
#include <array>

#include "forms/calibration/calibration_record.h"

namespace kvr {

// The values of the initial calibration dialog (TInitCalInput).
struct InitCalEntries {
    QString CalStartMaskEdit;  // first standard, "mm/dd/yyyy hh:nn"; empty when unfilled
    QString CalEndMaskEdit;    // last standard
    // Lab file IDs of the levels: CalFileEdit[0] is CalFileEdit1 ... CalFileEdit[9] is
    // CalFileEdit10.
    std::array<QString, kMaxLevels> CalFileEdit;
    // Per level, the trimmed date line and path line of the last DATA FILE browsed for it.
    std::array<QString, kMaxLevels> levelDate;
    std::array<QString, kMaxLevels> levelPath;
    bool operator==(const InitCalEntries&) const = default;
};

// Both date boxes and the ten level entries become empty.
void ClearInitCalEntries(InitCalEntries& entries);

}  // namespace kvr
