/*
 * Checks the path of TIC rows from a sample's record to the grid and back: ShowTicForm fills the
 * grid from ticList, the tests type into it, and OkButtonClick stores the complete rows in the
 * record. A ScriptedUi gives the answers and keeps the questions and messages, so results are read
 * from the grid, the record and the ui. Grid rows are indexed from 0 while Row counts from 1. Rows
 * left in the grid belong to the sample last shown, so showing and OK must name the same one.
 */
#include "forms/sample/tic_entries.h"

#include <gtest/gtest.h>

#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "shell/app_state.h"

using namespace kvr;

namespace {

using GridRow = std::array<QString, kTicColumnCount>;

// The cells stand in the grid's column order, so an entry compares directly with a grid row. The
// last one defaults to a null QString, which Qt holds equal to "".
TicEntry tic(const QString& cas, const QString& name, const QString& rt, const QString& conc,
             const QString& q = {}) {
    return TicEntry{{cas, name, rt, conc, q}};
}

// An empty vector leaves ticList unset, the same state OK leaves when it keeps no row.
SampleRecord sampleWith(const QString& file, std::vector<TicEntry> tics) {
    SampleRecord record;
    record.fileName = file;
    if (!tics.empty()) record.ticList = std::move(tics);
    return record;
}

// Numbers start at 1, so "CAS35" is at index 34. The first four cells are filled, which makes each
// entry complete.
std::vector<TicEntry> numberedTics(int count) {
    std::vector<TicEntry> tics;
    for (int i = 1; i <= count; ++i)
        tics.push_back(tic("CAS" + QString::number(i), "name " + QString::number(i), "1.0", "2"));
    return tics;
}

}  // namespace

TEST(TicEntries, ShowWritesTheEntriesAndGrowsTheGridToHoldThemAll) {
    TicEntries entries;
    EXPECT_EQ(entries.StringGrid1.size(), 29u);
    // A selection left over from before, to show that ShowTicForm moves it back to the first row.
    entries.Row = 7;
    const SampleRecord record = sampleWith("/data/zrt101.prn", numberedTics(35));

    ShowTicForm(entries, "ZRT101", record, 1);
    EXPECT_EQ(entries.ZRTEdit, "ZRT101");
    ASSERT_EQ(entries.StringGrid1.size(), 35u);
    EXPECT_EQ(entries.StringGrid1[0], (*record.ticList)[0].cells);
    EXPECT_EQ(entries.StringGrid1[34], (*record.ticList)[34].cells);
    EXPECT_EQ(entries.Row, 1);
    EXPECT_EQ(entries.Col, 0);
}

// Rows typed and cancelled stay for the sample they were typed for only: an
// OK for another sample must not store them there.
TEST(TicEntries, RowsKeptAfterCancelComeBackOnlyForTheSameSample) {
    SampleRecord a = sampleWith("/data/a.prn", {tic("110-54-3", "hexane", "3.41", "12", "J")});
    SampleRecord b = sampleWith("/data/b.prn", {tic("544-76-3", "hexadecane", "14.87", "8.4")});
    TicEntries entries;
    ShowTicForm(entries, "A", a, 1);
    // One edit changes a stored entry, the other adds a row below the list. Only the second
    // outlives the cancel: showing the sample again reloads row 0, so "99" gives way to "12".
    entries.StringGrid1[0][3] = "99";  // an entry edited
    entries.StringGrid1[1] = {"287-92-3", "cyclopentane", "5.87", "4.1", ""};
    // Cancel: nothing stored.

    ShowTicForm(entries, "A", a, 1);
    EXPECT_EQ(entries.StringGrid1[0], (*a.ticList)[0].cells);
    EXPECT_EQ(entries.StringGrid1[1][1], "cyclopentane");

    ShowTicForm(entries, "B", b, 2);
    EXPECT_EQ(entries.StringGrid1[0], (*b.ticList)[0].cells);
    // B has one entry, so index 1 would still hold cyclopentane if the change of sample did not
    // blank it, and OK would then store it in B.
    EXPECT_EQ(entries.StringGrid1[1], GridRow());
    ScriptedUi ui;
    ASSERT_TRUE(OkButtonClick(entries, b, ui));
    EXPECT_EQ(b.ticList->size(), 1u);

    // The same position after the list was rebuilt is another sample.
    ShowTicForm(entries, "A", a, 1);
    entries.StringGrid1[1][0] = "typed";
    const SampleRecord other = sampleWith("/data/c.prn", {});
    // Position 1 again, as for A, but with another file: the position alone must not bring "typed"
    // back.
    ShowTicForm(entries, "C", other, 1);
    EXPECT_EQ(entries.StringGrid1[1], GridRow());
}

