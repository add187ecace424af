// Every dialog's button row: OK the default, Cancel beside it, and Help and
// F1 showing the dialog's own help topic.
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>

#include "platform/scripted_ui.h"
#include "shell/main_window.h"
#include "test_files.h"

using namespace kvr;

namespace {

struct RowCase {
    const char* dialog;  // its class
    const char* ok;      // the buttons' object names; nullptr: the dialog has none
    const char* cancel;
    const char* help;
    int context;  // what Help and F1 show
};

// The Load Files buttons have no names: found by caption.
QPushButton* findButton(const QDialog& dialog, const char* name, const QString& caption) {
    // A non-empty name has to match the object name. An empty one matches only buttons without a
    // name, by caption with the mnemonic mark removed, so "&OK" is found as "OK". The name is
    // dereferenced, so callers must rule out nullptr first.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (*name ? button->objectName() == name
                  : button->objectName().isEmpty() && button->text().remove('&') == caption)
            return button;
    return nullptr;
}

// Only the direct parent is examined: a button placed outside a button box yields InvalidRole,
// which fails the caller's role check instead of crashing it.
QDialogButtonBox::ButtonRole roleIn(QPushButton* button) {
    auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
    return box ? box->buttonRole(button) : QDialogButtonBox::InvalidRole;
}

}  // namespace

TEST(DialogButtons, HelpAndF1ShowEachDialogsOwnContext) {
    const RowCase cases[] = {
        {"TFilesDlg", "", nullptr, "", 105},
        {"TForm1Header", nullptr, nullptr, "Button5", 110},
        {"TTICForm", "OkButton", "CancelButton", nullptr, 420},
        {"TForm2Dlg", "Button1", "Button2", "Button3", 121},
        {"TMBSHeader", "OkButton", "CancelButton", nullptr, 122},
        {"TTuneForm", "OkButton", "CancelButton", "Button1", 124},
        {"TInitCalInput", "OkButton", "CancelButton", "Button11", 126},
        {"TChkCalForm", "OkButton", "CancelButton", "Button2", 127},
        {"TARTSummForm", "OkButton", "CancelButton", "Button1", 130},
    };
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    TKVRForm window(state, ui);
    // The loop below finds the dialogs as children of the window, so they have to exist before it
    // starts.
    window.makeDialogs();
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.dialog);
        QDialog* dialog = nullptr;
        // The class name can carry its namespace, as in "kvr::TTICForm", so only its end is
        // compared.
        for (QDialog* candidate : window.findChildren<QDialog*>())
            if (QString(candidate->metaObject()->className()).endsWith(c.dialog))
                dialog = candidate;
        // A failed ASSERT leaves the whole test, so the rows after this one are not tried.
        ASSERT_NE(dialog, nullptr);

        if (c.ok) {
            QPushButton* ok = findButton(*dialog, c.ok, "OK");
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->text(), "&OK");
            EXPECT_TRUE(ok->isDefault());
            EXPECT_EQ(roleIn(ok), QDialogButtonBox::AcceptRole);
        }
        if (c.cancel) {
            QPushButton* cancel = findButton(*dialog, c.cancel, "Cancel");
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), "&Cancel");
            EXPECT_EQ(roleIn(cancel), QDialogButtonBox::RejectRole);
        }
        // The Ui keeps adding to this list, so contexts from the previous dialog would otherwise
        // count against this one.
        ui.helpContexts.clear();
        QPushButton* help = c.help ? findButton(*dialog, c.help, "Help") : nullptr;
        if (c.help) {
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->text(), "&Help");
            EXPECT_EQ(roleIn(help), QDialogButtonBox::HelpRole);
            help->click();
        } else {
            EXPECT_EQ(findButton(*dialog, "", "Help"), nullptr);
        }

        // One F1 key in the window: a second would make the key ambiguous.
        const auto keys = dialog->findChildren<QShortcut*>("HelpKey", Qt::FindDirectChildrenOnly);
        ASSERT_EQ(keys.size(), 1);
        // Emitting the signal runs what is connected to the key without a shown window or keyboard
        // focus.
        emit keys.front()->activated();
        // The parentheses choose the count-and-value constructor: TFilesDlg expects {105, 105},
        // and TTICForm, with no Help button, just {420}. Braces would make the list {2, 105}
        // instead.
        const std::vector<int> shown(c.help ? 2 : 1, c.context);  // Help's, then F1's
        EXPECT_EQ(ui.helpContexts, shown);
    }
}
