// A batch file with the reports it names, all fuzzed: the batch is restored
// and every form's rows are computed as printing, check and export compute
// them. For any input the rows must hold: every flagged cell names what it
// flags and the limit it was checked against, every compound row names its
// compound, the CSV reads back to the same cells, and a second computation
// gives the same rows.
//
// The input is a file set: the batch file's text, then each further file as
// a line "@@ NAME" followed by its text. The files are written into the
// harness's folder, in memory (/dev/shm) where there is one; the batch's
// names resolve there.
#include <QDir>
#include <QFile>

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

std::vector<InputFile> splitFileSet(const QByteArray& input) {
    std::vector<InputFile> files{{"batch.kvf", {}}};
    qsizetype at = 0;
    while (at < input.size()) {
        qsizetype end = input.indexOf('\n', at);
        end = end < 0 ? input.size() : end + 1;
        const QByteArray line = input.mid(at, end - at);
        if (line.startsWith("@@ ")) {
            const QString name = fileName(line.mid(3));
            if (!name.isEmpty() && name != "batch.kvf") files.push_back({name, {}});
        } else {
            files.back().text += line;
        }
        at = end;
    }
    return files;
}

// Writes the input's files; whatever else is in the folder (the input
// before's files, a file a form wrote) goes.
void writeFileSet(const std::vector<InputFile>& files) {
    QStringList names;
    for (const InputFile& file : files) {
        fuzz::WriteFile(file.name, file.text);
        names << file.name;
    }
    const QDir folder(fuzz::Folder());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (!names.contains(name)) QFile::remove(folder.filePath(name));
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
        const bool named =
            !flag.item.trimmed().isEmpty() || (flag.notChecked && !flag.sample.trimmed().isEmpty());
        KVR_FUZZ_CHECK(named, "a flag that names nothing: " + where);
    }
}

// A row is named among the values not checked, at its sample, by one of its cells.
bool namedAsNotChecked(const FormData& table, const DataRow& row) {
    for (const NotChecked& gap : table.notChecked) {
        if (gap.position != row.position) continue;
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

// Every form's tables, as the QC summary and the export compute them; the
// rows are checked the first time.
QStringList tabulateAll(const AppState& state, bool check) {
    QStringList tables;
    const auto& forms = FormTable();
    for (size_t i = 0; i < forms.size(); ++i) {
        ScriptedUi ui;
        const FormTableResult result = TabulateForm(forms[i], state, ui);
        if (!result.table) {
            tables << QString(forms[i].title) + ": none";
            continue;
        }
        const QString csv = FormDataCsv(*result.table);
        if (check) {
            checkFlags(*result.table, int(i));
            checkCompoundNames(*result.table, csv);
            checkCsv(*result.table, csv);
        }
        tables << dump(*result.table, csv);
    }
    return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    writeFileSet(splitFileSet(input));

    ScriptedUi ui;
    AppState state(fuzz::Folder());
    if (!RestoreBatch(state, fuzz::Folder() + "batch.kvf", ui)) return 0;
    const QStringList first = tabulateAll(state, true);
    const QStringList second = tabulateAll(state, false);
    for (qsizetype i = 0; i < first.size(); ++i)
        KVR_FUZZ_CHECK(first[i] == second[i],
                       "computed twice:\n" + first[i] + "\nand then:\n" + second[i]);
    return 0;
}
