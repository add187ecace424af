/*
 * Gathers the runs of a form into one table, lists its flagged and unchecked values for the QC
 * summary, and turns table and summary into CSV text. FlaggedCells numbers its flags with the
 * caller's form index, which SortQcFlags later uses to order the flags of several forms. Both CSV
 * writers build their text from CsvRecord, whose quoting ParseCsv undoes. Nothing is kept between
 * calls.
 */
#include "print/form_data.h"

#include <algorithm>

#include "platform/whole_file.h"

namespace kvr {

void FormData::append(const FormData& more) {
    // The first run with columns sets the form name and the layout; later runs add rows without a
    // comparison of columns, so their cells must come in the same order.
    if (columns.empty()) {
        form = more.form;
        columns = more.columns;
    }
    rows.insert(rows.end(), more.rows.begin(), more.rows.end());
    notChecked.insert(notChecked.end(), more.notChecked.begin(), more.notChecked.end());
}

bool FormData::valuesMissing() const {
    return std::any_of(notChecked.begin(), notChecked.end(),
                       [](const NotChecked& gap) { return gap.valueMissing; });
}

std::vector<QcFlag> FlaggedCells(const FormData& data, int formIndex) {
    std::vector<QcFlag> flags;
    for (const DataRow& row : data.rows) {
        // Stops at the shorter of the two, since a row may hold fewer or more cells than there are
        // columns.
        for (size_t c = 0; c < row.cells.size() && c < data.columns.size(); ++c) {
            const DataCell& cell = row.cells[c];
            if (cell.flag.trimmed().isEmpty()) continue;
            // The row's own item wins over the column name.
            const QString item = row.item.isEmpty() ? data.columns[c].name : row.item;
            flags.push_back(
                {data.form, row.sample, item, cell.value, cell.limit, formIndex, row.position});
        }
    }
    for (const NotChecked& gap : data.notChecked)
        flags.push_back({data.form, gap.sample, gap.item, kNotChecked, gap.reason, formIndex,
                         gap.position, true});
    return flags;
}

QString DescribeNotChecked(const NotChecked& gap) {
    QString what = gap.item;
    // With no item the sample stands alone: "ZRT102: reason", without " of ".
    if (!gap.sample.isEmpty()) what += (what.isEmpty() ? "" : " of ") + gap.sample;
    return what.isEmpty() ? gap.reason : what + ": " + gap.reason;
}

void SortQcFlags(std::vector<QcFlag>& flags) {
    // Stable, so flags of one form and position keep the order FlaggedCells gave them; position -1
    // comes before the samples.
    std::stable_sort(flags.begin(), flags.end(), [](const QcFlag& a, const QcFlag& b) {
        if (a.formIndex != b.formIndex) return a.formIndex < b.formIndex;
        return a.position < b.position;
    });
}

QString CsvRecord(const QStringList& fields) {
    QStringList written;
    for (const QString& field : fields) {
        const bool quote = field.contains(',') || field.contains('"') || field.contains('\n') ||
                           field.contains('\r');
        if (!quote) {
            written << field;
            continue;
        }
        QString doubled = field;
        doubled.replace('"', "\"\"");
        written << '"' + doubled + '"';
    }
    return written.join(',') + "\r\n";
}

std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Must be tested before the closing quote: "a""b" reads as a"b, and the second quote
            // of the pair is skipped.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record << field;
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text.at(i + 1) == '\n') {
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Keeps a last record that lacks its CRLF; after a final CRLF both are empty and no extra
    // record appears.
    if (!field.isEmpty() || !record.isEmpty()) records.push_back(record << field);
    return records;
}

QString FormDataCsv(const FormData& data) {
    QStringList header;
    for (const DataColumn& column : data.columns) {
        header << column.name;
        if (column.checked) header << column.name + " Flag" << column.name + " Limit";
    }
    QString csv = CsvRecord(header);
    for (const DataRow& row : data.rows) {
        QStringList fields;
        for (size_t c = 0; c < data.columns.size(); ++c) {
            // A short row is filled with empty cells so that its fields stay under their headers.
            const DataCell cell = c < row.cells.size() ? row.cells[c] : DataCell{};
            fields << cell.value;
            if (data.columns[c].checked) fields << cell.flag << cell.limit;
        }
        csv += CsvRecord(fields);
    }
    return csv;
}

QString QcFlagsCsv(const std::vector<QcFlag>& flags) {
    QString csv = CsvRecord({"Form", "Sample", "Item", "Value", "Limit"});
    for (const QcFlag& flag : flags)
        csv += CsvRecord({flag.form, flag.sample, flag.item, flag.value, flag.limit});
    return csv;
}

bool WriteTextFile(const QString& path, const QString& text, QString& error) {
    return WriteWholeFile(path, text.toUtf8(), error);
}

}  // namespace kvr
