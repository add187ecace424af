/*
 * Drives the real TIC dialog by widget and key events and checks what reaches the grid entries,
 * the sample's list and the scripted user interface. The fixture owns all that the dialog works
 * on, so a test can look at it while the dialog is open and again after it has closed. Each modal
 * run hands its steps to a timer that fires inside the dialog's own event loop. OK stores the
 * complete rows in the current sample; Cancel leaves its list alone.
 */
#include "forms/sample/tic_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/sample/form1_header_dialog.h"
#include "platform/help_key.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

// A TIC dialog over two samples, the second one current in the Form 1 header.
struct TicDialogFixture {
    TicDialogFixture() {
        SampleRecord a, b;
        a.fileName = "/data/a.prn";
        b.fileName = "/data/b.prn";
        // Only the second sample has a list, with one hexane entry, so a stored list of size 1
        // means that nothing was added.
        b.ticList = std::vector<TicEntry>{TicEntry{{"110-54-3", "hexane", "3.41", "12", "J"}}};
        files.sampleList = {a, b};
        // An index into sampleList counted from 0, so 1 selects b, the same sample that current()
        // returns.
        header.currentSample = 1;
        header.ZRTComboBox = "ZRT102";
    }
    SampleRecord& current() { return (*files.sampleList)[1]; }

    // Runs the dialog modally; the steps run while it is shown.
    bool run(const std::function<void(TTICForm&)>& steps) {
        TTICForm dialog(entries, header, files, ui);
        // The timer is set before run() blocks, and fires once the modal loop handles events.
        // Capturing by reference works because steps and dialog both outlive that loop.
        QTimer::singleShot(0, &dialog, [&] {
            steps(dialog);
            // Steps that leave the dialog open would keep run() from ever returning, so it is
            // cancelled here. After an accepted OK it is no longer visible and Cancel is not
            // pressed.
            if (dialog.isVisible()) dialog.findChild<QPushButton*>("CancelButton")->click();
        });
        return dialog.run();
    }

    TicEntries entries;
    Form1HeaderEntries header;
    DataFileSet files;
    ScriptedUi ui;
};

void typeInto(QTableWidget* grid, int row, int column, const QString& keys) {
    grid->setCurrentCell(row, column);
    // The editor is always shown: moving to a cell opens it.
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    // A failed ASSERT returns from this helper only, which is why it returns void; the calling
    // test goes on.
    ASSERT_NE(editor, nullptr);
    for (const QChar c : keys) {
        // Each character goes straight to the editor as the text of a key press, with no key code,
        // so the typing does not depend on which widget has the focus.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &key);
    }
}

}  // namespace

TEST(TicDialog, ShowsTheSampleAndWritesEveryKeystrokeBack) {
    TicDialogFixture f;
    // Copied before the dialog is made, so after Cancel the entries must match their state from
    // before the sample was shown, not merely from before the typing.
    const TicEntries before = f.entries;
    const bool accepted = f.run([&](TTICForm& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Tentatively Identified Compound Input");
        EXPECT_EQ(dialog.findChild<QLineEdit*>("ZRTEdit")->text(), "ZRT102");
        EXPECT_TRUE(dialog.findChild<QLineEdit*>("ZRTEdit")->isReadOnly());
        QTableWidget* grid = dialog.grid();
        EXPECT_EQ(grid->rowCount(), 29);
        QStringList headings;
        std::vector<int> widths;
        for (int c = 0; c < grid->columnCount(); ++c) {
            headings << grid->horizontalHeaderItem(c)->text();
            widths.push_back(grid->columnWidth(c));
        }
        EXPECT_EQ(headings,
                  QStringList({"CAS NUMBER", "COMPOUND NAME", "RET.TIME", "EST.CONC.", "Q"}));
        // At least their set widths, and never narrower than the heading.
        const std::vector<int> least = {89, 201, 57, 65, 33};
        const QFontMetrics headingFont(grid->horizontalHeader()->font());
        for (int c = 0; c < grid->columnCount(); ++c) {
            EXPECT_GE(widths[size_t(c)], least[size_t(c)]);
            EXPECT_GT(widths[size_t(c)], headingFont.horizontalAdvance(headings[c]) + 8)
                << headings[c].toStdString();
        }
        EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        EXPECT_EQ(grid->item(0, 1)->text(), "hexane");
        EXPECT_EQ(grid->currentRow(), 0);
        EXPECT_EQ(grid->currentColumn(), 0);

        // The semicolon is refused as it is typed, leaving "SmithCo". The entries count rows from
        // 1 and columns from 0, so grid cell (1, 1) is Row 2, Col 1.
        typeInto(grid, 1, 1, "Smith;Co");
        EXPECT_EQ(f.entries.StringGrid1[1][1], "SmithCo");
        EXPECT_EQ(f.entries.Row, 2);
        EXPECT_EQ(f.entries.Col, 1);
    });
    EXPECT_FALSE(accepted);
    // Cancel stores nothing and gives the grid back as it was shown.
    EXPECT_EQ(f.current().ticList->size(), 1u);
    EXPECT_EQ(f.entries.StringGrid1, before.StringGrid1);
}

