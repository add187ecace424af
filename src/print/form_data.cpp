/*
 * Joins the parts of a form's data, gathers flagged cells and unchecked items into one list, and
 * converts between rows and CSV text. Parts arrive one at a time, and the first one with columns
 * fixes the form and column layout. Later parts are matched to that layout by position alone, so
 * their cells must come in the same order. The flag collector and the CSV writer both hold what
 * was added until a take hands it out, while the layout stays for parts still to come.
 */
#include "print/form_data.h"

#include <algorithm>
#include <iterator>

#include "platform/whole_file.h"

namespace kvr {

void FormData::append(const FormData& more) {
    if (columns.empty()) {
        form = more.form;
        columns = more.columns;
    }
    rows.insert(rows.end(), more.rows.begin(), more.rows.end());
    notChecked.insert(notChecked.end(), more.notChecked.begin(), more.notChecked.end());
}

// Rows and gaps are moved element by element, so the source keeps its counts but its elements are
// spent. Its form and columns are taken only when this one has no columns yet.
void FormData::append(FormData&& more) {
    if (columns.empty()) {
        form = std::move(more.form);
        columns = std::move(more.columns);
    }
    rows.insert(rows.end(), std::make_move_iterator(more.rows.begin()),
                std::make_move_iterator(more.rows.end()));
    notChecked.insert(notChecked.end(), std::make_move_iterator(more.notChecked.begin()),
                      std::make_move_iterator(more.notChecked.end()));
}

bool FormData::valuesMissing() const {
    return std::any_of(notChecked.begin(), notChecked.end(),
                       [](const NotChecked& gap) { return gap.valueMissing; });
}

std::vector<QcFlag> FlaggedCells(const FormData& data, int formIndex) {
    QcFlagCollector flags(formIndex);
    flags.add(data);
    return flags.take();
}

void QcFlagCollector::add(const FormData& part) {
    if (columns_.empty()) {
        form_ = part.form;
        columns_ = part.columns;
    }
    for (const DataRow& row : part.rows) {
        // Cells beyond the known columns are passed over, since they have no column to name them.
        for (size_t c = 0; c < row.cells.size() && c < columns_.size(); ++c) {
            const DataCell& cell = row.cells[c];
            // A flag of blanks alone counts as no flag.
            if (cell.flag.trimmed().isEmpty()) continue;
            // An item named by the row wins over the column's name.
            const QString& item = row.item.isEmpty() ? columns_[c].name : row.item;
            cells_.push_back(
                {form_, row.sample, item, cell.value, cell.limit, formIndex_, row.position});
        }
    }
    // Gaps are kept apart from the cells so that take() can put them after every flagged cell,
    // whichever part they came from.
    for (const NotChecked& gap : part.notChecked)
        gaps_.push_back(
            {form_, gap.sample, gap.item, kNotChecked, gap.reason, formIndex_, gap.position, true});
}

std::vector<QcFlag> QcFlagCollector::take() {
    std::vector<QcFlag> flags = std::move(cells_);
    flags.insert(flags.end(), std::make_move_iterator(gaps_.begin()),
                 std::make_move_iterator(gaps_.end()));
    // A moved-from vector has no promised contents, and the gaps are still there as spent
    // elements; both are emptied so that the next add() starts afresh.
    cells_.clear();
    gaps_.clear();
    return flags;
}

// Item "Lead", sample "S1" and reason "no limit" give "Lead of S1: no limit"; without the item it
// is "S1: no limit", and with neither just the reason.
QString DescribeNotChecked(const NotChecked& gap) {
    QString what = gap.item;
    if (!gap.sample.isEmpty()) what += (what.isEmpty() ? "" : " of ") + gap.sample;
    return what.isEmpty() ? gap.reason : what + ": " + gap.reason;
}

void SortQcFlags(std::vector<QcFlag>& flags) {
    // Stable, so flags of equal form index and position keep their order: a row's cells by column,
    // then the gaps as take() left them.
    std::stable_sort(flags.begin(), flags.end(), [](const QcFlag& a, const QcFlag& b) {
        if (a.formIndex != b.formIndex) return a.formIndex < b.formIndex;
        return a.position < b.position;
    });
}

namespace {

bool needsQuotes(QStringView field) {
    for (const QChar c : field) {
        // Of the four, ',' comes last: most characters are past it.
        const char16_t u = c.unicode();
        if (u <= u',' && (u == u',' || u == u'"' || u == u'\n' || u == u'\r')) return true;
    }
    return false;
}

// The text is gathered in a std::u16string, whose appends are inline: a
// batch's CSV is millions of short fields.
void appendCsvField(std::u16string& out, QStringView field) {
    if (!needsQuotes(field)) {
        out.append(field.utf16(), size_t(field.size()));
        return;
    }
    // Quotes inside are doubled: a"b is written as "a""b".
    out += u'"';
    for (const QChar c : field) {
        if (c == u'"') out += u'"';
        out += c.unicode();
    }
    out += u'"';
}

void appendCsvRecord(std::u16string& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out += u',';
        appendCsvField(out, fields[i]);
    }
    out += u"\r\n";
}

}  // namespace

