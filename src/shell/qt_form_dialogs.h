#pragma once

#include <functional>
#include <map>
#include <memory>

#include "shell/form_dialogs.h"

namespace kvr {

// The desktop program's entry dialogs, each made when it is first shown and
// kept afterwards with its contents.
class QtFormDialogs : public FormDialogs {
  public:
    // Makes the dialog; it stays the main window's and must outlive this registry.
    using Maker = std::function<EntryDialog*()>;

    QtFormDialogs();
    ~QtFormDialogs() override;
    void add(const FormRow& form, Maker make);
    EntryDialog& dialog(const FormRow& form) override;
    // Makes every dialog not made yet, as its first showing would.
    void makeAll();
    // Called whenever the analyst closes a dialog with OK.
    void setOnAccepted(std::function<void(const FormRow&)> accepted) {
        accepted_ = std::move(accepted);
    }

  private:
    class Shown;
    std::map<const FormRow*, std::unique_ptr<Shown>> dialogs_;
    std::function<void(const FormRow&)> accepted_;
    UnchangedEntryDialog missing_{nullptr, nullptr};
};

}  // namespace kvr
