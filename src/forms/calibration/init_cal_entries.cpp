#include "forms/calibration/init_cal_entries.h"

namespace kvr {

void ClearInitCalEntries(InitCalEntries& entries) {
    entries.CalStartMaskEdit.clear();
    entries.CalEndMaskEdit.clear();
    for (QString& entry : entries.CalFileEdit) entry.clear();
}

}  // namespace kvr
