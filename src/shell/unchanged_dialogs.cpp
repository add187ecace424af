/*
 * Makes a form's entry dialog the first time it is asked for and hands out the same one from then
 * on.
 */
#include "shell/unchanged_dialogs.h"

#include "shell/form_table.h"

namespace kvr {

EntryDialog& UnchangedDialogs::dialog(const FormRow& form) {
    std::unique_ptr<EntryDialog>& dialog = dialogs_[&form];
    if (!dialog) dialog = make(form);
    return *dialog;
}

std::unique_ptr<EntryDialog> UnchangedDialogs::make(const FormRow& form) {
    // Tested before the form's own maker, so a batch line that did not restore gives a dialog
    // whose callback shows the error and returns false.
    if (form.batchLine && state_.unrestoredDialogs.count(*form.batchLine))
        return std::make_unique<UnchangedEntryDialog>(nullptr, [this, &form] {
            ui_.showMessage("Entries Not Restored",
                            QString("The ") + form.title +
                                " entries of the batch did not restore: nothing is printed "
                                "from them.",
                            MessageIcon::Error);
            return false;
        });
    if (!form.makeUnchangedDialog) return std::make_unique<UnchangedEntryDialog>(nullptr, nullptr);
    return form.makeUnchangedDialog(state_, ui_);
}

}  // namespace kvr
