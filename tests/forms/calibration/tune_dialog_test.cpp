/*
 * Drives the tune dialog through its widgets and its abundance grid. ShownTuneForm holds the
 * entries, data files and scripted messages, and the tests change them before the dialog is built
 * or shown. Edits are expected in the entries at once, OK and Cancel decide how the dialog ends,
 * and the focus and keyboard tests run the event loop so that posted work is done before the
 * checks. Grid row 0 holds the headings, so the abundance at index i stands in row i + 1.
 */
#include "forms/calibration/tune_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "forms/entry_controls.h"
#include "platform/scripted_ui.h"
#include "tune_fixtures.h"

using namespace kvr;

namespace {

// The dialog is not built with the fixture, so a test can alter the entries first. As the last
// member it is destroyed first, before the entries and messages it refers to.
struct ShownTuneForm {
    TuneEntries tune = PassingTune();
    DataFileSet files = TunedFiles(2);
    ScriptedUi ui;
    std::unique_ptr<TTuneForm> dialog;

    TTuneForm& show() {
        dialog = std::make_unique<TTuneForm>(tune, files, ui);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
        return *dialog;
    }
    // Finds a widget by its object name and type, so both are part of what these tests rely on.
    template <class T>
    T* child(const char* name) const {
        return dialog->findChild<T*>(name);
    }
};

}  // namespace

TEST(TuneDialog, ShowsTheEntriesAndWritesEditsBack) {
    ShownTuneForm f;
    // This value must not survive: the box shows MSD5 instead of what the entry held.
    f.tune.InstrEdit = "stale";
    f.tune.StringGrid1[4] = "0.6";
    TTuneForm& dialog = f.show();
    EXPECT_EQ(dialog.windowTitle(), "Instrument Performance Check");
    EXPECT_EQ(f.child<QLineEdit>("InstrEdit")->text(), "MSD5");
    EXPECT_EQ(f.child<QLineEdit>("MaskEdit1")->text(), "05/10/2005");

    QTableWidget* grid = dialog.grid();
    EXPECT_EQ(grid->item(0, 2)->text(), "% RELATIVE ABUNDANCE");
    EXPECT_EQ(grid->item(5, 0)->text(), "173");
    EXPECT_EQ(grid->item(6, 1)->text(), "50.0 - 120.0% of mass 95");
    EXPECT_EQ(grid->item(5, 2)->text(), "0.6");
    // Only the abundance column can be edited; the ion's limits beside it are fixed text.
    EXPECT_FALSE(grid->item(3, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(3, 2)->flags() & Qt::ItemIsEditable);

    // Tab goes from one abundance to the next, past the fixed cells.
    grid->setFocus();
    grid->setCurrentCell(1, 2);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(grid, &tab);
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);

    grid->item(9, 2)->setText("7.1");
    EXPECT_EQ(f.tune.StringGrid1[8], "7.1");
    f.child<QLineEdit>("FileEdit")->setText("VT0511A.D");
    EXPECT_EQ(f.tune.FileEdit, "VT0511A.D");
    f.child<QLineEdit>("MaskEdit2")->clear();
    // A cleared time is stored as the unfilled mask, not as an empty string.
    EXPECT_EQ(f.tune.MaskEdit2, kUnfilledTuneTime);
}