TEST(TicDialog, IncompleteRowKeepsTheDialogOpenOnNo) {
    TicDialogFixture f;
    // Used up in order, one for each question: the first OK is answered No, the second Yes.
    f.ui.answers = {false, true};
    const bool accepted = f.run([&](TTICForm& dialog) {
        QTableWidget* grid = dialog.grid();
        typeInto(grid, 2, 0, "287-92-3");
        typeInto(grid, 2, 1, "Cyclopentane");
        auto* ok = dialog.findChild<QPushButton*>("OkButton");
        ok->setFocus();
        // Row 2 has a CAS number and a name but no retention time. After No, the dialog stays open
        // with its first empty cell, column 2, selected, and the stored list is untouched.
        ok->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(grid->currentRow(), 2);
        EXPECT_EQ(grid->currentColumn(), 2);
        EXPECT_EQ(f.current().ticList->size(), 1u);
        // The same question is now answered Yes: the half-filled row is dropped, hexane alone is
        // stored again, and the grid is emptied.
        ok->click();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(grid->item(0, 0)->text(), "");
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(f.ui.questions.size(), 2u);
    // The message counts rows from 1, so grid row 2 is told to the user as row 3.
    EXPECT_EQ(f.ui.questions[0].text, "Row 3 is incomplete and will not be kept.");
    ASSERT_TRUE(f.current().ticList);
    EXPECT_EQ(f.current().ticList->size(), 1u);
}

TEST(TicDialog, HelpContextsOfTheTicMode) {
    TicDialogFixture f;
    PageGrid grid;
    RecordingCanvas canvas;
    FixedPrintTarget target(canvas, grid);
    TForm1Header header(f.header, f.files, "/app/", f.ui, target);
    auto* help = header.findChild<QPushButton*>("Button5");
    // One help button serves both modes, so the context has to follow the mode last shown: 120 for
    // Tic, then 110 for Form1.
    header.showInMode(Form1Mode::Tic);
    help->click();
    header.showInMode(Form1Mode::Form1);
    help->click();
    header.hide();
    EXPECT_EQ(f.ui.helpContexts, (std::vector<int>{120, 110}));

    TTICForm dialog(f.entries, f.header, f.files, f.ui);
    EXPECT_EQ(HelpContextOf(&dialog), 420);
}

// The grid by keyboard: Tab leaves it after its last cell, Enter and Alt+O
// press OK from a cell being edited, and what was typed is kept.
TEST(TicDialog, TabLeavesTheGridAndEnterOrAltOPressesOk) {
    for (const bool altO : {false, true}) {
        SCOPED_TRACE(altO);
        TicDialogFixture f;
        QString afterLastCell;
        const bool accepted = f.run([&](TTICForm& dialog) {
            // QApplication::focusWidget() is null unless a window of the program is active, and
            // the key clicks below go to that widget.
            QApplication::setActiveWindow(&dialog);
            QTableWidget* grid = dialog.grid();
            grid->setFocus();
            grid->setCurrentCell(grid->rowCount() - 1, kTicColumnCount - 1);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Kept in a variable because the focus moves on; the name is checked after the run.
            afterLastCell = QApplication::focusWidget()->objectName();
            grid->setFocus();
            // Column 3 is the estimated concentration, which holds "12". Moving there opens the
            // editor and gives it the focus. The typed "5" must replace the old text, since the
            // stored value is expected to be "5" and not "125".
            grid->setCurrentCell(0, 3);
            QWidget* editor = QApplication::focusWidget();
            QTest::keyClicks(editor, "5");
            if (altO) {
                QTest::keyClick(editor, Qt::Key_O, Qt::AltModifier);
                // A mnemonic presses its button once the press has been shown.
                EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 2000));
            } else {
                QTest::keyClick(editor, Qt::Key_Return);
            }
        });
        EXPECT_EQ(afterLastCell, "AddButton");
        EXPECT_TRUE(accepted);
        ASSERT_TRUE(f.current().ticList);
        EXPECT_EQ(f.current().ticList->at(0).estimatedConc(), "5");
    }
}
