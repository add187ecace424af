#pragma once

#include <QString>
#include <functional>

#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"

namespace kvr {

// The batch file as Save Batch would write it now.
QString BatchText(const AppState& state);

// The batch as it stands is the one last saved or restored, at the path.
void MarkBatchSaved(AppState& state, const QString& path);
// Nothing is loaded from a batch any more (Clear All).
void ForgetSavedBatch(AppState& state);

// The batch differs from the one last saved or restored; a batch never
// saved differs.
bool BatchChanged(const AppState& state);

// The save question of Exit, Clear All and Restore Batch, asked while a sample
// list exists that changed since it was last saved or restored. True when the
// command may go on: nothing to save, No, or Yes and saved. Cancel, and Yes
// followed by a cancelled or failed save, give false: go back with nothing changed.
bool SaveBeforeLeaving(AppState& state, Ui& ui, const std::function<SaveOutcome()>& save);

}  // namespace kvr
