#pragma once

#include <map>
#include <memory>

#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/form_dialogs.h"

namespace kvr {

// The command line's entry dialogs: each dialog's show logic and OK checks on
// the values the batch restored, as if the analyst pressed OK at once.
class UnchangedDialogs : public FormDialogs {
  public:
    UnchangedDialogs(AppState& state, Ui& ui) : state_(state), ui_(ui) {}
    EntryDialog& dialog(const FormRow& form) override;

  private:
    std::unique_ptr<EntryDialog> make(const FormRow& form);

    AppState& state_;
    Ui& ui_;
    std::map<const FormRow*, std::unique_ptr<EntryDialog>> dialogs_;
};

}  // namespace kvr
