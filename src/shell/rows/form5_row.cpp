/*
 * Ties the Form V row to the tune entries: printing, restoring and saving all work on the same
 * state.tune. Form5Row only stores the functions in the row; they run when the row's user calls
 * them.
 */
#include "forms/calibration/form5_command.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

bool printForm5(FormRun& run) {
    AppState& state = run.state;
    return Form5IPCClick(state.tune, state.form1Header, state.files,
                         run.dialogs.dialog(DialogId::Form5), run.target, run.ui);
}

void restoreTune(AppState& state, const QStringList& fields) {
    RestoreTuneEntries(state.tune, fields);
}

// The fields carry no names, so their order must match what RestoreTuneEntries reads.
QStringList saveTune(const AppState& state) {
    return TuneBatchFields(state.tune);
}

}  // namespace

FormRow Form5Row() {
    FormRow row{"5", "form5", "Form V", "Form5IPC1", "Form 5 Instrument Performance Check", {124}};
    row.batchDialog = BatchDialog::Form5;
    row.restoreDialog = restoreTune;
    row.saveDialog = saveTune;
    row.command = printForm5;
    return row;
}

}  // namespace kvr