TEST(TuneDialog, OkStaysOpenOnTheFailingCellUntilItIsANumber) {
    ShownTuneForm f;
    // Index 3 is the ion in row 4, the cell the refused OK has to select. An empty abundance does
    // not count as a number.
    f.tune.StringGrid1[3] = "";
    TTuneForm& dialog = f.show();
    auto* ok = f.child<QPushButton>("OkButton");
    ok->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Incorrect Entry");
    EXPECT_EQ(dialog.grid()->currentRow(), 4);
    EXPECT_EQ(dialog.grid()->currentColumn(), 2);
    EXPECT_EQ(QApplication::focusWidget(), dialog.grid());

    dialog.grid()->item(4, 2)->setText("6.9");
    ok->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(TuneDialog, LeavingAnEmptyDateBoxIsRefusedExceptForCancel) {
    ShownTuneForm f;
    f.tune.MaskEdit1 = kUnfilledTuneDate;
    TTuneForm& dialog = f.show();
    auto* date = f.child<QLineEdit>("MaskEdit1");
    date->setFocus();
    f.child<QLineEdit>("SampleEdit")->setFocus();
    QApplication::processEvents();
    // A second pass handles what the first one posted, so both the message and the return of the
    // focus are done before the checks.
    QApplication::processEvents();
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].title, "Incorrect Time Format");
    EXPECT_EQ(QApplication::focusWidget(), date);

    f.child<QPushButton>("CancelButton")->setFocus();
    QApplication::processEvents();
    // Still the one message from before: going to Cancel adds none, although the date is empty.
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());

    // Escape from the empty box closes the dialog as Cancel does, without a message.
    date->setFocus();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(date, &escape);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(f.ui.messages.size(), 1u);
}

// Cancel gives back the date, time and abundances the dialog showed.
TEST(TuneDialog, CancelRestoresWhatItShowed) {
    ShownTuneForm f;
    f.dialog = std::make_unique<TTuneForm>(f.tune, f.files, f.ui);
    // Copied after the dialog is built, so that anything its construction changes in the entries
    // belongs to the expected state.
    const TuneEntries shown = f.tune;
    // run() does not return until the dialog closes, so the edits and the Cancel click are queued
    // to happen inside it.
    QTimer::singleShot(0, [&] {
        SetDateBoxText(f.child<QLineEdit>("MaskEdit1"), "06/11/2006");
        f.child<QLineEdit>("MaskEdit2")->clear();
        f.dialog->grid()->item(9, 2)->setText("7.1");
        f.child<QPushButton>("CancelButton")->click();
    });
    EXPECT_FALSE(f.dialog->run());
    EXPECT_EQ(f.tune, shown);
    f.dialog->show();
    EXPECT_EQ(f.child<QLineEdit>("MaskEdit1")->text(), shown.MaskEdit1);
    EXPECT_EQ(f.dialog->grid()->item(9, 2)->text(), shown.StringGrid1[8]);
}

// Tab from the time box enters the abundances at the first, typed values
// go into the cells, Tab after the last ion goes on to OK, and Enter in the
// grid presses OK.
TEST(TuneDialog, TheGridByKeyboard) {
    ShownTuneForm f;
    f.dialog = std::make_unique<TTuneForm>(f.tune, f.files, f.ui);
    // The queued steps only record what they see. The checks follow after run() has returned and
    // the dialog is closed.
    QString intoGrid;
    std::pair<int, int> firstCell;
    QString afterLastIon;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(f.dialog.get());
        QTableWidget* grid = f.dialog->grid();
        f.child<QLineEdit>("MaskEdit2")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The focus may be on a cell editor inside the grid instead of the grid itself, and both
        // count as having entered it.
        intoGrid = focus == grid || grid->isAncestorOf(focus) ? "grid" : focus->objectName();
        firstCell = {grid->currentRow(), grid->currentColumn()};
        // Typing starts without opening the cell first, and the Tab that follows has to commit the
        // text to the first ion.
        QTest::keyClicks(QApplication::focusWidget(), "42.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        grid->setFocus();
        // With the headings in row 0, row kIonCount is the last ion.
        grid->setCurrentCell(kIonCount, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        afterLastIon = QApplication::focusWidget()->objectName();
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        // If Enter did not press OK, Cancel ends run() here, so the test fails on its result
        // instead of waiting forever.
        if (f.dialog->isVisible()) f.child<QPushButton>("CancelButton")->click();
    });
    EXPECT_TRUE(f.dialog->run());
    EXPECT_EQ(intoGrid, "grid");
    EXPECT_EQ(firstCell, std::make_pair(1, 2));
    EXPECT_EQ(f.tune.StringGrid1[0], "42.5");
    EXPECT_EQ(afterLastIon, "OkButton");
}
