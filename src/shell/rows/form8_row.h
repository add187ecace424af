#pragma once

#include "forms/continuing/art_summ_entries.h"
#include "shell/app_state.h"

namespace kvr {

// What the internal standard dialog takes from the continuing calibration
// dialog when it is shown.
ContinuingCalTexts Form8ContinuingTexts(const AppState& state);

// The calibration report and level count the dialog looks levels up in.
StandardLevels Form8StandardLevels(const AppState& state);

// The dialog accepted at once: leaving the sample number (mode 1), then OK.
bool Form8OkChecks(AppState& state, Ui& ui);

}  // namespace kvr
