#include "shell/rows/form6_row.h"

#include "forms/calibration/form6_command.h"
#include "forms/calibration/init_cal_dialog.h"
#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

bool printForm6(FormRun& run) {
    AppState& state = run.state;
    return Form6Command(state.entries.of<InitCalEntries>(), state.levels, state.initCalConfirmed,
                        state.entries.of<Form1HeaderEntries>(), state.files, run.dialog(),
                        run.target, run.ui);
}

QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog =
        new TInitCalInput(state.entries.of<InitCalEntries>(), state.levels, state.initCalConfirmed,
                          state.folders, ui, InitCalPeersOf(state), parent);
    return {dialog, dialog};
}

std::unique_ptr<EntryDialog> unchangedDialog(AppState& state, Ui& ui) {
    InitCalEntries& entries = state.entries.of<InitCalEntries>();
    return std::make_unique<UnchangedEntryDialog>(
        [&entries, &state] { OnShow(entries, InitCalPeersOf(state)); },
        [&entries, &state, &ui] {
            return !OkButtonClick(entries, state.levels.levelCount, state.initCalConfirmed,
                                  InitCalPeersOf(state), ui);
        });
}

constexpr int kBatchLine = 3;

// The line confirms the initial calibration when neither of its two dates is
// the unfilled mask; a blank line does not. So a batch whose line does not
// restore still tells whether the calibration was confirmed.
void readConfirmation(AppState& state) {
    const BatchDialogLines& lines = state.batchDialogs;
    const QStringList fields = lines.fields(kBatchLine);
    state.initCalConfirmed = !lines.isBlank(kBatchLine) && fields.value(0) != kUnfilledDate &&
                             fields.value(1) != kUnfilledDate;
}

void restoreForm6(AppState& state, const QStringList& fields) {
    // Both dates filled confirm the initial calibration, so that the next
    // print neither warns about missing raw data files nor clears them.
    state.initCalConfirmed = RestoreInitCalEntries(state.entries.of<InitCalEntries>(), fields);
}

QStringList saveForm6(const AppState& state) {
    return InitCalBatchFields(state.entries.of<InitCalEntries>());
}

FormRow makeRow() {
    FormRow row{"6",
                "form6",
                "Form VI",
                "Form6ICD1",
                "Form 6 Initial Calibration Data",
                {kInitCalHelpContext}};
    row.batchLine = kBatchLine;
    row.batchRead = readConfirmation;
    row.restoreDialog = restoreForm6;
    row.saveDialog = saveForm6;
    row.makeQtDialog = makeDialog;
    row.makeUnchangedDialog = unchangedDialog;
    row.addEntries = [](FormEntries& entries) { entries.add<InitCalEntries>(ClearInitCalEntries); };
    row.command = printForm6;
    return row;
}

const FormRegistration kRegistered(60, makeRow);

}  // namespace

InitCalPeers InitCalPeersOf(AppState& state) {
    ChkCalEntries& check = state.entries.of<ChkCalEntries>();
    ArtSummEntries& summary = state.entries.of<ArtSummEntries>();
    return {&check.MaskEdit2, &check.MaskEdit3, &summary.MaskEdit2, &summary.MaskEdit3};
}

}  // namespace kvr
