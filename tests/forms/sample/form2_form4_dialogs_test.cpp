/*
 * Drives two entry dialogs through their child widgets, looked up by object name, and checks that
 * edits reach the caller's entries struct at once, before any OK. The struct and the dialog stay
 * tied together: a test may change the struct while the dialog is hidden, and the next show picks
 * up the new values. Messages and help requests end up in the ScriptedUi.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/sample/form2_dialog.h"
#include "forms/sample/form4_dialog.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Null when no descendant has both this name and this widget type; the tests use the result
// unchecked.
template <class Widget>
Widget* child(const QWidget& dialog, const char* name) {
    return dialog.findChild<Widget*>(name);
}

}  // namespace

// The kind shown is the kept one, a kind that is none of the three checks no
// button, and OK without a file leaves the dialog open.
TEST(Form2Dialog, ShowsTheEntriesAndWritesClicksBack) {
    TestFolder folder;
    RememberedFolders folders(folder.folder() + "/", folder.folder() + "/");
    ScriptedUi ui;
    Form2Entries entries{3, "/r/ranges.txt", true};
    TForm2Dlg dialog(entries, folders, "Text Files (*.txt)|*.txt", ui);
    dialog.show();
    // The entries started with accepted as true, so this shows that opening resets it.
    EXPECT_FALSE(entries.accepted);
    EXPECT_TRUE(child<QRadioButton>(dialog, "RadioButton3")->isChecked());
    EXPECT_EQ(child<QLineEdit>(dialog, "FileEdit")->text(), "/r/ranges.txt");
    EXPECT_TRUE(child<QLineEdit>(dialog, "FileEdit")->isReadOnly());
    child<QRadioButton>(dialog, "RadioButton2")->click();
    EXPECT_EQ(entries.Tag, 2);
    dialog.hide();

    // Changed while hidden: the next show has to reload it and also clear RadioButton2, left
    // checked by the click above.
    entries = {0, "", false};
    dialog.show();
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3"})
        EXPECT_FALSE(child<QRadioButton>(dialog, name)->isChecked()) << name;
    child<QPushButton>(dialog, "Button1")->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "No File Specified");
    child<QPushButton>(dialog, "Button3")->click();
    EXPECT_EQ(ui.helpContexts, std::vector<int>{121});
}

TEST(MBSHeaderDialog, TheCommentBoxKeepsWhatABatchCanHold) {
    ScriptedUi ui;
    MBSHeaderEntries entries{"kept"};
    TMBSHeader dialog(entries, ui);
    dialog.show();
    auto* box = child<QPlainTextEdit>(dialog, "RichEdit1");
    EXPECT_EQ(box->toPlainText(), "kept");
    box->moveCursor(QTextCursor::End);
    box->insertPlainText("; and\nmore");
    // The semicolon is dropped during the edit, yet the cursor must end up behind the inserted
    // text, at 13, so that typing goes on there.
    EXPECT_EQ(entries.RichEdit1, "kept and\nmore");
    EXPECT_EQ(box->toPlainText(), entries.RichEdit1);
    EXPECT_EQ(box->textCursor().position(), entries.RichEdit1.size());
    // 13 characters are already in the box, so these would make 313; the excess is cut.
    box->insertPlainText(QString(300, 'x'));
    EXPECT_EQ(entries.RichEdit1.size(), kCommentLimit);
}
