#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() { ClearInitCalEntries(initCal); }

}  // namespace kvr
