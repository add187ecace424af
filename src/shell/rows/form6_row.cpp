#include "shell/rows/form6_row.h"

#include "forms/calibration/form6_command.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

bool printForm6(FormRun& run) {
    AppState& state = run.state;
    return Form6Command(state.initCal, state.levels, state.initCalConfirmed, state.form1Header,
                        state.files, run.dialogs.dialog(DialogId::Form6), run.target, run.ui);
}

void restoreForm6(AppState& state, const QStringList& fields) {
    // Both dates filled confirm the initial calibration, so that the next
    // print neither warns about missing raw data files nor clears them.
    state.initCalConfirmed = RestoreInitCalEntries(state.initCal, fields);
}

QStringList saveForm6(const AppState& state) {
    return InitCalBatchFields(state.initCal);
}

}  // namespace

InitCalPeers InitCalPeersOf(AppState& state) {
    return {&state.chkCal.MaskEdit2, &state.chkCal.MaskEdit3, &state.artSumm.MaskEdit2,
            &state.artSumm.MaskEdit3};
}

FormRow Form6Row() {
    FormRow row{"6", "form6", "Form VI", "Form6ICD1", "Form 6 Initial Calibration Data", {126}};
    row.batchDialog = BatchDialog::Form6;
    row.restoreDialog = restoreForm6;
    row.saveDialog = saveForm6;
    row.command = printForm6;
    return row;
}

}  // namespace kvr