QString CsvRecord(const QStringList& fields) {
    std::u16string record;
    appendCsvRecord(record, fields);
    return QString::fromUtf16(record.data(), qsizetype(record.size()));
}

// Only CR LF outside quotes ends a record; a lone CR or LF stays in the field. The line
// a,"b,""c""" gives the two fields a and b,"c".
std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote is tested before the closing one, or the first of the pair would
            // end the quoted part.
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
    // Keeps a last record that has no line end; text ending in CR LF adds no extra record.
    if (!field.isEmpty() || !record.isEmpty()) records.push_back(record << field);
    return records;
}

QString FormDataCsv(const FormData& data) {
    FormDataCsvWriter csv;
    csv.add(data);
    return csv.text();
}

void FormDataCsvWriter::add(const FormData& part) {
    if (columns_.empty()) columns_ = part.columns;
    // About as long as the last part's.
    std::u16string records;
    // A quarter is added as slack: after a part of 4000 characters, 5000 are reserved.
    records.reserve(size_t(lastSize_ + lastSize_ / 4));
    for (const DataRow& row : part.rows) {
        for (size_t c = 0; c < columns_.size(); ++c) {
            if (c > 0) records += u',';
            // A short row is filled with empty fields to keep the columns aligned. A checked
            // column takes three fields (value, flag, limit), so with A unchecked and B checked, a
            // row holding only x becomes x,,, with four fields.
            if (c >= row.cells.size()) {
                if (columns_[c].checked) records += u",,";
                continue;
            }
            const DataCell& cell = row.cells[c];
            appendCsvField(records, cell.value);
            if (!columns_[c].checked) continue;
            records += u',';
            appendCsvField(records, cell.flag);
            records += u',';
            appendCsvField(records, cell.limit);
        }
        records += u"\r\n";
    }
    // The size is read before the move, which leaves the string's length unspecified.
    lastSize_ = qsizetype(records.size());
    parts_.push_back(std::move(records));
}

QString FormDataCsvWriter::header() const {
    QStringList header;
    for (const DataColumn& column : columns_) {
        header << column.name;
        // The order of these fields must match the one add() writes.
        if (column.checked) header << column.name + " Flag" << column.name + " Limit";
    }
    return CsvRecord(header);
}

void FormDataCsvWriter::appendParts(QString& csv) const {
    // The full length is summed first so that the text is allocated once.
    qsizetype size = csv.size();
    for (const std::u16string& records : parts_) size += qsizetype(records.size());
    csv.reserve(size);
    for (const std::u16string& records : parts_)
        csv.append(reinterpret_cast<const QChar*>(records.data()), qsizetype(records.size()));
}

// The header goes out with the first take only, so successive pieces join into one CSV. It is
// built from the columns known then, so a part with columns has to be added before.
QString FormDataCsvWriter::take() {
    QString csv = headerTaken_ ? QString() : header();
    headerTaken_ = true;
    appendParts(csv);
    parts_.clear();
    return csv;
}

// Shares the header mark with take(). Parts can be encoded separately because each record ends in
// CR LF, so no surrogate pair is split between two of them.
QByteArray FormDataCsvWriter::takeUtf8() {
    QByteArray bytes = headerTaken_ ? QByteArray() : header().toUtf8();
    headerTaken_ = true;
    for (const std::u16string& records : parts_)
        bytes += QStringView(records.data(), qsizetype(records.size())).toUtf8();
    parts_.clear();
    return bytes;
}

// Leaves the parts in place and always starts with the header, but holds only rows not yet taken.
QString FormDataCsvWriter::text() const {
    QString csv = header();
    appendParts(csv);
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
