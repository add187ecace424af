#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearTicGrid(tic);
    ClearInitCalEntries(initCal);
    ClearTuneAbundances(tune);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
