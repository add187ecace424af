#pragma once

#include <QDateTime>
#include <vector>

#include "data/data_file_set.h"
#include "forms/analysis_window.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form4_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"
#include "print/print_target.h"

namespace kvr {

inline constexpr int kForm4RowsPerPage = 30;
inline constexpr int kForm4CommentLines = 2;

// One sample analysed with the lab blank, as printed.
struct Form4SampleRow {
    int number;  // its position in the sample list: the first after the blank is 1
    QString zrtSampleNo;
    QString labSampleId;
    QString labFileId;
    QString dateAnalyzed;  // as printed: empty when nothing was typed
    QString flag;          // "*" outside the 12 hours from the blank on, or not checked
    WindowCheck check;
};

struct Form4Table {
    AnalysisWindow window;  // from the blank's analysis on
    std::vector<Form4SampleRow> rows;

    // Thirty samples a page, at least one page.
    int pages() const;
};

// Every sample after the lab blank (position 0) against the blank's time.
Form4Table Form4Rows(const std::vector<SampleRecord>& samples, const QDateTime& blankTime);

// The comment as the page prints it: each of its lines broken after blanks
// at the width of the lines it is written on, 5.4 inches; the first two print.
QStringList Form4CommentLines(const Page& page, const QString& comment);

// Prints the table under the lab blank's header, the comment's first two lines below it.
bool PrintForm4(Page& page, const SampleRecord& blank, const Form4Table& table,
                const MBSHeaderEntries& comment, Ui& ui);

// The Form IV command: the lab blank and its analysis time, the header check
// (the chosen sample's position goes to headerIndex), the comment dialog,
// then the print; a comment longer than its two printed lines is printed
// so only when the analyst says Yes. False when nothing was printed.
bool Form4Command(MBSHeaderEntries& entries, int& headerIndex, Form1HeaderEntries& header,
                  const DataFileSet& files, EntryDialog& dialog, PrintTarget& target, Ui& ui);

}  // namespace kvr
