#pragma once

#include <map>

#include "shell/form_dialogs.h"

namespace kvr {

// The desktop program's entry dialogs, made with the main window.
class QtFormDialogs : public FormDialogs {
  public:
    // The dialog stays the main window's; it must outlive this registry.
    void add(DialogId id, EntryDialog* dialog) { dialogs_[id] = dialog; }
    EntryDialog& dialog(DialogId id) override;

  private:
    std::map<DialogId, EntryDialog*> dialogs_;
    UnchangedEntryDialog missing_{nullptr, nullptr};
};

}  // namespace kvr
