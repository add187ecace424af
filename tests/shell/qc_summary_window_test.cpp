/*
 * Tests the QC summary dialog on flag lists built by hand. The same vector of QcFlag feeds the
 * table, labels and buttons of TQCSummaryForm, the file of ExportQcSummaryCsv and the pages of
 * PrintQcSummary. ScriptedUi answers the save dialog from picks queued beforehand, and
 * RecordingCanvas keeps pages and texts so that the printed rows can be counted.
 */
#include "shell/qc_summary_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "shell/deliverable_view.h"
#include "shell/qc_summary_print.h"
#include "test_files.h"

using namespace kvr;

TEST(QcSummaryWindow, ShowsOneRowAFlagAndAsksBeforeAPackage) {
    const std::vector<QcFlag> flags = {
        {"Form II", "ZRT101", "toluene-d8", "125", "(77-121)", 2, 1},
        {"Form VIII", "ZRT102", "IS2 AREA", "159490", "394935 - 1579738", 7, 2},
    };
    TQCSummaryForm review(flags, {}, TQCSummaryForm::Purpose::Review);
    QTableWidget* table = review.table();
    ASSERT_EQ(table->rowCount(), 2);
    const QStringList first = {"Form II", "ZRT101", "toluene-d8", "125", "(77-121)"};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(table->item(0, c)->text(), first[c]);
    EXPECT_EQ(table->item(1, 2)->text(), "IS2 AREA");
    // The package button exists only for the BeforePackage purpose; findChild looks it up by
    // object name and gives null here.
    EXPECT_EQ(review.findChild<QPushButton*>("PrintPackageButton"), nullptr);

    TQCSummaryForm before(flags, {"Form VII"}, TQCSummaryForm::Purpose::BeforePackage);
    QPushButton* print = before.findChild<QPushButton*>("PrintPackageButton");
    ASSERT_NE(print, nullptr);
    // click() runs the connected handler before it returns, so result() can be read without
    // showing the dialog or running its event loop.
    print->click();
    EXPECT_EQ(before.result(), QDialog::Accepted);
}

TEST(QcSummaryWindow, CountsTheValuesNotCheckedApartFromTheFlagged) {
    const std::vector<QcFlag> flags = {
        {"Form II", "ZRT101", "toluene-d8", "125", "(77-121)", 2, 1, false},
        {"Form II", "ZRT102", "", kNotChecked, "no volatile section in zrt102.prn", 2, 2, true},
    };
    TQCSummaryForm review(flags, {}, TQCSummaryForm::Purpose::Review);
    ASSERT_EQ(review.table()->rowCount(), 2);
    EXPECT_EQ(review.table()->item(1, 3)->text(), "Not Checked");
    QStringList labels;
    for (const QLabel* label : review.findChildren<QLabel*>()) labels << label->text();
    // The table holds both flags, but the text splits them: one outside its limit, one not
    // checked. Joining the labels with newlines lets the two sentences stand in one label or in
    // two neighbouring ones.
    EXPECT_TRUE(labels.join('\n').contains("1 value is outside its limit.\n1 value is not checked"))
        << labels.join('\n').toStdString();
}

// A row is one line high; Export CSV writes the rows `check --csv` writes,
// and Print puts them on paper, a page after another.
TEST(QcSummaryWindow, RowsOfOneLineExportAndPrint) {
    std::vector<QcFlag> flags;
    // Samples run from ZRT100 (i = 0) to ZRT159 (i = 59), enough to need a second page.
    for (int i = 0; i < 60; ++i)
        flags.push_back(
            {"Form II", "ZRT" + QString::number(100 + i), "toluene-d8", "125", "(77-121)", 2, i});
    TQCSummaryForm review(flags, {}, TQCSummaryForm::Purpose::Review);
    const int line = review.table()->fontMetrics().height();
    EXPECT_LE(review.table()->rowHeight(0), line + 8);

    TestFolder folder;
    ScriptedUi ui;
    ui.savePicks.push_back({true, folder.path("qc.csv")});
    ExportQcSummaryCsv(flags, ui);
    EXPECT_EQ(ui.saveRequests.back().fileName, "qc-summary.csv");
    QFile csv(folder.path("qc.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(csv.readAll()), QcFlagsCsv(flags));

    RecordingCanvas canvas;
    PageGrid grid;
    Page page(canvas, grid);
    ASSERT_TRUE(PrintQcSummary(page, flags, {}, ui));
    EXPECT_EQ(canvas.pageCount(), 2);
    int rows = 0;
    // Sixty texts beginning with ZRT over two pages mean that the page break neither drops nor
    // repeats a row.
    for (const auto& text : canvas.texts()) rows += text.text.startsWith("ZRT") ? 1 : 0;
    EXPECT_EQ(rows, 60);
}
