// A batch file with the reports it names, all fuzzed: the batch is restored
// and every form's rows are computed as printing, check and export compute
// them. For any input the rows must hold: every flagged cell names what it
// flags and the limit it was checked against, every compound row names its
// compound, the CSV reads back to the same cells, and a second computation
// of a form gives the same rows.
//
// The input is a file set: the batch file's text, then each further file as
// a line "@@ NAME" followed by its text. The files are written into the
// harness's folder, in memory (/dev/shm) where there is one; the batch's
// names resolve there.
#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <utility>

#include "fuzz_support.h"
#include "platform/scripted_ui.h"
#include "print/form_data.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/form_export.h"
#include "shell/form_table.h"

using namespace kvr;

namespace {

struct InputFile {
    QString name;
    QByteArray text;
};

// A name of ASCII letters, digits, ".", "-" and "_", so that it stays in the folder.
QString fileName(const QByteArray& line) {
    QString name;
    for (const char c : line.trimmed()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (plain) name += QLatin1Char(c);
    }
    while (name.startsWith('.')) name.remove(0, 1);
    return name.left(40);
}

// Adds the bytes from..to of the input to a file's text; a text of one piece
// is not copied, as the input outlives its files.
void addText(QByteArray& text, const QByteArray& input, qsizetype from, qsizetype to) {
    const QByteArray piece = QByteArray::fromRawData(input.constData() + from, to - from);
    if (text.isEmpty())
        text = piece;
    else
        text += piece;
}

// The input's files: each "@@ NAME" line starts one, and a line of no usable
// name leaves the text going on in the file before.
std::vector<InputFile> splitFileSet(const QByteArray& input) {
    std::vector<InputFile> files{{"batch.kvf", {}}};
    qsizetype textStart = 0;
    for (qsizetype at = 0; at < input.size();) {
        qsizetype end = input.indexOf('\n', at);
        end = end < 0 ? input.size() : end + 1;
        if (QByteArrayView(input).sliced(at).startsWith("@@ ")) {
            addText(files.back().text, input, textStart, at);
            const QString name = fileName(input.mid(at + 3, end - at - 3));
            if (!name.isEmpty() && name != "batch.kvf") files.push_back({name, {}});
            textStart = end;
        }
        at = end;
    }
    addText(files.back().text, input, textStart, input.size());
    return files;
}

// What the inputs before left on disk: a hash of each file's name and text.
// It lives outside the heap, so that an input's allocations and frees stay
// in balance: libFuzzer runs an input again, looking for leaks, when they do not.
struct WrittenFile {
    size_t name = 0;
    size_t text = 0;
};
std::array<WrittenFile, 64> written;
size_t writtenCount = 0;

bool onDisk(const WrittenFile& file) {
    return std::any_of(
        written.begin(), written.begin() + long(writtenCount),
        [&](const WrittenFile& w) { return w.name == file.name && w.text == file.text; });
}

// Writes the input's files, those whose text differs from what is on disk;
// whatever else is in the folder (the input before's other files, a file a
// form wrote) goes.
void writeFileSet(const std::vector<InputFile>& files) {
    std::array<WrittenFile, written.size()> now;
    size_t nowCount = 0;
    QSet<QString> names;
    for (const InputFile& file : files) {
        const WrittenFile hashes{qHash(file.name), qHash(file.text)};
        if (!onDisk(hashes)) fuzz::WriteFile(file.name, file.text);
        if (nowCount < now.size()) now[nowCount++] = hashes;
        names.insert(file.name);
    }
    written = now;
    writtenCount = nowCount;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::Folder().toStdString()))
        if (!names.contains(QString::fromStdString(entry.path().filename().string())))
            std::filesystem::remove(entry.path());
}

// A table as text: its CSV and, per row, what the CSV does not hold.
QString dump(const FormData& table, const QString& csv) {
    QString text = table.form + "\n" + csv;
    for (const DataRow& row : table.rows)
        text += row.sample + "|" + QString::number(row.position) + "|" + row.item + "\n";
    for (const NotChecked& gap : table.notChecked)
        text += DescribeNotChecked(gap) + "|" + QString::number(gap.position) + "\n";
    return text;
}

// A flagged cell names its item and limit; a value not checked names its
// item or at least its sample, and the reason.
void checkFlags(const FormData& table, int formIndex) {
    for (const QcFlag& flag : FlaggedCells(table, formIndex)) {
        const QString where = table.form + " " + flag.sample + " " + flag.item + " " + flag.value;
        KVR_FUZZ_CHECK(!flag.limit.trimmed().isEmpty(), "a flag without its limit: " + where);
        // A sample without its number is named by its place, as its row is.
        const bool sampleNamed = !flag.sample.trimmed().isEmpty() || flag.position >= 0;
        const bool named = !flag.item.trimmed().isEmpty() || (flag.notChecked && sampleNamed);
        KVR_FUZZ_CHECK(named, "a flag that names nothing: " + where);
    }
}

