#pragma once

#include <functional>
#include <map>
#include <memory>

#include "shell/form_dialogs.h"

namespace kvr {

// The desktop program's entry dialogs, made with the main window.
class QtFormDialogs : public FormDialogs {
  public:
    QtFormDialogs();
    ~QtFormDialogs() override;
    // The dialog stays the main window's; it must outlive this registry.
    void add(DialogId id, EntryDialog* dialog);
    EntryDialog& dialog(DialogId id) override;
    // Called whenever the analyst closes a dialog with OK.
    void setOnAccepted(std::function<void(DialogId)> accepted) { accepted_ = std::move(accepted); }

  private:
    class Shown;
    std::map<DialogId, std::unique_ptr<Shown>> dialogs_;
    std::function<void(DialogId)> accepted_;
    UnchangedEntryDialog missing_{nullptr, nullptr};
};

}  // namespace kvr
