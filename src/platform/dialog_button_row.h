#pragma once

#include <QDialogButtonBox>
#include <functional>

#include "platform/ui.h"

class QDialog;
class QPushButton;

namespace kvr {

// A dialog's row of OK, Cancel and Help buttons, in the order of the
// platform's dialogs. Making it installs F1 for the dialog's help context;
// Help shows that context through the Ui. What OK and Cancel do is the
// dialog's own: connect their clicked signals.
class DialogButtonRow : public QDialogButtonBox {
  public:
    DialogButtonRow(QDialog* dialog, int helpContext, Ui& ui);

    // "OK", the dialog's default button.
    QPushButton* addOk(const QString& name);
    QPushButton* addCancel(const QString& name);
    // "Help". A dialog whose help depends on what it shows gives the context
    // to show at the click.
    QPushButton* addHelp(const QString& name, std::function<int()> context = {});
    // Another button of the row, placed by its role.
    QPushButton* addRoleButton(const QString& text, const QString& name, ButtonRole role);

  private:
    int helpContext_;
    Ui& ui_;
};

}  // namespace kvr
