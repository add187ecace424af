#include "shell/unchanged_dialogs.h"

#include "shell/rows/form8_row.h"

namespace kvr {

EntryDialog& UnchangedDialogs::dialog(DialogId id) {
    std::unique_ptr<EntryDialog>& dialog = dialogs_[id];
    if (!dialog) dialog = make(id);
    return *dialog;
}

std::unique_ptr<EntryDialog> UnchangedDialogs::make(DialogId id) {
    switch (id) {
        // Each dialog: its show logic, then its OK checks, on state_ with ui_.
        case DialogId::Form7:
            return std::make_unique<UnchangedEntryDialog>(
                [this] {
                    ChkCalOnShow(state_.chkCal, state_.files, state_.form4HeaderIndex,
                                 state_.artSumm, state_.initCal, ui_);
                },
                [this] {
                    return ChkCalOkButtonClick(state_.chkCal, state_.artSumm, ui_) ==
                           ChkCalOk::Accepted;
                });
        case DialogId::Form8:
            return std::make_unique<UnchangedEntryDialog>(
                [this] {
                    OnShow(state_.artSumm, Form8ContinuingTexts(state_), state_.initCal,
                           Form8StandardLevels(state_));
                },
                [this] { return Form8OkChecks(state_, ui_); });
        default:
            return std::make_unique<UnchangedEntryDialog>(nullptr, nullptr);
    }
}

}  // namespace kvr
