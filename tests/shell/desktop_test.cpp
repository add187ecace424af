// The desktop program as a new user meets it: the batch in the main window,
// a batch opened from outside, the preview choice kept, the help window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include "forms/sample/form1_header_dialog.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/batch_view.h"
#include "shell/desktop_settings.h"
#include "shell/files_dialog.h"
#include "shell/form_table.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

// An index past the end makes topLevelItem return null, and the loop's test on item then gives an
// empty list, so a missing row shows up as a failed comparison instead of a crash.
QStringList row(const QTreeWidget* list, int i) {
    QStringList texts;
    const QTreeWidgetItem* item = list->topLevelItem(i);
    for (int c = 0; item && c < item->columnCount(); ++c) texts << item->text(c);
    return texts;
}

// Reads the first QLabel found under the status bar, so the bar must hold one, and another label
// added there could change what these tests see.
QString statusText(TKVRForm& window) {
    return window.statusBar()->findChild<QLabel*>()->text();
}

}  // namespace

TEST(Desktop, OpenedOnABatchShowsItsSamplesReportsAndForms) {
    TestFolder folder;
    // Each test takes its application folder from a TestFolder of its own, so that settings kept
    // by one test do not reach the next.
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    // The size is checked before show(), while no window manager can have changed it yet.
    EXPECT_EQ(window.size(), QSize(544, 375));
    window.show();
    EXPECT_EQ(statusText(window), "No batch file");
    ASSERT_EQ(window.batchView()->forms()->topLevelItemCount(), 8);
    for (int i = 0; i < window.batchView()->forms()->topLevelItemCount(); ++i)
        EXPECT_TRUE(row(window.batchView()->forms(), i).value(0).endsWith("Not Specified") ||
                    row(window.batchView()->forms(), i).value(0).endsWith("Missing"));

    ASSERT_TRUE(window.openBatch(kExample + "/example.kvf"));
    const TBatchView& view = *window.batchView();
    ASSERT_EQ(view.samples()->topLevelItemCount(), 4);
    EXPECT_EQ(row(view.samples(), 0),
              QStringList({"VBLK01 (blank)", "VB0415A.D", "04/15/2009 10:42", "0"}));
    EXPECT_EQ(row(view.samples(), 1),
              QStringList({"ZRT101", "VS0415B.D", "04/15/2009 11:20", "2"}));
    EXPECT_EQ(row(view.reports(), 1), QStringList({"Calibration", "voa0415.cal"}));
    EXPECT_EQ(row(view.reports(), 2), QStringList({"Check calibration", "ccv0415.check"}));
    ASSERT_EQ(view.forms()->topLevelItemCount(), 8);
    // A form's row is a single column: its title and its status are two lines of one text, parted
    // by a newline. With no batch open the same text ends in "Not Specified" or "Missing".
    EXPECT_EQ(row(view.forms(), 5), QStringList({"Form VI\nReady"}));
    EXPECT_EQ(statusText(window), "Batch: " + QDir::toNativeSeparators(kExample + "/example.kvf"));

    // The state is changed behind the window's back, so refreshView() has to be called before the
    // status bar can tell of it.
    state.files.sampleList->at(1).field(labName) = "Hillside";
    window.refreshView();
    EXPECT_TRUE(statusText(window).endsWith("(unsaved changes)"));

    // A double click on a sample opens the Form 1 header at that sample.
    QTreeWidgetItem* zrt103 = view.samples()->topLevelItem(3);
    // The signal is emitted directly, without a mouse, and processEvents then lets anything the
    // slot has posted run before the dialog is looked up.
    emit view.samples()->itemDoubleClicked(zrt103, 0);
    QApplication::processEvents();
    auto* header = window.findChild<TForm1Header*>();
    ASSERT_TRUE(header->isVisible());
    // The row in the samples list is also the index into the sample list, the blank counting as 0:
    // VBLK01 is 0, ZRT101 is 1 and ZRT103 is 3.
    EXPECT_EQ(state.entries.of<Form1HeaderEntries>().currentSample, 3);
    EXPECT_EQ(qobject_cast<QLineEdit*>(header->control(labFileId))->text(), "VS0415D.D");
    // The whole lab name shows.
    auto* labNameEdit = qobject_cast<QLineEdit*>(header->control(labName));
    // The text is measured with the edit's own font, so the check holds whatever font the platform
    // picks. The width also takes in the edit's frame and margins, which makes this a lower bound.
    EXPECT_GE(labNameEdit->width(),
              labNameEdit->fontMetrics().horizontalAdvance("Lakeside Environmental Laboratory"));
}

