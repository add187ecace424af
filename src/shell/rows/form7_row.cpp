/*
 * Builds the Form VII row, whose print command draws on more than the form's own entries, while
 * its restore and save functions work on state.chkCal alone.
 */
#include "forms/continuing/form7_command.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

bool printForm7(FormRun& run) {
    AppState& state = run.state;
    // The braces bundle the initial calibration's entries, confirmed flag and levels by position.
    // The flag is the one that restoring Form VI sets, so a restored batch can print Form VII with
    // it already confirmed.
    return Form7Command(state.chkCal, state.files,
                        {state.initCal, state.initCalConfirmed, state.levels}, state.form1Header,
                        state.folders.quietFolder(RememberedFolders::TextFiles),
                        run.dialogs.dialog(DialogId::Form7), run.target, run.ui);
}

void restoreForm7(AppState& state, const QStringList& fields) {
    RestoreChkCalEntries(state.chkCal, fields, state.batchFolder);
}

QStringList saveForm7(const AppState& state) {
    return ChkCalBatchFields(state.chkCal);
}

}  // namespace

FormRow Form7Row() {
    FormRow row{"7", "form7", "Form VII", "Form7CCD", "Form 7 Cont. Cal. Data", {127}};
    row.batchDialog = BatchDialog::Form7;
    row.restoreDialog = restoreForm7;
    row.saveDialog = saveForm7;
    row.command = printForm7;
    return row;
}

}  // namespace kvr
