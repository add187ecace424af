#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ResetForm1Header(form1Header);
    ClearInitCalEntries(initCal);
    ClearForm2Entries(form2);
    ClearMBSHeaderEntries(form4);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