TEST(TicEntries, OkStoresCompleteRowsTrimmedWithTheNameInLowerCase) {
    struct Case {
        const char* name;
        std::vector<GridRow> rows;
        std::deque<bool> answers;
        bool closes;
        // nullopt stands for no list, which is not the same as an empty one. When OK does not
        // close, this is the list the record had before.
        std::optional<std::vector<TicEntry>> stored;  // when closed
        std::vector<QString> questions;
        // After No, the selection goes to the first empty cell of the refused row: row 3 lacks its
        // name, so Row is 3 and Col is 1.
        int row = 1, col = 0;  // selected after OK
    };
    // The record starts with a list, so that replacing it, removing it and leaving it alone can be
    // told apart.
    const std::vector<TicEntry> before = {tic("1", "old", "1", "1")};
    // A row is complete when its first four cells are filled; the fifth may be empty. Blank rows
    // are skipped without a question and leave no gap: grid rows 1 and 3 of the first case become
    // entries 0 and 1.
    const Case cases[] = {
        {"complete rows, trimmed",
         {{" 78-78-4 ", " Hexane, 2-Methyl- ", "3.12 ", " 6.2", " JN "},
          {},
          {"287-92-3", "Cyclopentane", "5.87", "4.1", ""}},
         {},
         true,
         std::vector<TicEntry>{tic("78-78-4", "hexane, 2-methyl-", "3.12", "6.2", "JN"),
                               tic("287-92-3", "cyclopentane", "5.87", "4.1")},
         {}},
        {"only empty rows: no list at all",
         {{}, {" ", "", "\t", "", " "}},
         {},
         true,
         std::nullopt,
         {}},
        {"an incomplete row dropped on Yes",
         {{"78-78-4", "butane", "3.12", "6.2", ""},
          {"96-37-7", "methylcyclopentane", "8.44", "", "J"}},
         {true},
         true,
         std::vector<TicEntry>{tic("78-78-4", "butane", "3.12", "6.2")},
         {"Row 2 is incomplete and will not be kept."}},
        {"a qualifier alone is asked about too",
         {{"", "", "", "", "J"}},
         {true},
         true,
         std::nullopt,
         {"Row 1 is incomplete and will not be kept."}},
        {"No goes back to the row, nothing changed",
         {{"78-78-4", "butane", "3.12", "6.2", ""}, {}, {"96-37-7", "", "8.44", "2.7", ""}},
         {false},
         false,
         before,
         {"Row 3 is incomplete and will not be kept."},
         3,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TicEntries entries;
        for (size_t i = 0; i < c.rows.size(); ++i) entries.StringGrid1[i] = c.rows[i];
        // Copied before OK, which blanks the grid when it closes.
        const TicEntries typed = entries;
        SampleRecord record = sampleWith("/data/a.prn", before);
        ScriptedUi ui;
        ui.answers = c.answers;

        EXPECT_EQ(OkButtonClick(entries, record, ui), c.closes);
        EXPECT_EQ(record.ticList, c.stored);
        // The counts must agree before the loop below indexes the questions.
        ASSERT_EQ(ui.questions.size(), c.questions.size());
        for (size_t i = 0; i < c.questions.size(); ++i)
            EXPECT_EQ(ui.questions[i].text, c.questions[i]);
        EXPECT_EQ(entries.Row, c.row);
        EXPECT_EQ(entries.Col, c.col);
        EXPECT_EQ(entries.StringGrid1.size(), 29u);
        if (c.closes) {
            for (const GridRow& row : entries.StringGrid1) EXPECT_EQ(row, GridRow());
        } else {
            EXPECT_EQ(entries.StringGrid1, typed.StringGrid1);
        }
    }
}

TEST(TicEntries, AddAndDeleteRow) {
    TicEntries entries;
    entries.StringGrid1.resize(3);
    for (int i = 0; i < 3; ++i) entries.StringGrid1[size_t(i)][0] = QString::number(i + 1);
    // Row 2 is index 1. The row below moves up and a blank one fills the end, so the size stays 3.
    entries.Row = 2;
    DeleteRow(entries);
    ASSERT_EQ(entries.StringGrid1.size(), 3u);
    EXPECT_EQ(entries.StringGrid1[0][0], "1");
    EXPECT_EQ(entries.StringGrid1[1][0], "3");
    EXPECT_EQ(entries.StringGrid1[2], GridRow());
    entries.Row = 3;
    DeleteRow(entries);
    EXPECT_EQ(entries.StringGrid1[1][0], "3");
    AddRow(entries);
    EXPECT_EQ(entries.StringGrid1.size(), 4u);
}

TEST(TicEntries, ClearingTheDataFileSetEmptiesTheGrid) {
    AppState state("/app/");
    // Forty entries grow the grid past its usual 29 rows, so the reset has to restore the size as
    // well as the cells.
    const SampleRecord record = sampleWith("/data/a.prn", numberedTics(40));
    ShowTicForm(state.entries.of<TicEntries>(), "A", record, 0);
    state.resetEntries();
    EXPECT_EQ(state.entries.of<TicEntries>().StringGrid1.size(), 29u);
    for (const GridRow& row : state.entries.of<TicEntries>().StringGrid1) EXPECT_EQ(row, GridRow());
    // Position 0 is a real sample, so -1 marks a grid that belongs to none.
    EXPECT_EQ(state.entries.of<TicEntries>().gridSample, -1);
}

TEST(TicEntries, EnteringTicsNeedsASample) {
    DataFileSet files;
    Form1HeaderEntries header;
    ScriptedUi ui;
    EXPECT_EQ(TicSample(header, files, ui), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "No Sample List");
    files.sampleList = {sampleWith("/data/a.prn", {}), sampleWith("/data/b.prn", {})};
    header.currentSample = 1;
    // The addresses are compared: the result points into the list itself, so rows stored through
    // it reach the data file set. It holds only until the list is replaced.
    EXPECT_EQ(TicSample(header, files, ui), &(*files.sampleList)[1]);
}
