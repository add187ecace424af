/*
 * Registers the Form V row, which ties the tune dialog, its batch line and the print command to
 * one shared TuneEntries. The saving and restoring of fields is left to the tune entries' own
 * functions, so their layout is decided there and not here.
 */
#include "forms/calibration/form5_command.h"
#include "forms/calibration/tune_dialog.h"
#include "forms/calibration/tune_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

bool printForm5(FormRun& run) {
    AppState& state = run.state;
    return Form5IPCClick(state.entries.of<TuneEntries>(), state.entries.of<Form1HeaderEntries>(),
                         state.files, run.dialog(), run.target, run.ui);
}

QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog = new TTuneForm(state.entries.of<TuneEntries>(), state.files, ui, parent);
    return {dialog, dialog};
}

// Stands in for the dialog without a window: the same entries go through the show step, then
// through the OK step, in that order.
std::unique_ptr<EntryDialog> unchangedDialog(AppState& state, Ui& ui) {
    TuneEntries& entries = state.entries.of<TuneEntries>();
    // The OK step returns a result with more than a yes or no; its passed member alone decides
    // whether the dialog counts as accepted.
    return std::make_unique<UnchangedEntryDialog>(
        [&entries, &state] { ShowTuneForm(entries, state.files); },
        [&entries, &ui] { return OkButtonClick(entries, ui).passed; });
}

void restoreTune(AppState& state, const QStringList& fields) {
    RestoreTuneEntries(state.entries.of<TuneEntries>(), fields);
}

// Must write the fields in the order RestoreTuneEntries reads them, or a saved batch comes back
// with its values in the wrong boxes.
QStringList saveTune(const AppState& state) {
    return TuneBatchFields(state.entries.of<TuneEntries>());
}

FormRow makeRow() {
    FormRow row{"5",
                "form5",
                "Form V",
                "Form5IPC1",
                "Form 5 Instrument Performance Check",
                {kTuneHelpContext}};
    row.batchLine = 2;
    row.restoreDialog = restoreTune;
    row.saveDialog = saveTune;
    row.makeQtDialog = makeDialog;
    row.makeUnchangedDialog = unchangedDialog;
    row.addEntries = [](FormEntries& entries) { entries.add<TuneEntries>(ClearTuneAbundances); };
    row.command = printForm5;
    return row;
}

const FormRegistration kRegistered(50, makeRow);

}  // namespace

}  // namespace kvr
