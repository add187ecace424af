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
#include "print/page_toolkit.h"
#include "print/print_target.h"

namespace kvr {

inline constexpr int kForm2CompoundsPerPage = 7;
inline constexpr int kForm2RowsPerPage = 30;

// One recovery as printed, with the range it was checked against.
struct Form2Cell {
    QString value;
    QString flag;  // "*" outside its range
    std::optional<RecoveryRange> limit;
};

struct Form2SampleRow {
    int number;  // from 1
    QString sampleNo;
    std::vector<Form2Cell> cells;  // compound k of this sample in cell k
};

// A column: the compound named by the first record, and its QC limits.
struct Form2Compound {
    QString name;
    std::optional<RecoveryRange> limit;
    QString rangeText;
};

struct Form2Table {
    std::vector<Form2Compound> compounds;
    std::vector<Form2SampleRow> rows;

    // Seven compounds a column page, at least one page.
    int columnPages() const;
    // Thirty samples a row page, at least one page.
    int rowPages() const;
};

// The rows of Form II: each recovery against the range of its column's compound.
Form2Table Form2Rows(const std::vector<MonitoringRecord>& records, const RecoveryRanges& ranges);

// Prints the table under the header of the given sample.
bool PrintForm2(Page& page, const SampleRecord& header, const Form2Table& table, Ui& ui);

// The Form II command: the header check, the ranges dialog, the ranges file,
// the monitoring records, then the print. False when nothing was printed.
bool Form2Command(Form2Entries& entries, Form1HeaderEntries& header, const DataFileSet& files,
                  EntryDialog& dialog, PrintTarget& target, Ui& ui);

}  // namespace kvr
