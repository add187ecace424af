#pragma once

#include <QString>
#include <array>
#include <vector>

#include "data/data_file_set.h"
#include "data/sample_record.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/ui.h"

namespace kvr {

inline constexpr int kTicHelpContext = 420;

// The grid's entry rows when the dialog is first made: 30 rows with the heading.
constexpr int kTicStartRows = 29;

// The TIC dialog's values. StringGrid1 holds the entry rows: grid row r is
// StringGrid1[r - 1]; row 0 is the heading and is not kept here.
struct TicEntries {
    QString ZRTEdit;
    std::vector<std::array<QString, kTicColumnCount>> StringGrid1 =
        std::vector<std::array<QString, kTicColumnCount>>(kTicStartRows);
    int Row = 1;  // the selected cell, as grid row and column
    int Col = 0;

    // The sample the grid was last shown for: what is typed and cancelled
    // belongs to it and is shown again only for it.
    int gridSample = -1;
    QString gridSampleFile;
};

// When the dialog is shown for the sample at position in the sample list:
// the sample number, then its entries over the first rows. The rows below
// keep what was typed after a Cancel when the grid was shown for this same
// sample; for another sample they start empty.
void ShowTicForm(TicEntries& entries, const QString& sampleNumber, const SampleRecord& record,
                 int position);

// One more row at the bottom.
void AddRow(TicEntries& entries);
// Every row from the selected one on takes the cells of the row below; the last is emptied.
void DeleteRow(TicEntries& entries);

// OK. A row that has some but not all of CAS number, name, retention time and
// estimated concentration is asked about; No leaves everything as it was,
// with that row selected, and returns false. Otherwise the sample's TICs
// become the complete rows, trimmed, names in lower case (no list when there
// are none), and the grid is emptied.
bool OkButtonClick(TicEntries& entries, SampleRecord& record, Ui& ui);

// The data file set was cleared: the grid's rows belong to no sample any more.
void ClearTicGrid(TicEntries& entries);

// The sample "Enter TICs" opens the dialog for: the Form 1 header's current
// sample. nullptr, told, when there is none (a batch restored without a sample list).
SampleRecord* TicSample(const Form1HeaderEntries& header, DataFileSet& files, Ui& ui);

}  // namespace kvr
