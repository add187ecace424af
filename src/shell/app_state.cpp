#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearInitCalEntries(initCal);
    ClearChkCalEntries(chkCal);
    ClearArtSummEntries(artSumm);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
