/*
 * Drives the continuing calibration dialog through its own controls and checks what reaches the
 * data behind it. The ShownDialog fixture owns the entries, the other dialogs' data and the
 * dialog; a test calls show() first, then edits controls or clicks buttons and reads the shared
 * entries back. ScriptedUi records messages and file requests for the tests to count.
 */
#include "forms/continuing/chk_cal_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// The dialog is the last member because it is built from the others and, destroyed first, does not
// outlive them. The constructor body fills the data after the dialog exists, so the controls can
// show these values only from a later step, show().
struct ShownDialog {
    TestFolder folder;
    ChkCalEntries entries;
    DataFileSet files;
    int form4HeaderIndex = 0;
    ArtSummEntries artSumm;
    InitCalEntries initCal;
    RememberedFolders folders{folder.folder() + "/", folder.folder() + "/"};
    ScriptedUi ui;
    TChkCalForm dialog{entries, files, form4HeaderIndex, artSumm, initCal, folders, ui};

    ShownDialog() {
        files.CheckCalEdit = folder.write("c.check", "Check\nN;Compound\n");
        entries.LabFileEdit = "vc0415a.d";
        entries.ZRT_IDEdit = "vstd05001";
        entries.InstrEdit = "MSD5";
        entries.MaskEdit1 = "04/15/2009 08:05";
        entries.MaskEdit2 = "04/14/2009 09:10";
        entries.MaskEdit3 = "04/14/2009 11:42";
        artSumm.SampleEdit = "VSTD05012";
    }
    void show() {
        dialog.show();
        // Focus checks need an active window, and pending events must be handled before
        // focusWidget() reports the new state.
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
    }
    QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
};

}  // namespace

TEST(ChkCalDialog, ShowsThePrefillsAndWritesEditsBack) {
    ShownDialog f;
    f.show();
    EXPECT_EQ(f.dialog.windowTitle(), "Continuing Calibration Data Input");
    EXPECT_EQ(f.dialog.control(ChkCalField::ZRT_IDEdit)->text(), "vstd05012");
    EXPECT_TRUE(f.dialog.control(ChkCalField::LimitEdit)->isReadOnly());
    f.dialog.control(ChkCalField::InstrEdit)->setText("MSD7");
    EXPECT_EQ(f.entries.InstrEdit, "MSD7");
    f.dialog.control(ChkCalField::MaskEdit2)->clear();
    EXPECT_EQ(f.entries.MaskEdit2, kUnfilledDateBox);

    // A click in the criteria name browses for a text file.
    QLineEdit* limit = f.dialog.control(ChkCalField::LimitEdit);
    // sendEvent returns after the release was handled, so the file request can be counted at once.
    // A release without a press is enough to browse.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), limit->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(limit, &click);
    ASSERT_EQ(f.ui.openRequests.size(), 1u);
    EXPECT_EQ(f.ui.openRequests[0].filterIndex, 5);
}

TEST(ChkCalDialog, ARefusedDateKeepsTheFocusUnlessCancelTakesIt) {
    ShownDialog f;
    f.show();
    QLineEdit* date = f.dialog.control(ChkCalField::MaskEdit1);
    date->setFocus();
    date->clear();
    f.dialog.control(ChkCalField::MaskEdit2)->setFocus();
    // The queue is run twice so that events posted during the first run are also handled before
    // the message is counted.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Incorrect Time Format");
    EXPECT_EQ(QApplication::focusWidget(), date);

    // MaskEdit1 is still empty, so the unchanged count shows that moving to Cancel skips the date
    // check.
    f.button("CancelButton")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.ui.messages.size(), 1u);
}

TEST(ChkCalDialog, OkStaysOpenOnTheFirstMissingValue) {
    ShownDialog f;
    f.show();
    // The dates are filled but LimitEdit is not: OK passes the dates, copies the standard to
    // artSumm, then stops.
    f.button("OkButton")->click();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Required Input Missing");
    EXPECT_TRUE(f.dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.dialog.control(ChkCalField::LimitEdit));
    EXPECT_EQ(f.artSumm.SampleEdit, "vstd05012");
    EXPECT_EQ(f.artSumm.MaskEdit1, "04/15/2009 08:05");

    // Set in the entries, past the control: OK judges the entries themselves.
    f.entries.LimitEdit = "rf.txt";
    f.button("OkButton")->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(f.dialog.isVisible());
}
