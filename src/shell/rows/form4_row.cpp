/*
 * Describes Form IV to the form table: its names, its batch dialog and the functions that print,
 * restore and save it. They all work on state.form4, where the comment text lives.
 */
#include "forms/sample/form4_printer.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

// The dialog is looked up at each print, so the same command works with whichever FormDialogs the
// run brings.
bool printForm4(FormRun& run) {
    AppState& state = run.state;
    return Form4Command(state.form4, state.form4HeaderIndex, state.form1Header, state.files,
                        run.dialogs.dialog(DialogId::Form4), run.target, run.ui);
}

// One field per line of the comment.
void restoreForm4(AppState& state, const QStringList& fields) {
    SetCommentLines(state.form4, fields);
}

QStringList saveForm4(const AppState& state) {
    return CommentLines(state.form4);
}

}  // namespace

FormRow Form4Row() {
    FormRow row{"4", "form4", "Form IV", "Form41", "Form 4 Method Blank Summary", {122}};
    row.batchDialog = BatchDialog::Form4;
    row.restoreDialog = restoreForm4;
    row.saveDialog = saveForm4;
    row.command = printForm4;
    return row;
}

}  // namespace kvr
