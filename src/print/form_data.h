#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace kvr {

// One printed value, the flag the form prints beside it and the limit it
// was checked against.
struct DataCell {
    DataCell() = default;
    DataCell(QString value, QString flag = {}, QString limit = {})
        : value(std::move(value)), flag(std::move(flag)), limit(std::move(limit)) {}

    QString value;
    QString flag;   // as printed: "*", or empty
    QString limit;  // as the check saw it ("88 - 110"); empty when nothing was checked
};

struct DataColumn {
    QString name;
    bool checked = false;  // its cells are checked against a limit
};

struct DataRow {
    QString sample;               // the sample the row belongs to; empty for rows of no sample
    int position = -1;            // the sample's place in the sample list; -1 for rows of no sample
    QString item;                 // what the row measures when its columns do not say (an ion)
    std::vector<DataCell> cells;  // one per column
};

// A value the form could not check, and why: a compound that one source
// lacks or lists twice, a sample whose values could not be read, a compound
// without a limit.
struct NotChecked {
    QString sample;     // empty for a value of no sample
    int position = -1;  // the sample's place in the sample list
    QString item;       // the compound or internal standard; empty for the whole sample
    QString reason;     // "not in zrt102.prn"
    // The form lacks the value itself (an empty cell, a sample left out);
    // false when it is printed but there is no limit to check it against.
    bool valueMissing = true;
};

// A form's table as printed: its columns and rows with their flags and limits.
struct FormData {
    QString form;  // "Form II"
    std::vector<DataColumn> columns;
    std::vector<DataRow> rows;
    std::vector<NotChecked> notChecked;

    void addColumn(const QString& name, bool checked = false) {
        columns.push_back({name, checked});
    }
    // The rows of another run of the same form (the next sample's Form I).
    void append(const FormData& more);
    void append(FormData&& more);
    // Whether a value or a sample is missing from the form as printed.
    bool valuesMissing() const;
};

// One flagged value, as the QC summary lists it.
struct QcFlag {
    QString form;
    QString sample;
    QString item;  // compound, ion, internal standard or the analysis time
    QString value;
    QString limit;
    int formIndex = 0;  // orders the summary: the form's place in the package
    int position = -1;
    bool notChecked = false;  // value reads "Not Checked" and limit the reason
};

inline constexpr char kNotChecked[] = "Not Checked";

// Every flagged cell of a form's table, then every value it could not check.
std::vector<QcFlag> FlaggedCells(const FormData& data, int formIndex);

// The flags of a table given in parts, one run after another (each sample's
// Form I), as FlaggedCells gives them for the parts appended into one table,
// without holding the parts' rows.
class QcFlagCollector {
  public:
    explicit QcFlagCollector(int formIndex) : formIndex_(formIndex) {}
    void add(const FormData& part);
    // The flagged cells, then the values not checked.
    std::vector<QcFlag> take();

  private:
    int formIndex_;
    QString form_;  // the form and columns as append takes them: the first part's with columns
    std::vector<DataColumn> columns_;
    std::vector<QcFlag> cells_;
    std::vector<QcFlag> gaps_;
};

// "vinyl chloride-d3 of ZRT102: not in zrt102.prn"
QString DescribeNotChecked(const NotChecked& gap);

// Sorted by form, then by the sample's place in the sample list.
void SortQcFlags(std::vector<QcFlag>& flags);

// One CSV record (RFC 4180): fields with a comma, a quote or a line break
// are quoted, quotes doubled; ends with CRLF.
QString CsvRecord(const QStringList& fields);

// The records of a CSV text as CsvRecord writes them: quoted fields with
// doubled quotes, records ended by CRLF.
std::vector<QStringList> ParseCsv(const QString& text);

// The table as CSV: one header row (each checked column followed by its flag
// and limit columns), then the rows. Values are written as printed, so
// numbers keep their decimal point whatever the locale.
QString FormDataCsv(const FormData& data);

// The same for a table given in parts, as FormDataCsv writes the parts
// appended into one table, without holding the parts' rows.
class FormDataCsvWriter {
  public:
    void add(const FormData& part);
    QString text() const;
    // What was added since the last take, the header before the first part;
    // what is taken is let go, so that a file written part by part holds
    // no more than one.
    QString take();
    // The same as UTF-8.
    QByteArray takeUtf8();

  private:
    QString header() const;
    void appendParts(QString& csv) const;

    std::vector<DataColumn> columns_;
    std::vector<std::u16string> parts_;  // each part's records
    qsizetype lastSize_ = 0;
    bool headerTaken_ = false;
};

// The QC summary as CSV.
QString QcFlagsCsv(const std::vector<QcFlag>& flags);

// Writes UTF-8 text to a file whole or not at all (WholeFile); false with the reason.
bool WriteTextFile(const QString& path, const QString& text, QString& error);

}  // namespace kvr
