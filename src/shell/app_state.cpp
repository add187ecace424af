#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearInitCalEntries(initCal);
    ClearTuneAbundances(tune);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
