/*
 * Runs the entry dialogs without a window: each performs its show logic and then its OK checks on
 * the shared state, as if it had been opened and accepted at once. A dialog is made at the first
 * request for its id and kept; make picks its two functions. These read the state when they run,
 * so entries changed between two runs are seen.
 */
#include "shell/unchanged_dialogs.h"

#include "shell/form_table.h"
#include "shell/rows/form6_row.h"
#include "shell/rows/form8_row.h"

namespace kvr {

EntryDialog& UnchangedDialogs::dialog(DialogId id) {
    // A new id gets an empty pointer here, which marks the dialog as not made yet.
    std::unique_ptr<EntryDialog>& dialog = dialogs_[id];
    if (!dialog) dialog = make(id);
    return *dialog;
}

std::unique_ptr<EntryDialog> UnchangedDialogs::make(DialogId id) {
    // This comes before the switch so that entries that failed to restore are never printed from:
    // such a dialog has no show step, and its OK always refuses. The choice is kept with the
    // dialog, so unrestoredDialogs must be filled before the id is first asked for.
    const std::optional<BatchDialog> line = BatchLineOf(id);
    if (line && state_.unrestoredDialogs.count(*line))
        return std::make_unique<UnchangedEntryDialog>(nullptr, [this, line] {
            ui_.showMessage("Entries Not Restored",
                            QString("The ") + FormOfBatchDialog(*line).title +
                                " entries of the batch did not restore: nothing is printed "
                                "from them.",
                            MessageIcon::Error);
            return false;
        });
    switch (id) {
        // Each dialog: its show logic, then its OK checks, on state_ with ui_.
        case DialogId::Tic:
            return std::make_unique<UnchangedEntryDialog>(
                [this] {
                    // Without a current sample the show step does nothing. The OK step looks the
                    // sample up for itself and refuses when there is none.
                    if (SampleRecord* record = CurrentSample(state_.form1Header, state_.files))
                        ShowTicForm(state_.tic, state_.form1Header.ZRTComboBox, *record,
                                    state_.form1Header.currentSample);
                },
                [this] {
                    SampleRecord* record = TicSample(state_.form1Header, state_.files, ui_);
                    return record && OkButtonClick(state_.tic, *record, ui_);
                });
        case DialogId::Form5:
            return std::make_unique<UnchangedEntryDialog>(
                [this] { ShowTuneForm(state_.tune, state_.files); },
                [this] { return OkButtonClick(state_.tune, ui_).passed; });
        case DialogId::Form2:
            return std::make_unique<UnchangedEntryDialog>(
                [this] { Form2OnShow(state_.form2); },
                [this] { return Form2OkClick(state_.form2, ui_); });
        case DialogId::Form4:  // the comment box has no checks
            return std::make_unique<UnchangedEntryDialog>(nullptr, nullptr);
        case DialogId::Form6:
            return std::make_unique<UnchangedEntryDialog>(
                [this] { OnShow(state_.initCal, InitCalPeersOf(state_)); },
                [this] {
                    // A true result here means that the entries were refused, the reverse of what
                    // run reports, so it is negated. The peers point into the Form VII and Form
                    // VIII entries, so accepting this dialog can change their dates too.
                    return !OkButtonClick(state_.initCal, state_.levels.levelCount,
                                          state_.initCalConfirmed, InitCalPeersOf(state_), ui_);
                });
        case DialogId::Form7:
            return std::make_unique<UnchangedEntryDialog>(
                [this] {
                    ChkCalOnShow(state_.chkCal, state_.files, state_.form4HeaderIndex,
                                 state_.artSumm, state_.initCal, ui_);
                },
                [this] {
                    // Every result other than Accepted counts as a refusal.
                    return ChkCalOkButtonClick(state_.chkCal, state_.artSumm, ui_) ==
                           ChkCalOk::Accepted;
                });
        case DialogId::Form8:
            return std::make_unique<UnchangedEntryDialog>(
                [this] {
                    // The continuing calibration texts are gathered at each run, so Form VIII sees
                    // what the Form VII entries hold at that moment.
                    OnShow(state_.artSumm, Form8ContinuingTexts(state_), state_.initCal,
                           Form8StandardLevels(state_));
                },
                [this] { return Form8OkChecks(state_, ui_); });
    }
    // Each case returns, so only an id that none of them names could come here, and callers must
    // not pass one.
    Q_UNREACHABLE();
    return nullptr;
}

}  // namespace kvr
