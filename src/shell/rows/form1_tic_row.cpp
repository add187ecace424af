/*
 * Registers the Form I-TIC row: its print command, its dialog, and the entries that dialog edits.
 * Printing goes through the Form 1 header entries shared with Form I, switched to TIC mode, while
 * the TIC grid has entries of its own.
 */
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form1_tic_printer.h"
#include "forms/sample/tic_dialog.h"
#include "forms/sample/tic_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

// Form I-TIC of one sample through the Form 1 header in TIC mode, as its Print
// Form button prints it.
bool printForm1Tic(FormRun& run) {
    Form1HeaderEntries& entries = run.state.entries.of<Form1HeaderEntries>();
    entries.mode = Form1Mode::Tic;
    ShowForm1Header(entries, run.state.files,
                    run.prepared ? SelectorLists::Filled : SelectorLists::Refill);
    SelectSample(entries, run.state.files, run.sample);
    // The last argument makes the shared Form 1 command print the TIC form.
    return PrintForm1Command(entries, run.state.files, run.target, run.ui, PrintForm1Tic);
}

// The TIC dialog of the sample the Form 1 header shows; its parent is that header.
QtEntryDialog makeTicDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog = new TTICForm(state.entries.of<TicEntries>(),
                                state.entries.of<Form1HeaderEntries>(), state.files, ui, parent);
    return {dialog, dialog};
}

std::unique_ptr<EntryDialog> unchangedTicDialog(AppState& state, Ui& ui) {
    return std::make_unique<UnchangedEntryDialog>(
        [&state] {
            // The header is looked up at each showing, so the dialog follows the sample selected
            // by then. With no current sample nothing is loaded into the grid.
            const Form1HeaderEntries& header = state.entries.of<Form1HeaderEntries>();
            if (SampleRecord* record = CurrentSample(header, state.files))
                ShowTicForm(state.entries.of<TicEntries>(), header.ZRTComboBox, *record,
                            header.currentSample);
        },
        [&state, &ui] {
            SampleRecord* record =
                TicSample(state.entries.of<Form1HeaderEntries>(), state.files, ui);
            // Without a sample the result is false, as for a refused dialog, and the OK checks are
            // not run.
            return record && OkButtonClick(state.entries.of<TicEntries>(), *record, ui);
        });
}

FormRow makeRow() {
    FormRow row{"1tic",
                "form1tic",
                "Form I-TIC",
                "FormIVOATIC1",
                "Form 1 Tentative Identified Compounds",
                {kForm1TicHelpContext, kTicHelpContext}};
    row.scope = PrintScope::EachSampleWithTics;
    row.makeQtDialog = makeTicDialog;
    row.makeUnchangedDialog = unchangedTicDialog;
    // Adds the TIC grid alone; the Form 1 header entries used above are added by Form I's row.
    row.addEntries = [](FormEntries& entries) { entries.add<TicEntries>(ClearTicGrid); };
    row.command = printForm1Tic;
    return row;
}

const FormRegistration kRegistered(15, makeRow);

}  // namespace

}  // namespace kvr
