#pragma once

#include "forms/calibration/init_cal_entries.h"
#include "shell/app_state.h"

namespace kvr {

// The date boxes of the continuing calibration and internal standard summary
// dialogs that the initial calibration dialog reads when shown and writes at OK.
InitCalPeers InitCalPeersOf(AppState& state);

}  // namespace kvr
