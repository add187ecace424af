#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {
    ClearInitCalEntries(initCal);
    batchDialogs = BatchDialogLines();
}

}  // namespace kvr
