#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearInitCalEntries(initCal);
    ClearArtSummEntries(artSumm);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
