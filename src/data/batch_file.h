#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <optional>

#include "data/data_file_set.h"
#include "data/sample_record.h"
#include "platform/ui.h"

namespace kvr {

// First line of every batch file (".kvf").
inline constexpr char kBatchMarker[] = "KVRForms";
// A masked date box that was never filled, as saved.
inline constexpr char kUnfilledDate[] = "  /  /       :  ";

// A batch ends with the lines of six entry dialogs, each numbered by its place
// (0 to 5); the form that keeps its entries in a line names its number.
inline constexpr int kBatchDialogCount = 6;

// The six dialog lines of a batch. A dialog attaches its line as the list of
// its field texts; a line read from a file is kept exactly as read, so a line
// that no dialog takes up is written back unchanged.
class BatchDialogLines {
  public:
    // The line's fields, untrimmed: "a; b;" gives "a" and " b".
    QStringList fields(int dialog) const;
    void setFields(int dialog, const QStringList& fields);

    // The line as written: each field followed by ";", or the line as read.
    QString line(int dialog) const;
    void setLine(int dialog, const QString& line);

    // Empty after trimming: the dialog stays as cleared on restore.
    bool isBlank(int dialog) const;

    // Equal when every line would be written the same.
    bool operator==(const BatchDialogLines& other) const;

  private:
    struct Entry {
        QString line;
        std::optional<QStringList> fields;  // set by a dialog; then the line is made from them
    };
    std::array<Entry, kBatchDialogCount> entries_;
};

// What messages call each dialog line's fields, in line order, the field's
// number following: "Form II dialog, field ", "Form IV comment, line ".
using BatchDialogNames = std::array<QString, kBatchDialogCount>;

// Everything a batch file restores.
struct BatchContents {
    DataFileSet files;
    BatchDialogLines dialogs;
};

// A text that a batch file cannot hold: ";" anywhere, or a line break.
struct UnsavableText {
    QString where;  // "sample 3, header field labName" (samples and TICs count from 1)
    QString text;
    QString fault;  // "a \";\"" or "a line break"
};

// The first text, in file order, that would shift the later fields on restore.
std::optional<UnsavableText> FindUnsavableText(const DataFileSet& set,
                                               const BatchDialogLines& dialogs,
                                               const BatchDialogNames& names);

// "sample 3, header field labName holds a ";": "Smith; Jones"".
QString DescribeUnsavableText(const UnsavableText& fault);

// Writes the batch lines. The texts are written as they stand: check them
// with FindUnsavableText first.
void WriteBatch(QTextStream& out, const DataFileSet& set, const BatchDialogLines& dialogs);
void WriteBatch(QIODevice& out, const DataFileSet& set, const BatchDialogLines& dialogs);

// Checks the texts and writes the batch through the one writer (WholeFile), so that an earlier
// file of that name stays whole unless the new one is complete. A refusal or a
// failure is reported ("Batch file could not be saved: " and the reason) and
// gives false; a refused batch writes nothing.
bool SaveBatchFile(const QString& path, const DataFileSet& set, const BatchDialogLines& dialogs,
                   const BatchDialogNames& names, Ui& ui);

// A path as a batch names it, as the restored set holds it: a relative path is
// taken from the batch file's folder, then resolved; a path that does not
// resolve stays as written.
QString RestoredPath(const QString& written, const QString& batchFolder);

// Reads a whole batch file into new contents. A file that cannot be opened
// gives nullopt without a message; a wrong marker, a failed pre-check, a count
// that does not convert or a file that ends early is reported and gives
// nullopt. Nothing outside is changed: the caller swaps the result in.
std::optional<BatchContents> ReadBatch(const QString& path, Ui& ui);

}  // namespace kvr
