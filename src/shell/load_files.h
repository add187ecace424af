#pragma once

#include <functional>

#include "data/data_file_set.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"

namespace kvr {

inline constexpr int kLoadFilesHelpContext = 105;

// The main window's file-open filter; indexes 1 to 6 are quantitation,
// calibration, check calibration, batch, text and all files.
extern const char* const kOpenDialogFilter;

// The folder a file pick starts in: the remembered one; before anything is
// remembered, the batch's folder, else the person's home.
QString PickFolder(const AppState& state, const QString& remembered);

// Picks files of the kind, checks each and takes those that pass. A refused
// report leaves the data file set as it was.
void OpenFiles(AppState& state, Ui& ui, FileKind kind);

// Checks the picked files of the kind and takes those that pass (one file for
// every kind but quantitation reports); returns how many were taken. The
// expected names change only with a report that is taken. Each report is
// read once, into the given cache (one load's) or into one for this pick.
int TakePickedFiles(DataFileSet& set, Ui& ui, FileKind kind, QStringList picked,
                    ReportCache* cache = nullptr);

// Delete Files: the selected rows of the report list and their records. When
// one of them holds typed values (header fields, TICs) the deletion is asked
// for first; false, nothing deleted, on No.
bool DeleteFiles(AppState& state, Ui& ui, const std::vector<int>& rows);

// A path typed into the Continuing Cal box gets the check of a picked report;
// false, the report named before kept, when refused. An emptied box names none.
bool TakeTypedCheckCal(AppState& state, Ui& ui, const QString& text);

// Empties the data file set and every entry dialog that depends on it.
void ClearDataFileSet(AppState& state);

// Clear All: offers to save a changed batch, then clears; false, with nothing
// cleared, when the analyst went back.
bool ClearAll(AppState& state, Ui& ui, const std::function<SaveOutcome()>& saveBatch);

}  // namespace kvr
