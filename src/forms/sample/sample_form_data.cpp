#include "forms/sample/sample_form_data.h"

#include "platform/paths.h"

namespace kvr {

namespace {

// A value of rows given to keep is moved into the table, one of rows only lent is copied.
QString&& handed(QString& value) {
    return std::move(value);
}
const QString& handed(const QString& value) {
    return value;
}

// Rows deduces to a const or a non-const vector, and auto& row takes on the same constness, which
// picks the overload of handed.
template <typename Rows>
FormData form1Data(const SampleRecord& record, int position, Rows& rows) {
    FormData data{"Form I", {}, {}, {}};
    for (const char* name : {"Sample No.", "CAS NO.", "COMPOUND", "CONCENTRATION", "Q"})
        data.addColumn(name);
    const QString sample = record.field(zrtSampleNo);
    data.rows.reserve(rows.size());
    for (auto& row : rows) {
        DataRow& out = data.rows.emplace_back();
        out.sample = sample;
        out.position = position;
        // A compound line without its name prints as the report has it, and is named.
        if (QStringView(row.compoundName).trimmed().isEmpty())
            data.notChecked.push_back(
                {sample, position, row.casNumber,
                 "a compound line without a name in " + NamePart(record.fileName)});
        out.cells.reserve(5);
        // From here on the row's texts may be moved away, so the name check above has to read
        // compoundName and casNumber first.
        out.cells.emplace_back(sample);
        out.cells.emplace_back(handed(row.casNumber));
        out.cells.emplace_back(handed(row.compoundName));
        out.cells.emplace_back(handed(row.concentration));
        out.cells.emplace_back(handed(row.qualifier));
    }
    return data;
}

}  // namespace

FormData Form1Data(const SampleRecord& record, int position, const std::vector<CompoundRow>& rows) {
    return form1Data(record, position, rows);
}

FormData Form1Data(const SampleRecord& record, int position, std::vector<CompoundRow>&& rows) {
    // A named parameter is an lvalue, so Rows deduces to a non-const vector and the cells take the
    // texts out of the caller's rows.
    return form1Data(record, position, rows);
}

FormData Form1TicData(const SampleRecord& record, int position, const TicRows& rows) {
    FormData data{"Form I-TIC", {}, {}, {}};
    for (const char* name : {"Sample No.", "No.", "CAS NO.", "COMPOUND", "RT", "EST. CONC.", "Q"})
        data.addColumn(name);
    const QString sample = record.field(zrtSampleNo);
    for (const TicRow& row : rows.rows) {
        const TicEntry& e = row.entry;
        // The second cell is the number the row carries, not a count of this loop; the same number
        // identifies the row in notChecked.
        data.rows.push_back({sample,
                             position,
                             {},
                             {{sample},
                              {QString::number(row.number)},
                              {e.casNumber()},
                              {e.compoundName()},
                              {e.retentionTime()},
                              {e.estimatedConc()},
                              {e.qualifier()}}});
        // A TIC entry without its name (a batch line of other fields) is named by its row.
        if (e.compoundName().trimmed().isEmpty())
            data.notChecked.push_back(
                {sample, position, QString::number(row.number), "a TIC entry without a name"});
    }
    return data;
}

FormData Form2Data(const Form2Table& table) {
    // What was not checked comes ready with the table; nothing is added to it here.
    FormData data{"Form II", {}, {}, table.notChecked};
    data.addColumn("No.");
    data.addColumn("Sample No.");
    for (const Form2Compound& compound : table.compounds) data.addColumn(compound.name, true);
    for (const Form2SampleRow& row : table.rows) {
        DataRow out{
            row.sampleNo, row.position, {}, {{QString::number(row.number)}, {row.sampleNo}}};
        // Stops at the shorter list: with 5 compounds and a row of 3 cells, the row gets 2 + 3 = 5
        // cells under 7 headings.
        for (size_t k = 0; k < table.compounds.size() && k < row.cells.size(); ++k) {
            const Form2Cell& cell = row.cells[k];
            out.cells.push_back(
                {cell.value, cell.flag, cell.limit ? table.compounds[k].rangeText : ""});
        }
        data.rows.push_back(out);
    }
    return data;
}

FormData Form4Data(const Form4Table& table) {
    FormData data{"Form IV", {}, {}, {}};
    for (const char* name : {"No.", "Sample No.", "Lab Sample ID", "Lab File ID"})
        data.addColumn(name);
    data.addColumn("Time Analyzed", true);
    const QString window = table.window.text();
    // Both limit texts depend only on the table's window, so they are made once and shared by the
    // rows.
    const QString notChecked = WindowLimit(WindowCheck::NotChecked, table.window);
    for (const Form4SampleRow& row : table.rows)
        data.rows.push_back({row.zrtSampleNo,
                             row.number,
                             {},
                             {{QString::number(row.number)},
                              {row.zrtSampleNo},
                              {row.labSampleId},
                              {row.labFileId},
                              {row.dateAnalyzed, row.flag,
                               row.check == WindowCheck::NotChecked ? notChecked : window}}});
    return data;
}

}  // namespace kvr
