/*
 * Drives the main window through its menu and looks at the child windows that come up. Each test
 * builds an AppState on a test folder of its own, makes a TKVRForm on it, triggers an action and
 * finds the result with findChild, so the dialogs and the help window must be children of the main
 * window. A command that returns at once is checked straight after trigger(). One that blocks in a
 * modal loop is checked from a zero QTimer, which must be queued before the blocking call and must
 * close the dialog so that the call returns.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "forms/sample/form1_header_dialog.h"
#include "forms/sample/form4_dialog.h"
#include "forms/sample/form4_entries.h"
#include "forms/sample/tic_dialog.h"
#include "menu_item.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/files_dialog.h"
#include "shell/help_window.h"
#include "test_files.h"

using namespace kvr;

TEST(MainWindow, LoadFilesGivesTheWindowBackOnlyWithOk) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    window.show();
    QAction* loadFiles = menuItem(window, "Load Files");
    ASSERT_NE(loadFiles, nullptr);
    // trigger() has to come back with the files dialog still open, since the checks below run
    // after it; a modal loop inside the command would hold the test here.
    loadFiles->trigger();
    auto* dialog = window.findChild<TFilesDlg*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialog->isVisible());

    // Escape is no way out: the main window would stay hidden.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key within the call and without regard to focus, so the next two
    // checks already see its effect.
    QApplication::sendEvent(dialog, &escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(window.isVisible());

    // A caption may carry a mnemonic, as in "&OK", so the ampersand is dropped before the
    // comparison; text() returns a copy, and the button keeps its own.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().remove('&') == "OK") button->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window.isVisible());
}

TEST(MainWindow, FormOneTicOpensTheHeaderWhoseEnterTicsShowsTheTicDialog) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    SampleRecord sample;
    sample.fileName = folder.path("zrt101.prn");
    sample.field(zrtSampleNo) = "ZRT101";
    state.files.QFilesList = {sample.fileName};
    state.files.sampleList = {sample};
    TKVRForm window(state);
    window.show();
    QAction* item = menuItem(window, "Form 1 Tentative Identified Compounds");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* header = window.findChild<TForm1Header*>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->windowTitle(), "Form 1 TIC Header");
    auto* enter = header->findChild<QPushButton*>("EnterButton");
    ASSERT_TRUE(enter->isVisible());

    QString shownFor;
    // shownFor is read as soon as click() returns, so this has to run during the click, in the
    // modal loop of the TIC dialog. If it did not run, shownFor would still be empty and the
    // comparison with ZRT101 would fail.
    QTimer::singleShot(0, header, [&] {
        auto* tic = window.findChild<TTICForm*>();
        ASSERT_NE(tic, nullptr);
        EXPECT_TRUE(tic->isVisible());
        shownFor = tic->findChild<QLineEdit*>("ZRTEdit")->text();
        tic->findChild<QPushButton*>("CancelButton")->click();
    });
    enter->click();
    EXPECT_EQ(shownFor, "ZRT101");
}

// The start does not wait for the help browser: it is made at the first help.
TEST(MainWindow, TheHelpWindowIsMadeWhenHelpIsFirstAskedFor) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    EXPECT_EQ(window.findChild<THelpWindow*>(), nullptr);
    QAction* help = nullptr;
    // Help sits on the menu bar itself, where menuItem() would not find it: that looks only inside
    // the drop-down menus.
    for (QAction* item : window.menuBar()->actions())
        if (item->text().remove(QChar(u'&')) == "Help") help = item;
    ASSERT_NE(help, nullptr);
    help->trigger();
    const auto* shown = window.findChild<THelpWindow*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The slash makes the whole file name count: a page named 110.html would not pass.
    EXPECT_TRUE(shown->browser()->source().toString().endsWith("/10.html"));
    // A second request must bring back the same window, so the count stays at one instead of
    // growing to two.
    help->trigger();
    EXPECT_EQ(window.findChildren<THelpWindow*>().size(), 1);
}

// Help asked for from a modal dialog can be used while the dialog is open:
// the mouse reaches its text.
TEST(MainWindow, HelpFromAModalDialogIsUsableWhileItIsOpen) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    window.show();
    QDialog dialog(&window);
    int pressesReached = 0;
    struct PressCounter : QObject {
        int& count;
        explicit PressCounter(int& c) : count(c) {}
        // Returning false lets the event go on to the text, so counting does not change what the
        // click does.
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseButtonPress) ++count;
            return false;
        }
    } counter(pressesReached);
    QTimer::singleShot(0, &dialog, [&] {
        window.ui().showHelp(124);
        auto* help = window.findChild<THelpWindow*>();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        QWidget* text = help->browser()->viewport();
        // A QTextBrowser is a scroll area, whose mouse events go to its viewport; a filter on the
        // browser itself would miss the press.
        text->installEventFilter(&counter);
        // Through the window, as the window system delivers it: a blocked window drops it.
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                          text->mapTo(help, QPoint(20, 20)));
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(pressesReached, 1);
}

// The window starts with no entry dialog made. One made at its first showing,
// after a restore, shows the entries the state holds, and it is the same
// dialog at the next showing, showing the entries as they stand then.
TEST(MainWindow, AnEntryDialogIsMadeAtItsFirstShowingAndShowsTheStatesEntries) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    TKVRForm window(state, ui);
    window.show();
    EXPECT_TRUE(window.findChildren<QDialog*>().isEmpty());
    ASSERT_TRUE(RestoreBatch(state, QString(KVR_EXAMPLE) + "/example.kvf", ui));
    QAction* form4 = menuItem(window, "Form 4 Method Blank Summary");
    ASSERT_NE(form4, nullptr);

    // The empty comment of the second pass tells a refreshed dialog from one that kept its text,
    // which would still show the restored comment.
    const QString entries[] = {"Restored\ncomment", ""};
    for (const QString& comment : entries) {
        SCOPED_TRACE(comment.toStdString());
        state.entries.of<MBSHeaderEntries>().RichEdit1 = comment;
        qsizetype made = 0;
        // Differs from both comments, so a dialog that was not read cannot pass, not even where an
        // empty text is expected.
        QString shown = "(not shown)";
        QTimer::singleShot(0, &window, [&] {
            const QList<TMBSHeader*> dialogs = window.findChildren<TMBSHeader*>();
            made = dialogs.size();
            if (made != 1) return;
            shown = dialogs[0]->findChild<QPlainTextEdit*>("RichEdit1")->toPlainText();
            dialogs[0]->findChild<QPushButton*>("CancelButton")->click();
        });
        form4->trigger();
        EXPECT_EQ(made, 1);
        EXPECT_EQ(shown, comment);
    }
    // Counted over QDialog, so a dialog of another type made along the way would show up too.
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 1);
}
