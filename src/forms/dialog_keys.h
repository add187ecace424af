#pragma once

#include <vector>

class QDialog;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kvr {

// The keyboard in an entry dialog: Enter presses OK wherever the focus is
// (a cell being edited is taken first), every button gets a mnemonic, and
// each grid is entered by Tab at its first editable cell (Shift+Tab: its
// last) and left by Tab after its last.
void PrepareDialogKeys(QDialog* dialog, QPushButton* ok,
                       const std::vector<QTableWidget*>& grids = {});

// A mnemonic for every push button of the window that has none: the first
// letter of its caption not taken by another button, the same one for
// buttons of the same caption (Alt then goes from one to the next).
void GiveButtonsMnemonics(QWidget* window);

}  // namespace kvr
