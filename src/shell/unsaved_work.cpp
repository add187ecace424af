/*
 * Tells whether the batch has unsaved changes by rendering it as batch text and comparing that
 * with the text kept at the last save or restore, so an edit sets no flag.
 */
#include "shell/unsaved_work.h"

#include <QTextStream>

#include "data/batch_file.h"
#include "shell/form_table.h"

namespace kvr {

QString BatchText(const AppState& state) {
    QString text;
    QTextStream out(&text);
    WriteBatch(out, state.files, DialogLinesToSave(state));
    out.flush();
    return text;
}

void MarkBatchSaved(AppState& state, const QString& path) {
    state.savedBatch = BatchText(state);
    state.batchPath = path;
}

void ForgetSavedBatch(AppState& state) {
    state.savedBatch = QString();
    state.batchPath.clear();
}

bool BatchChanged(const AppState& state) {
    // Null means no text is kept; testing it first spares the rendering.
    return state.savedBatch.isNull() || BatchText(state) != state.savedBatch;
}

bool SaveBeforeLeaving(AppState& state, Ui& ui, const std::function<SaveOutcome()>& save) {
    if (!state.files.filesSpecified() || !BatchChanged(state)) return true;
    switch (ui.askYesNoCancel("Warning",
                              "There is file information which may\nneed to be saved. Save it now?",
                              MessageIcon::Warning)) {
        case Answer::No:
            return true;
        case Answer::Cancel:
            return false;
        case Answer::Yes:
            break;
    }
    // An empty function counts as a failed save, so the command stops.
    return save && save() == SaveOutcome::Saved;
}

}  // namespace kvr
