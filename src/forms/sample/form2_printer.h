#pragma once

#include <optional>
#include <vector>

#include "data/data_file_set.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form2_entries.h"
#include "forms/sample/monitoring_record.h"
#include "forms/sample/recovery_ranges.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"
#include "print/form_data.h"
#include "print/page_toolkit.h"
#include "print/print_target.h"

namespace kvr {

inline constexpr int kForm2CompoundsPerPage = 7;
inline constexpr int kForm2RowsPerPage = 30;

// One recovery as printed, with the range it was checked against.
struct Form2Cell {
    QString value;  // empty where the report lacks the compound or lists it twice
    QString flag;   // "*" outside its range
    std::optional<RecoveryRange> limit;
};

struct Form2SampleRow {
    int number;    // from 1
    int position;  // in the sample list
    QString sampleNo;
    std::vector<Form2Cell> cells;  // one per column
};

// A column: a compound that a report names, and its QC limits.
struct Form2Compound {
    QString name;
    std::optional<RecoveryRange> limit;
    QString rangeText;
};

struct Form2Table {
    std::vector<Form2Compound> compounds;
    std::vector<Form2SampleRow> rows;
    std::vector<NotChecked> notChecked;

    // Seven compounds a column page, at least one page.
    int columnPages() const;
    // Thirty samples a row page, at least one page.
    int rowPages() const;
};

// The rows of Form II. The columns are every compound the reports name, in
// the order of the first report that names it; each recovery stands in its
// own compound's column and is checked against that compound's range, both
// matched by name. A sample left out, a compound that a report lacks or
// lists twice and a compound without one range are listed as not checked.
Form2Table Form2Rows(const MonitoringRecords& built, const RecoveryRanges& ranges,
                     const QString& rangesFile);

// Prints the table under the header of the given sample.
bool PrintForm2(Page& page, const SampleRecord& header, const Form2Table& table, Ui& ui);

// The Form II command: the header check, the ranges dialog, the ranges file,
// the monitoring records, then the print. False when nothing was printed.
bool Form2Command(Form2Entries& entries, Form1HeaderEntries& header, const DataFileSet& files,
                  EntryDialog& dialog, PrintTarget& target, Ui& ui);

}  // namespace kvr
