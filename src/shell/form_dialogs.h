#pragma once

#include "platform/entry_dialog.h"

namespace kvr {

struct FormRow;

// Where a command finds its form's entry dialog: the desktop program's Qt
// dialogs, or for the command line and the tests the same dialogs accepted
// unchanged.
class FormDialogs {
  public:
    virtual ~FormDialogs() = default;
    virtual EntryDialog& dialog(const FormRow& form) = 0;
};

}  // namespace kvr
