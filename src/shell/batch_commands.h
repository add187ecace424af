#pragma once

#include "platform/ui.h"
#include "shell/app_state.h"

namespace kvr {

// The main window's save-batch filter.
extern const char* const kSaveDialogFilter;

enum class SaveOutcome { Saved, Cancelled, Failed };

// Save Batch: asks for a file and writes the batch.
SaveOutcome SaveFilesClick(AppState& state, Ui& ui);

// Restore Batch: offers to save, asks for a file and restores it; the state
// changes only when the whole file has been read.
void RestoreFilesClick(AppState& state, Ui& ui);

// Restores the batch file into the state; false (state untouched) when refused.
bool RestoreBatch(AppState& state, const QString& path, Ui& ui);

// Restore Batch for a command without windows: a batch that cannot be opened
// is told (the restore itself passes over it in silence), and so is one that
// holds no sample list. False then.
bool RestoreBatchToPrint(AppState& state, const QString& path, Ui& ui);

// Writes the state's batch to the path; false when refused or failed.
bool WriteBatchFile(const AppState& state, const QString& path, Ui& ui);

// The save question of Exit and Restore Batch, while the sample list has
// unsaved changes; false when the analyst went back (Cancel, or Yes and no save).
bool OfferToSave(AppState& state, Ui& ui);

}  // namespace kvr
