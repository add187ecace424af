/*
 * Builds the Form VIII row and gathers from the shared AppState what the internal standard dialog
 * needs. The exported helpers serve the dialog's show step, its level lookup and its acceptance
 * without a window; the print command bundles the same state for Form8Command.
 */
#include "shell/rows/form8_row.h"

#include "forms/continuing/form8_command.h"
#include "shell/rows/form_rows.h"

namespace kvr {

ContinuingCalTexts Form8ContinuingTexts(const AppState& state) {
    const ChkCalEntries& c = state.chkCal;
    // Filled by position, so the order must follow the members of ContinuingCalTexts.
    return {c.ZRT_IDEdit, c.LabFileEdit, c.MaskEdit1, c.MaskEdit2, c.MaskEdit3};
}

StandardLevels Form8StandardLevels(const AppState& state) {
    return {state.files.CalibEdit, state.levels.levelCount};
}

bool Form8OkChecks(AppState& state, Ui& ui) {
    ArtSummEntries& entries = state.artSumm;
    // A failed sample number check refuses the entries at once, and the OK checks do not run.
    if (!OnSampleExit(entries, Form8StandardLevels(state), ui)) return false;
    return OkButtonClick(entries, ui);
}

namespace {

bool form8Command(FormRun& run) {
    AppState& s = run.state;
    // Also filled by position: a member added to or moved in Form8State needs the same change
    // here.
    Form8State state{s.artSumm, s.form1Header,      s.files, s.initCal, s.initCalConfirmed,
                     s.levels,  s.missingSampleFile};
    return Form8Command(state, run.dialogs.dialog(DialogId::Form8), run.target, run.ui);
}

void restoreForm8(AppState& state, const QStringList& fields) {
    RestoreArtSummEntries(state.artSumm, fields);
}

QStringList saveForm8(const AppState& state) {
    return ArtSummBatchFields(state.artSumm);
}

}  // namespace

FormRow Form8Row() {
    FormRow row{"8",
                "form8",
                "Form VIII",
                "Form8AreaRetentionTimeSummary1",
                "Form 8 Internal Standard Summary",
                {130}};
    row.batchDialog = BatchDialog::Form8;
    row.restoreDialog = restoreForm8;
    row.saveDialog = saveForm8;
    row.command = form8Command;
    return row;
}

}  // namespace kvr