// A row is named among the values not checked, at its sample, by one of its
// cells or by what it is about.
bool namedAsNotChecked(const FormData& table, const DataRow& row) {
    for (const NotChecked& gap : table.notChecked) {
        if (gap.position != row.position) continue;
        if (!row.item.isEmpty() && row.item == gap.item) return true;
        for (const DataCell& cell : row.cells)
            if (cell.value == gap.item) return true;
    }
    return false;
}

// A row of a form that lists compounds has a compound name wherever it has a
// value, or is named as a value not checked.
void checkCompoundNames(const FormData& table, const QString& csv) {
    qsizetype column = -1;
    for (size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].name == "COMPOUND") column = qsizetype(c);
    if (column < 0) return;
    for (const DataRow& row : table.rows) {
        bool hasValue = false;
        for (size_t c = 0; c < row.cells.size(); ++c)
            if (qsizetype(c) != column && !row.cells[c].value.trimmed().isEmpty()) hasValue = true;
        if (!hasValue) continue;
        const bool named = size_t(column) < row.cells.size() &&
                           !row.cells[size_t(column)].value.trimmed().isEmpty();
        KVR_FUZZ_CHECK(named || namedAsNotChecked(table, row),
                       table.form + ": a row without its compound\n" + csv);
    }
}

// The CSV of the rows reads back to the header and the same cells.
void checkCsv(const FormData& table, const QString& csv) {
    const std::vector<QStringList> records = ParseCsv(csv);
    KVR_FUZZ_CHECK(records.size() == table.rows.size() + 1, table.form + "\n" + csv);
    QStringList header;
    for (const DataColumn& column : table.columns) {
        header << column.name;
        if (column.checked) header << column.name + " Flag" << column.name + " Limit";
    }
    KVR_FUZZ_CHECK(records.front() == header, table.form + ": the header reads back otherwise");
    for (size_t r = 0; r < table.rows.size(); ++r) {
        QStringList fields;
        for (size_t c = 0; c < table.columns.size(); ++c) {
            const DataRow& row = table.rows[r];
            const DataCell cell = c < row.cells.size() ? row.cells[c] : DataCell{};
            fields << cell.value;
            if (table.columns[c].checked) fields << cell.flag << cell.limit;
        }
        KVR_FUZZ_CHECK(records[r + 1] == fields,
                       table.form + ": row " + QString::number(r) + " reads back otherwise");
    }
}

// A form's table as the QC summary and the export compute it, checked, with
// its CSV; none when the form has no rows for the batch.
struct Tabulated {
    FormData table;
    QString csv;
};

std::optional<Tabulated> tabulate(size_t formIndex, const AppState& state) {
    ScriptedUi ui;
    FormTableResult result = TabulateForm(FormTable()[formIndex], state, ui);
    if (!result.table) return std::nullopt;
    Tabulated tabulated{std::move(*result.table), {}};
    tabulated.csv = FormDataCsv(tabulated.table);
    checkFlags(tabulated.table, int(formIndex));
    checkCompoundNames(tabulated.table, tabulated.csv);
    checkCsv(tabulated.table, tabulated.csv);
    return tabulated;
}

QString dump(const std::optional<Tabulated>& tabulated) {
    return tabulated ? dump(tabulated->table, tabulated->csv) : "none";
}

}  // namespace

// Every form's rows are computed and checked; then one form's again, a
// different one from input to input, which must give the same rows. (All of
// them again would double the time for what the next inputs check anyway.)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    writeFileSet(splitFileSet(input));

    ScriptedUi ui;
    AppState state(fuzz::Folder());
    if (!RestoreBatch(state, fuzz::Folder() + "batch.kvf", ui)) return 0;
    std::vector<std::pair<size_t, std::optional<Tabulated>>> tables;
    for (size_t i = 0; i < FormTable().size(); ++i)
        if (auto tabulated = tabulate(i, state)) tables.emplace_back(i, std::move(tabulated));
    if (tables.empty()) return 0;
    const auto& [form, first] = tables[qHash(input) % tables.size()];
    const QString once = dump(first);
    const QString twice = dump(tabulate(form, state));
    KVR_FUZZ_CHECK(once == twice, "computed twice:\n" + once + "\nand then:\n" + twice);
    return 0;
}
