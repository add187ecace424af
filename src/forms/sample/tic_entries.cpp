/*
 * Holds the rules of the compound grid without any widget, working on a TicEntries and the sample
 * record. Showing copies the record's list over the top rows, the row functions change the entries
 * alone, and OK checks the rows before it replaces the list. Row counts from 1 because of the
 * heading, so vector index i is always grid row i + 1.
 */
#include "forms/sample/tic_entries.h"

#include <algorithm>

namespace kvr {

namespace {

using GridRow = std::array<QString, kTicColumnCount>;

// CAS number, name, retention time and estimated concentration; the qualifier may stay empty.
constexpr int kRequiredColumns = 4;

void emptyCells(TicEntries& entries) {
    for (GridRow& row : entries.StringGrid1) row.fill(QString());
}

// Both must match, since the same position can hold a different file once the sample list changes.
bool shownForSameSample(const TicEntries& entries, const SampleRecord& record, int position) {
    return entries.gridSample == position && entries.gridSampleFile == record.fileName;
}

// The first empty required cell of a row, or -1 when the row is complete.
int firstMissing(const GridRow& row) {
    // A cell of blanks counts as empty. The index returned is also the grid column that OK
    // selects.
    for (int column = 0; column < kRequiredColumns; ++column)
        if (row[column].trimmed().isEmpty()) return column;
    return -1;
}

// Looks at the qualifier too, so a row with nothing but a qualifier is asked about, not skipped.
bool blankRow(const GridRow& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

TicEntry storedEntry(const GridRow& row) {
    TicEntry entry;
    for (int column = 0; column < kTicColumnCount; ++column)
        entry.cells[column] = row[column].trimmed();
    entry.cells[1] = entry.cells[1].toLower();
    return entry;
}

}  // namespace

void ShowTicForm(TicEntries& entries, const QString& sampleNumber, const SampleRecord& record,
                 int position) {
    entries.ZRTEdit = sampleNumber;
    // Has to run before the next two lines, which overwrite the sample it compares with.
    if (!shownForSameSample(entries, record, position)) emptyCells(entries);
    entries.gridSample = position;
    entries.gridSampleFile = record.fileName;
    if (record.ticList) {
        const std::vector<TicEntry>& list = *record.ticList;
        // The grid only grows: 35 stored compounds turn 29 rows into 35, while 3 leave the 26 rows
        // below as they are.
        if (entries.StringGrid1.size() < list.size()) entries.StringGrid1.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) entries.StringGrid1[i] = list[i].cells;
    }
    entries.Row = 1;
    entries.Col = 0;
}

void AddRow(TicEntries& entries) {
    entries.StringGrid1.emplace_back();
}

void DeleteRow(TicEntries& entries) {
    auto& rows = entries.StringGrid1;
    // A Row below 1 is taken as the first row.
    const size_t selected = size_t(std::max(entries.Row, 1) - 1);
    if (selected >= rows.size()) return;
    // With rows A, B, C and Row 2, C moves up and the last row is cleared, giving A, C and an
    // empty row. The number of rows stays the same.
    std::move(rows.begin() + qsizetype(selected) + 1, rows.end(),
              rows.begin() + qsizetype(selected));
    rows.back().fill(QString());
}

bool OkButtonClick(TicEntries& entries, SampleRecord& record, Ui& ui) {
    // Rows are collected apart from the record, so a No at a later row leaves the stored list
    // untouched.
    std::vector<TicEntry> kept;
    for (size_t i = 0; i < entries.StringGrid1.size(); ++i) {
        const GridRow& row = entries.StringGrid1[i];
        const int missing = firstMissing(row);
        if (missing < 0) {
            kept.push_back(storedEntry(row));
            continue;
        }
        if (blankRow(row)) continue;
        const int gridRow = int(i) + 1;
        if (!ui.askYesNo("Incomplete TIC",
                         QString("Row %1 is incomplete and will not be kept.").arg(gridRow),
                         MessageIcon::Warning)) {
            entries.Row = gridRow;
            entries.Col = missing;
            return false;
        }
    }
    // Resetting first makes "no compounds" an absent list, not an empty one.
    record.ticList.reset();
    if (!kept.empty()) record.ticList = std::move(kept);
    emptyCells(entries);
    entries.Row = 1;
    entries.Col = 0;
    return true;
}

void ClearTicGrid(TicEntries& entries) {
    entries = TicEntries();
}

SampleRecord* TicSample(const Form1HeaderEntries& header, DataFileSet& files, Ui& ui) {
    if (SampleRecord* record = CurrentSample(header, files)) return record;
    ui.showMessage("No Sample List",
                   "The batch holds no sample list yet.\nPress OK in Data Files|Load Files "
                   "to build it\nfrom the reports it names.",
                   MessageIcon::None);
    return nullptr;
}

}  // namespace kvr
