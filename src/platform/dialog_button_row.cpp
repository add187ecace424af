/*
 * Builds a button box whose buttons carry object names and whose dialog is tied to one help
 * context. The add functions all go through addRoleButton, which sets the name a dialog can find
 * its button by. The Ui is kept by reference and must outlive the row.
 */
#include "platform/dialog_button_row.h"

#include <QDialog>
#include <QPushButton>

#include "platform/help_key.h"

namespace kvr {

DialogButtonRow::DialogButtonRow(QDialog* dialog, int helpContext, Ui& ui)
    : QDialogButtonBox(dialog), helpContext_(helpContext), ui_(ui) {
    InstallHelpKey(dialog, helpContext, ui);
}

QPushButton* DialogButtonRow::addRoleButton(const QString& text, const QString& name,
                                            ButtonRole role) {
    QPushButton* button = addButton(text, role);
    button->setObjectName(name);
    return button;
}

QPushButton* DialogButtonRow::addOk(const QString& name) {
    QPushButton* ok = addRoleButton("OK", name, AcceptRole);
    ok->setDefault(true);
    return ok;
}

QPushButton* DialogButtonRow::addCancel(const QString& name) {
    return addRoleButton("Cancel", name, RejectRole);
}

QPushButton* DialogButtonRow::addHelp(const QString& name, std::function<int()> context) {
    QPushButton* help = addRoleButton("Help", name, HelpRole);
    connect(help, &QPushButton::clicked, this, [this, context = std::move(context)] {
        // An empty function tests false, and the row's own context is shown.
        ui_.showHelp(context ? context() : helpContext_);
    });
    return help;
}

}  // namespace kvr
