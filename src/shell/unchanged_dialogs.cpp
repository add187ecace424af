#include "shell/unchanged_dialogs.h"

#include "shell/rows/form6_row.h"

namespace kvr {

EntryDialog& UnchangedDialogs::dialog(DialogId id) {
    std::unique_ptr<EntryDialog>& dialog = dialogs_[id];
    if (!dialog) dialog = make(id);
    return *dialog;
}

std::unique_ptr<EntryDialog> UnchangedDialogs::make(DialogId id) {
    switch (id) {
        // Each dialog: its show logic, then its OK checks, on state_ with ui_.
        case DialogId::Form6:
            return std::make_unique<UnchangedEntryDialog>(
                [this] { OnShow(state_.initCal, InitCalPeersOf(state_)); },
                [this] {
                    return !OkButtonClick(state_.initCal, state_.levels.levelCount,
                                          state_.initCalConfirmed, InitCalPeersOf(state_), ui_);
                });
        default:
            return std::make_unique<UnchangedEntryDialog>(nullptr, nullptr);
    }
}

}  // namespace kvr
