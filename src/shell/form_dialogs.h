#pragma once

#include <optional>

#include "data/batch_file.h"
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

// The batch line that keeps a dialog's entries; the TIC dialog's live in the samples.
inline std::optional<BatchDialog> BatchLineOf(DialogId id) {
    switch (id) {
        case DialogId::Tic:
            return std::nullopt;
        case DialogId::Form2:
            return BatchDialog::Form2;
        case DialogId::Form4:
            return BatchDialog::Form4;
        case DialogId::Form5:
            return BatchDialog::Form5;
        case DialogId::Form6:
            return BatchDialog::Form6;
        case DialogId::Form7:
            return BatchDialog::Form7;
        case DialogId::Form8:
            return BatchDialog::Form8;
    }
    return std::nullopt;
}

// Where a command finds its entry dialogs: the desktop program's Qt dialogs,
// or for the command line and the tests the same dialogs accepted unchanged.
class FormDialogs {
  public:
    virtual ~FormDialogs() = default;
    virtual EntryDialog& dialog(DialogId id) = 0;
};

}  // namespace kvr