// A form of the main window's list prints or exports from its context menu;
// below the last form there is no menu.
TEST(Desktop, AFormsContextMenuPrintsOrExportsIt) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    TBatchView view;
    view.refresh(state);
    view.show();
    std::vector<std::pair<QString, const FormRow*>> asked;
    QObject::connect(&view, &TBatchView::formActivated,
                     [&](const FormRow* row) { asked.emplace_back("print", row); });
    QObject::connect(&view, &TBatchView::formExportRequested,
                     [&](const FormRow* row) { asked.emplace_back("export", row); });
    QTreeWidget& forms = *view.forms();
    // visualItemRect answers in viewport coordinates, and formMenuAt is given its position in the
    // same ones. The view is shown first so that the rows are laid out.
    const QPoint form6 = forms.visualItemRect(forms.topLevelItem(5)).center();
    // The caller owns the menu it gets, hence the unique_ptr; where no row lies under the point
    // the result is null.
    std::unique_ptr<QMenu> menu(view.formMenuAt(form6));
    ASSERT_TRUE(menu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "&Print");
    EXPECT_EQ(actions[1]->text(), "&Export CSV...");
    // Triggered in the reverse of the menu's order, so that the recorded sequence shows each
    // action tied to its own signal.
    actions[1]->trigger();
    actions[0]->trigger();
    QApplication::processEvents();
    // The rows are compared by address: the view must pass on the entry of FormTable() itself, as
    // a copy with the same contents would fail here.
    const FormRow* sixth = &FormTable()[5];
    EXPECT_EQ(asked, (std::vector<std::pair<QString, const FormRow*>>{{"export", sixth},
                                                                      {"print", sixth}}));
    // Two pixels in from the left and two up from the bottom of the viewport, which lies below the
    // last row as long as the rows do not fill the list.
    EXPECT_FALSE(view.formMenuAt(QPoint(2, forms.viewport()->height() - 2)));
}

TEST(Desktop, LoadFilesStartsOnItsFirstButtonAndItsReadOnlyBoxesLookIt) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    window.show();
    // The item is found by its caption, mnemonic included; if that changes, the pointer stays null
    // and the test stops at the assertion below.
    QAction* loadFiles = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (item->text() == "&Load Files") loadFiles = item;
    ASSERT_NE(loadFiles, nullptr);
    loadFiles->trigger();
    auto* dialog = window.findChild<TFilesDlg*>();
    ASSERT_TRUE(dialog->isVisible());
    // The dialog's own focusWidget() is asked, not the application's, because it names the focus
    // child even when the window system has not made the dialog active.
    ASSERT_NE(dialog->focusWidget(), nullptr);
    EXPECT_EQ(dialog->focusWidget()->objectName(), "LabBlankBrowse");
    int readOnly = 0;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly()) continue;
        ++readOnly;
        EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window));
        // Click focus keeps Tab from stopping on a box that cannot be edited, while its text can
        // still be selected with the mouse.
        EXPECT_EQ(edit->focusPolicy(), Qt::ClickFocus);
    }
    // Without the count the loop would also pass if no box were read-only.
    EXPECT_EQ(readOnly, 5);
}

// Alt+D opens Data Files; every menu has a mnemonic, and no two items of a
// menu share one.
TEST(Desktop, MenusHaveDistinctMnemonics) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    // Gathers the letter after the first "&" of each caption, in lower case, and compares the list
    // with a set of the same letters. "&Print" and "&Export CSV..." give p and e, two in both; a
    // second caption on p would leave the list one longer than the set.
    const auto mnemonics = [](const QList<QAction*>& actions, bool everyItem) {
        QStringList letters;
        for (const QAction* action : actions) {
            if (action->isSeparator()) continue;
            const qsizetype amp = action->text().indexOf('&');
            if (everyItem) {
                EXPECT_GE(amp, 0) << action->text().toStdString();
            }
            if (amp >= 0) letters << action->text().mid(amp + 1, 1).toLower();
        }
        EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
            << letters.join(",").toStdString();
        return letters;
    };
    const QStringList top = mnemonics(window.menuBar()->actions(), true);
    EXPECT_EQ(top.value(0), "d");
    // Items inside a menu may go without a mnemonic, so only shared letters fail here.
    for (QAction* action : window.menuBar()->actions())
        if (action->menu()) mnemonics(action->menu()->actions(), false);
}

TEST(Desktop, ExitWithUnsavedChangesCanBeCancelled) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    window.show();
    ASSERT_TRUE(window.openBatch(kExample + "/example.kvf"));
    state.files.sampleList->at(1).field(labName) = "Hillside";
    QString asked;
    // close() does not return while the question is open, so the answer is queued beforehand: the
    // timer fires inside the box's own event loop. Queued after close(), it would never be
    // reached. The text is copied before the click, as the box may be gone afterwards.
    QTimer::singleShot(0, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, "There is file information which may\nneed to be saved. Save it now?");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(state.files.sampleList->at(1).field(labName), "Hillside");
}

