/*
 * Registers the Form II row: how it prints, how its dialog is made or accepted unchanged, and how
 * its two entries are kept in a batch. The dialog, the print command and the batch functions all
 * work on the same Form2Entries in the application state.
 */
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form2_dialog.h"
#include "forms/sample/form2_entries.h"
#include "forms/sample/form2_printer.h"
#include "shell/form_table.h"
#include "shell/load_files.h"

namespace kvr {

namespace {

// The entry dialog is handed to the command together with the entries, so the command decides on
// the dialog and the printing in one call.
bool printForm2(FormRun& run) {
    AppState& state = run.state;
    return Form2Command(state.entries.of<Form2Entries>(), state.entries.of<Form1HeaderEntries>(),
                        state.files, run.dialog(), run.target, run.ui);
}

QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog = new TForm2Dlg(state.entries.of<Form2Entries>(), state.folders, kOpenDialogFilter,
                                 ui, parent);
    return {dialog, dialog};
}

// Both steps capture the entries by reference, so they act on the shared state as it is when they
// run, and the state must outlive the dialog.
std::unique_ptr<EntryDialog> unchangedDialog(AppState& state, Ui& ui) {
    Form2Entries& entries = state.entries.of<Form2Entries>();
    return std::make_unique<UnchangedEntryDialog>(
        [&entries] { Form2OnShow(entries); },
        [&entries, &ui] { return Form2OkClick(entries, ui); });
}

// FileEdit; the limit kind as a number. A kind that is not a number is kept
// as none of the three, which the dialog's OK refuses.
void restoreForm2(AppState& state, const QStringList& fields) {
    // A missing field reads as an empty string, so a short line is restored without a range error.
    Form2Entries& entries = state.entries.of<Form2Entries>();
    entries.FileEdit = RestoredPath(fields.value(0), state.batchFolder);
    bool isNumber = false;
    const int kind = fields.value(1).trimmed().toInt(&isNumber);
    // " 2 " is trimmed and gives 2; "abc" or a missing field gives 0.
    entries.Tag = isNumber ? kind : 0;
}

QStringList saveForm2(const AppState& state) {
    const Form2Entries& entries = state.entries.of<Form2Entries>();
    // The order must match restoreForm2: the file first, then the kind.
    return {entries.FileEdit, QString::number(entries.Tag)};
}

FormRow makeRow() {
    FormRow row{"2",
                "form2",
                "Form II",
                "Form2VOA",
                "Form 2 Monitoring Compound Recovery",
                {kForm2HelpContext}};
    // Places the form's fields among the batch's dialog lines; each form that saves a dialog has
    // its own number, here 0.
    row.batchLine = 0;
    row.restoreDialog = restoreForm2;
    row.saveDialog = saveForm2;
    row.makeQtDialog = makeDialog;
    row.makeUnchangedDialog = unchangedDialog;
    row.addEntries = [](FormEntries& entries) { entries.add<Form2Entries>(ClearForm2Entries); };
    row.command = printForm2;
    return row;
}

const FormRegistration kRegistered(20, makeRow);

}  // namespace

}  // namespace kvr
