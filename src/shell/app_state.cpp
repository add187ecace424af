#include "shell/app_state.h"

namespace kvr {

void AppState::resetEntries() {}

}  // namespace kvr
