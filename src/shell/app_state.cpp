/*
 * Builds the state from the form table, whose rows add their entries, and empties the part tied to
 * one data file set.
 */
#include "shell/app_state.h"

#include "shell/form_table.h"

namespace kvr {

AppState::AppState(const QString& applicationFolder)
    : applicationFolder(applicationFolder), folders(applicationFolder) {
    for (const FormRow& row : FormTable())
        if (row.addEntries) row.addEntries(entries);
}

void AppState::resetEntries() {
    entries.clear();
    batchDialogs = BatchDialogLines();
    unrestoredDialogs.clear();
}

}  // namespace kvr
