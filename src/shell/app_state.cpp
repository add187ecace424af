#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearTicGrid(tic);
    ClearInitCalEntries(initCal);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
