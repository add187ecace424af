#pragma once

#include "platform/entry_dialog.h"

namespace kvr {

// The entry dialogs that the form commands show, named after their forms.
enum class DialogId {
    Tic,    // TTICForm
    Form2,  // TForm2Dlg
    Form4,  // TMBSHeader
    Form5,  // TTuneForm
    Form6,  // TInitCalInput
    Form7,  // TChkCalForm
    Form8,  // TARTSummForm
};

// Where a command finds its entry dialogs: the desktop program's Qt dialogs,
// or for the command line and the tests the same dialogs accepted unchanged.
class FormDialogs {
  public:
    virtual ~FormDialogs() = default;
    virtual EntryDialog& dialog(DialogId id) = 0;
};

}  // namespace kvr
