#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_dialog.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/continuing/form8_command.h"
#include "forms/sample/form1_header_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

// What the internal standard dialog takes from the continuing calibration
// dialog when it is shown.
ContinuingCalTexts continuingTexts(const AppState& state) {
    // The result is filled by position, so the order of these five must follow the members of
    // ContinuingCalTexts.
    const ChkCalEntries& c = state.entries.of<ChkCalEntries>();
    return {c.ZRT_IDEdit, c.LabFileEdit, c.MaskEdit1, c.MaskEdit2, c.MaskEdit3};
}

// The calibration report and level count the dialog looks levels up in.
StandardLevels standardLevels(const AppState& state) {
    return {state.files.CalibEdit, state.levels.levelCount};
}

bool form8Command(FormRun& run) {
    AppState& s = run.state;
    // Also filled by position: entries, header, files, initial calibration with its confirmation
    // and levels, then the missing sample file. A new member in Form8State needs its value at the
    // same place here.
    Form8State state{s.entries.of<ArtSummEntries>(),
                     s.entries.of<Form1HeaderEntries>(),
                     s.files,
                     s.entries.of<InitCalEntries>(),
                     s.initCalConfirmed,
                     s.levels,
                     s.missingSampleFile};
    return Form8Command(state, run.dialog(), run.target, run.ui);
}

QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    // The texts and levels are passed as functions because the dialog is made once and kept. Each
    // call reads the state anew, where plain values would stay as they were when the dialog was
    // made. The state must outlive the dialog.
    auto* dialog = new TARTSummForm(
        state.entries.of<ArtSummEntries>(),
        {[&state] { return continuingTexts(state); }, state.entries.of<InitCalEntries>(),
         [&state] { return standardLevels(state); }},
        ui, parent);
    return {dialog, dialog};
}

// The dialog accepted at once: leaving the sample number (mode 1), then OK.
std::unique_ptr<EntryDialog> unchangedDialog(AppState& state, Ui& ui) {
    ArtSummEntries& entries = state.entries.of<ArtSummEntries>();
    return std::make_unique<UnchangedEntryDialog>(
        [&entries, &state] {
            OnShow(entries, continuingTexts(state), state.entries.of<InitCalEntries>(),
                   standardLevels(state));
        },
        [&entries, &state, &ui] {
            // The sample number is checked first; if that fails, the OK step is skipped and the
            // dialog counts as refused.
            return OnSampleExit(entries, standardLevels(state), ui) && OkButtonClick(entries, ui);
        });
}

// Reads back what saveForm8 wrote; the field layout belongs to the two functions of the entries
// and must stay the same in both.
void restoreForm8(AppState& state, const QStringList& fields) {
    RestoreArtSummEntries(state.entries.of<ArtSummEntries>(), fields);
}

QStringList saveForm8(const AppState& state) {
    return ArtSummBatchFields(state.entries.of<ArtSummEntries>());
}

FormRow makeRow() {
    FormRow row{"8",
                "form8",
                "Form VIII",
                "Form8AreaRetentionTimeSummary1",
                "Form 8 Internal Standard Summary",
                {kArtSummHelpContext}};
    row.batchLine = 5;
    row.restoreDialog = restoreForm8;
    row.saveDialog = saveForm8;
    row.makeQtDialog = makeDialog;
    row.makeUnchangedDialog = unchangedDialog;
    row.addEntries = [](FormEntries& entries) { entries.add<ArtSummEntries>(ClearArtSummEntries); };
    row.command = form8Command;
    return row;
}

const FormRegistration kRegistered(80, makeRow);

}  // namespace

}  // namespace kvr
