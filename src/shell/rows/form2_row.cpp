#include "data/batch_file.h"
#include "forms/sample/form2_printer.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

bool printForm2(FormRun& run) {
    AppState& state = run.state;
    return Form2Command(state.form2, state.form1Header, state.files,
                        run.dialogs.dialog(DialogId::Form2), run.target, run.ui);
}

// FileEdit; the limit kind as a number. A kind that is not a number is kept
// as none of the three, which the dialog's OK refuses.
void restoreForm2(AppState& state, const QStringList& fields) {
    state.form2.FileEdit = RestoredPath(fields.value(0), state.batchFolder);
    bool isNumber = false;
    const int kind = fields.value(1).trimmed().toInt(&isNumber);
    state.form2.Tag = isNumber ? kind : 0;
}

QStringList saveForm2(const AppState& state) {
    return {state.form2.FileEdit, QString::number(state.form2.Tag)};
}

}  // namespace

FormRow Form2Row() {
    FormRow row{"2", "form2", "Form II", "Form2VOA", "Form 2 Monitoring Compound Recovery", {121}};
    row.batchDialog = BatchDialog::Form2;
    row.restoreDialog = restoreForm2;
    row.saveDialog = saveForm2;
    row.command = printForm2;
    return row;
}

}  // namespace kvr
