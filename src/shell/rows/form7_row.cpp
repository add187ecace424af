/*
 * Registers the Form VII row for the continuing calibration. Its dialog and print command draw on
 * entries that belong to other forms: the initial calibration of Form VI, the internal standard
 * summary of Form VIII, and the header sample position of Form IV. Those rows must therefore be
 * registered too, since their entries are looked up in the shared state.
 */
#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/chk_cal_dialog.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/continuing/form7_command.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form4_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

bool printForm7(FormRun& run) {
    AppState& state = run.state;
    // The braces group what the command needs of the initial calibration: its entries, whether it
    // was confirmed, and the levels.
    return Form7Command(state.entries.of<ChkCalEntries>(), state.files,
                        {state.entries.of<InitCalEntries>(), state.initCalConfirmed, state.levels},
                        state.entries.of<Form1HeaderEntries>(),
                        state.folders.quietFolder(RememberedFolders::TextFiles), run.dialog(),
                        run.target, run.ui);
}

QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog = new TChkCalForm(state.entries.of<ChkCalEntries>(), state.files,
                                   state.entries.of<Form4HeaderSample>().position,
                                   state.entries.of<ArtSummEntries>(),
                                   state.entries.of<InitCalEntries>(), state.folders, ui, parent);
    return {dialog, dialog};
}

// The summary entries take part in both steps, so accepting this dialog unchanged works with the
// Form VIII entries as well as its own.
std::unique_ptr<EntryDialog> unchangedDialog(AppState& state, Ui& ui) {
    ChkCalEntries& entries = state.entries.of<ChkCalEntries>();
    ArtSummEntries& summary = state.entries.of<ArtSummEntries>();
    return std::make_unique<UnchangedEntryDialog>(
        [&entries, &summary, &state, &ui] {
            // The header sample position and the initial calibration entries are looked up at each
            // showing, so a change made after this dialog was created still counts.
            ChkCalOnShow(entries, state.files, state.entries.of<Form4HeaderSample>().position,
                         summary, state.entries.of<InitCalEntries>(), ui);
        },
        [&entries, &summary, &ui] {
            // Accepted is the one result that counts as OK; whatever else the check returns is a
            // refusal.
            return ChkCalOkButtonClick(entries, summary, ui) == ChkCalOk::Accepted;
        });
}

void restoreForm7(AppState& state, const QStringList& fields) {
    // The batch folder goes along with the fields, as Form II's restore also uses it for its file
    // path.
    RestoreChkCalEntries(state.entries.of<ChkCalEntries>(), fields, state.batchFolder);
}

QStringList saveForm7(const AppState& state) {
    return ChkCalBatchFields(state.entries.of<ChkCalEntries>());
}

FormRow makeRow() {
    FormRow row{
        "7", "form7", "Form VII", "Form7CCD", "Form 7 Cont. Cal. Data", {kChkCalHelpContext}};
    row.batchLine = 4;
    row.restoreDialog = restoreForm7;
    row.saveDialog = saveForm7;
    row.makeQtDialog = makeDialog;
    row.makeUnchangedDialog = unchangedDialog;
    row.addEntries = [](FormEntries& entries) { entries.add<ChkCalEntries>(ClearChkCalEntries); };
    row.command = printForm7;
    return row;
}

const FormRegistration kRegistered(70, makeRow);

}  // namespace

}  // namespace kvr