TEST(Desktop, ABatchThatDoesNotRestoreIsToldAndTheProgramStartsEmpty) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    window.show();
    // One path names no file, the other a file holding a single short line. Both go through the
    // same window, so the second round also shows that a failed opening leaves it usable.
    for (const QString& path : {folder.path("missing.kvf"), folder.write("bad.kvf", "KVR\n")}) {
        QString told;
        // Queued before openBatch, which waits on its message box until this closes it.
        QTimer::singleShot(0, &window, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            told = box->windowTitle();
            box->accept();
        });
        EXPECT_FALSE(window.openBatch(path));
        EXPECT_FALSE(told.isEmpty()) << path.toStdString();
        EXPECT_FALSE(state.files.filesSpecified());
        EXPECT_EQ(statusText(window), "No batch file");
    }
}

TEST(Desktop, PrintPreviewIsAMenuChoiceKeptFromRunToRun) {
    TestFolder folder;
    const QString app = folder.folder() + "/";
    {
        // The inner block is the first run: its window and state are destroyed before the settings
        // are read back and a second pair is built on the same folder.
        AppState state(app);
        TKVRForm window(state);
        auto* preview = window.findChild<QAction*>("PrintPreview");
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isCheckable());
        EXPECT_FALSE(preview->isChecked());
        EXPECT_EQ(preview->text().remove('&'), "Print Preview");
        preview->trigger();
        EXPECT_TRUE(state.printPreview);
    }
    EXPECT_TRUE(ReadDesktopSettings(SettingsFolder(app)).printPreview);
    AppState state(app);
    TKVRForm window(state);
    EXPECT_TRUE(window.findChild<QAction*>("PrintPreview")->isChecked());
    EXPECT_TRUE(state.printPreview);
}

TEST(HelpWindow, StandsBesideTheWindowItHelpsWithinTheScreen) {
    const QRect screen(0, 0, 1600, 1000);
    const QSize help(600, 520);
    // The help window stands 8 pixels off. Case one: 100 + 544 + 8 = 652, and 652 + 600 fits in
    // 1600. Case two: 1452 + 600 does not fit, so 900 - 8 - 600 = 292. Case three fits on neither
    // side, so it is pushed back to 1600 - 600 = 1000 across and 1000 - 520 = 480 down.
    const struct {
        QRect helped;
        QPoint at;
    } cases[] = {
        {{100, 100, 544, 375}, {652, 100}},    // room on the right
        {{900, 100, 544, 375}, {292, 100}},    // none on the right: on the left
        {{200, 700, 1300, 200}, {1000, 480}},  // room on neither side: within the screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(THelpWindow::placeBeside(c.helped, help, screen), c.at) << c.helped.x();
}

TEST(HelpWindow, EscapeClosesIt) {
    THelpWindow help;
    help.showContext(10);
    ASSERT_TRUE(help.isVisible());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the browser inside the window, so it must close the window from there too.
    // sendEvent delivers before it returns, so no event loop is needed.
    QApplication::sendEvent(help.browser(), &press);
    EXPECT_FALSE(help.isVisible());
}

// Every button of every dialog has a mnemonic, and two buttons share one
// only when they say the same ("Browse"), so that Alt goes from one to the next.
TEST(Desktop, EveryDialogButtonHasItsOwnMnemonic) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TKVRForm window(state);
    // Makes the dialogs up front, so that findChildren meets them without each being opened first.
    window.makeDialogs();
    const QList<QDialog*> dialogs = window.findChildren<QDialog*>();
    EXPECT_GE(dialogs.size(), 9);
    for (const QDialog* dialog : dialogs) {
        SCOPED_TRACE(dialog->metaObject()->className());
        QMap<QChar, QString> captionOf;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf('&');
            // Also rules out an "&" at the very end, which keeps the at(amp + 1) below in range.
            ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << text.toStdString();
            const QChar key = text.at(amp + 1).toLower();
            const QString caption = QString(text).remove('&');
            // An unseen key falls back to the caption itself and passes. Two "&Browse" buttons
            // agree on b, while "&Browse" and "&Back" in one dialog would fail.
            EXPECT_EQ(captionOf.value(key, caption), caption) << text.toStdString();
            captionOf.insert(key, caption);
        }
    }
}

// A form's second line wraps to the width the list has now, not the width it
// had when the rows were first laid out.
TEST(Desktop, TheFormsListWrapsItsRowsToItsWidthAsItChanges) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    TBatchView view;
    view.refresh(state);
    view.resize(900, 400);
    view.show();
    QApplication::processEvents();
    QTreeWidget& forms = *view.forms();
    // A lambda, so that the height is asked anew after each resize.
    const auto rowHeight = [&] { return forms.visualItemRect(forms.topLevelItem(0)).height(); };
    const int wide = rowHeight();

    view.resize(260, 400);
    QApplication::processEvents();
    EXPECT_GT(rowHeight(), wide) << "cut, not wrapped, at " << forms.columnWidth(0) << " pixels";

    // Back at the first width the height must be exactly the first one, which shows that the
    // taller rows are not kept either.
    view.resize(900, 400);
    QApplication::processEvents();
    EXPECT_EQ(rowHeight(), wide);
}
