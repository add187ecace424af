#include "forms/calibration/init_cal_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "forms/entry_controls.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// The order of the members matters. The remembered folders are built from the test folder, and the
// dialog comes last so that it is destroyed first, while everything it refers to still exists.
struct Shown {
    TestFolder folder;
    ScriptedUi ui;
    InitCalEntries entries;
    CalibrationLevels levels;
    bool confirmed = false;
    RememberedFolders folders{folder.folder() + "/"};
    QString checkCalFirst, checkCalLast;
    std::unique_ptr<TInitCalInput> dialog;

    // Only the end date is filled, so a test starts with an empty start box unless it sets one.
    // The last two peers are null, and OK has to work without them.
    explicit Shown(int levelCount) {
        levels.levelCount = levelCount;
        entries.CalEndMaskEdit = "05/10/2005 10:15";
        dialog = std::make_unique<TInitCalInput>(
            entries, levels, confirmed, folders, ui,
            InitCalPeers{&checkCalFirst, &checkCalLast, nullptr, nullptr});
    }
    TInitCalInput& show() {
        dialog->show();
        // Qt reports a focus widget only for the active window, so the focus checks depend on this
        // call.
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }
};

}  // namespace

TEST(InitCalDialog, ShowsTheCalibrationsLevelsAndWritesEditsThrough) {
    Shown f(3);
    // Set after the dialog was built but before it is shown, so the date can only arrive in the
    // start box on showing. The last date stays empty, which leaves the end box at the entry's own
    // 10:15.
    f.checkCalFirst = "05/09/2005 07:00";
    TInitCalInput& dialog = f.show();
    EXPECT_EQ(dialog.windowTitle(), "Initial Calibration Data");
    EXPECT_EQ(DateBoxText(dialog.calStart()), "05/09/2005 07:00");
    EXPECT_EQ(DateBoxText(dialog.calEnd()), "05/10/2005 10:15");
    for (int level = 0; level < kMaxLevels; ++level) {
        EXPECT_EQ(dialog.calFile(level)->isVisible(), level < 3) << level;
        EXPECT_EQ(dialog.browse(level)->isVisible(), level < 3) << level;
    }
    dialog.calFile(2)->setText("vstd03.d");
    EXPECT_EQ(f.entries.CalFileEdit[2], "vstd03.d");
    dialog.calEnd()->clear();
    EXPECT_EQ(f.entries.CalEndMaskEdit, "");
    dialog.calStart()->setText("05/11/2005 06:45");
    EXPECT_EQ(f.entries.CalStartMaskEdit, "05/11/2005 06:45");
}

TEST(InitCalDialog, LeavingADateBoxChecksItOnlyWhenFilled) {
    Shown f(1);
    TInitCalInput& dialog = f.show();
    dialog.calStart()->setFocus();
    dialog.calFile(0)->setFocus();  // tabbing out of the empty box
    // The events are run before the messages are counted, so a check that the focus change posted
    // has also had its turn.
    QApplication::processEvents();
    EXPECT_TRUE(f.ui.messages.empty());

    dialog.calStart()->setFocus();
    dialog.cancelButton()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.ui.messages.empty());

    // Towards OK an empty box is refused, once.
    dialog.calStart()->setFocus();
    dialog.okButton()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(QApplication::focusWidget(), dialog.calStart());
    f.ui.messages.clear();
    QApplication::processEvents();  // the refusal is over

    // The start box is still empty here, but moving to the end box counts as going to another
    // control. The single message below therefore comes from the impossible month 13 alone.
    dialog.calEnd()->setFocus();
    dialog.calEnd()->setText("13/45/2005 10:15");
    dialog.calFile(0)->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Incorrect Time Format");
    EXPECT_EQ(QApplication::focusWidget(), dialog.calEnd());
}

TEST(InitCalDialog, OkStaysOpenUntilTheChecksPass) {
    Shown f(2);
    TInitCalInput& dialog = f.show();
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Incorrect Time Format");
    EXPECT_FALSE(f.confirmed);

    dialog.calStart()->setText("05/10/2005 08:30");
    dialog.calFile(0)->setText("a.d");
    dialog.okButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(f.ui.messages.back().title, "Required Input Missing");
    EXPECT_EQ(QApplication::focusWidget(), dialog.calFile(1));
    // The dates are accepted before the lab file IDs are checked, so the flag and the peer date
    // are already set although the missing second ID keeps the dialog open.
    EXPECT_TRUE(f.confirmed);
    EXPECT_EQ(f.checkCalFirst, "05/10/2005 08:30");

    dialog.calFile(1)->setText("b.d");
    dialog.okButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Cancel and Escape give back what the dialog held when it was shown:
// nothing typed in this showing is kept, nothing held before is lost.
TEST(InitCalDialog, CancelAndEscapeRestoreTheEntriesAsShown) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        Shown f(5);
        f.entries.CalFileEdit[0] = "a.d";
        const InitCalEntries shown = f.entries;
        // run() blocks in its own event loop. The edits are queued beforehand and carried out
        // inside that loop, once the dialog is up.
        QTimer::singleShot(0, [&] {
            TInitCalInput& dialog = *f.dialog;
            dialog.calFile(0)->setText("");
            dialog.calFile(4)->setText("e.d");
            if (escape) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&dialog, &key);
            } else {
                dialog.cancelButton()->click();
            }
        });
        EXPECT_FALSE(f.dialog->run());
        EXPECT_EQ(f.dialog->result(), QDialog::Rejected);
        EXPECT_EQ(f.entries, shown);
        // A second showing proves that the boxes are filled again from the restored entries and
        // keep no discarded text.
        f.dialog->show();
        EXPECT_EQ(f.dialog->calFile(0)->text(), "a.d");
        EXPECT_EQ(f.dialog->calFile(4)->text(), "");
        EXPECT_EQ(DateBoxText(f.dialog->calEnd()), "05/10/2005 10:15");
        f.dialog->hide();
    }
}
