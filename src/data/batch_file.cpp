/*
 * Saves a batch's names, paths, sample records, lab blank flags and dialog lines as a text file,
 * and restores them from one. WriteBatch and readContents each spell out the same line order, so a
 * change to one needs the same change in the other, and in preCheck when it falls before the
 * sample records. Restoring passes over the file twice, first to check counts and named files,
 * then to build the contents, with one path cache serving both passes. Whatever goes wrong in
 * either pass is thrown and becomes a message in ReadBatch.
 */
#include "data/batch_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "platform/conversion.h"
#include "platform/paths.h"
#include "platform/text_reader.h"
#include "platform/whole_file.h"

namespace kvr {

namespace {

constexpr char kSaveFailedTitle[] = "Batch Not Saved";
constexpr char kSaveFailed[] = "Batch file could not be saved: ";
constexpr char kNotFoundTitle[] = "File Not Found";
constexpr char kAborted[] = ".\nRestore will be aborted";

// The header fields by index, as a refused text is named.
// clang-format off
constexpr std::array<const char*, kHeaderFieldCount> kHeaderFieldNames = {
    "zrtSampleNo", "labSampleId", "labName", "contract", "labCode", "caseNo", "modRefNo",
    "sdgNo", "matrix", "sampleWtVol", "wtVolUnits", "labFileId", "level", "dateReceived",
    "dateAnalyzed", "percentMoisture", "gcColumn", "columnId", "dilutionFactor",
    "soilExtractVolume", "soilAliquotVolume", "purgeVolume", "concUnits", "instrumentId",
    "heatedPurge", "columnLength"};
// clang-format on

size_t indexOf(int dialog) {
    // Checked only in builds that keep Qt's asserts; elsewhere a number out of range would index
    // past the dialogs' array, so callers must stay below kBatchDialogCount.
    Q_ASSERT(dialog >= 0 && dialog < kBatchDialogCount);
    return static_cast<size_t>(dialog);
}

// Every field gets its own ';', the last one too, so that empty fields at the end survive: {"a",
// ""} becomes "a;;", which splitFields turns back into the same two fields.
QString joinFields(const QStringList& fields) {
    QString line;
    for (const QString& field : fields) line += field + ';';
    return line;
}

// Undoes joinFields. The piece after the closing ';' is empty and is dropped, but only that one:
// "a;;" gives "a" and "". A line without the closing ';' keeps its last field, and an empty line
// gives no fields, since split returns at least one piece for last() to look at.
QStringList splitFields(const QString& line) {
    QStringList fields = line.split(';');
    if (fields.last().isEmpty()) fields.removeLast();
    return fields;
}

// The file ended before the line the layout asks for.
struct EndsEarly {};

// The batch's lines, read in order.
class BatchLines {
  public:
    // Holds the caller's reader by reference and keeps no position of its own, so a seek on that
    // reader also moves what next() returns.
    explicit BatchLines(TextReader& in) : in_(in) {}
    QString next() {
        if (in_.atEnd()) throw EndsEarly{};
        return in_.readLine();
    }
    qsizetype left() const { return in_.lineCount() - in_.position(); }

  private:
    TextReader& in_;
};

// The batch's folder, where the paths it names are looked for; each folder
// is listed at most once for the whole batch, and each path looked up once: a
// report's path is checked before the read, then read in the report list and
// in its sample record.
class BatchPaths {
  public:
    // An absolute path in the batch is not joined to this folder: QDir::filePath returns it as it
    // stands.
    explicit BatchPaths(const QString& folder) : folder_(folder), name_(folder) {}

    // The local file a batch's path names; empty when there is none.
    QString resolved(const QString& written) {
        auto found = resolved_.constFind(written);
        // A failed lookup is stored as well, as an empty string, so a path keeps the answer it got
        // first, and the full read agrees with the check before it even if the disk changes in
        // between.
        if (found == resolved_.cend()) found = resolved_.insert(written, lookUp(written));
        return *found;
    }

    // The local file, or the path as written when there is none.
    QString restored(const QString& written) {
        const QString found = resolved(written);
        return found.isEmpty() ? written : found;
    }

  private:
    QString lookUp(const QString& written) {
        if (written.trimmed().isEmpty()) return {};
        // As written first: a report's name may end in a blank.
        QString found = resolver_.resolve(folder_.filePath(written), name_);
        // The trimmed name is only a second try, for a path that merely picked up blanks around
        // it.
        if (found.isEmpty()) found = resolver_.resolve(folder_.filePath(written.trimmed()), name_);
        return found.isEmpty() ? found : QDir::cleanPath(found);
    }

    QDir folder_;
    QString name_;
    PathResolver resolver_;
    QHash<QString, QString> resolved_;
};

// Folds both kinds of bad count, text that does not convert and a negative number, into nullopt,
// so that preCheck can report them alike with the line quoted.
std::optional<int> countOf(const QString& line) {
    try {
        const int count = StrToInt(line);
        if (count >= 0) return count;
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

// Where the pre-check or the full read stopped, as the analyst is told.
struct RestoreFault {
    QString title;
    QString text;
};

RestoreFault unreadableCount(const QString& line) {
    return {kNotFoundTitle, line + " does not read properly" + kAborted};
}

RestoreFault missingFile(const QString& line) {
    return {kNotFoundTitle, line + " does not exist" + kAborted};
}

// Unlike countOf, this lets a ConversionError through. The report and sample counts have passed
// preCheck by now, but a record's TIC count is first read here: "-1" ends as an unreadable count,
// while "x" ends with the conversion's own message.
int readCount(BatchLines& lines) {
    const QString line = lines.next();
    const int count = StrToInt(line);
    if (count < 0) throw unreadableCount(line);
    return count;
}

// Walks lines 2 to S as the layout gives them, without building anything:
// the counts must read and every named file must be there.
void preCheck(BatchLines& lines, BatchPaths& paths) {
    // A blank line passes, as it stands for a file that was never chosen; only a path that names
    // something must be found.
    const auto path = [&]() {
        const QString line = lines.next();
        if (!line.trimmed().isEmpty() && paths.resolved(line).isEmpty()) throw missingFile(line);
    };
    const auto count = [&]() {
        const QString line = lines.next();
        const auto value = countOf(line);
        if (!value) throw unreadableCount(line);
        return *value;
    };
    // The library, internal standard and calibration names are kept as text and not looked up as
    // files, so they only have to be present.
    for (int i = 0; i < 3; ++i) lines.next();
    path();  // lab blank
    const int reports = count();
    for (int i = 0; i < reports; ++i) path();
    path();   // calibration
    path();   // check calibration
    // The check ends here, before the records. A sample's own report may therefore be missing
    // without stopping the restore; its path is then kept as written.
    count();  // sample records
}

// One sample record block.
SampleRecord ReadBatchRecord(BatchLines& lines, BatchPaths& paths) {
    SampleRecord record;
    const QStringList first = splitFields(lines.next());
    record.fileName = paths.restored(first.value(0));
    record.compoundCount = StrToInt(first.value(1));
    // No report that loads has more compound lines; Form I would print past "Z".
    if (record.compoundCount < 0 || record.compoundCount > kMaxCompoundLines)
        throw unreadableCount(first.value(1));
    const QStringList header = splitFields(lines.next());
    // value() gives an empty string past the end, so a short header line leaves its last fields
    // empty, and fields beyond kHeaderFieldCount are ignored.
    for (int i = 0; i < kHeaderFieldCount; ++i) record.headerFields[i] = header.value(i);
    const int tics = readCount(lines);
    // A count of 0 leaves ticList unset instead of making an empty list; WriteBatch writes 0 for
    // both.
    if (tics != 0) {
        record.ticList.emplace();
        for (int t = 0; t < tics; ++t) {
            const QStringList cells = splitFields(lines.next());
            TicEntry entry;
            for (int c = 0; c < kTicColumnCount; ++c) entry.cells[c] = cells.value(c);
            record.ticList->push_back(entry);
        }
    }
    return record;
}

// Each lines.next() takes the next line of the file, so the order of these statements is the file
// format and they cannot be rearranged.
BatchContents readContents(BatchLines& lines, BatchPaths& paths) {
    BatchContents contents;
    DataFileSet& set = contents.files;
    set.LibFileEdit = lines.next();
    set.SurrFileEdit = lines.next();
    set.CalFileEdit = lines.next();
    set.LabBlankEdit = paths.restored(lines.next());
    const int reports = readCount(lines);
    for (int i = 0; i < reports; ++i) set.QFilesList << paths.restored(lines.next());
    set.CalibEdit = paths.restored(lines.next());
    set.CheckCalEdit = paths.restored(lines.next());

    const int samples = readCount(lines);
    // The count comes from the file and may be far too large. With 1000000 written and 30 lines
    // left, room is made for 10 records, and the loop then stops with EndsEarly when the lines run
    // out.
    if (samples != 0) {
        set.sampleList.emplace();
        // Room for as many records as the lines left can hold (three lines or more each).
        set.sampleList->reserve(size_t(std::min<qsizetype>(samples, lines.left() / 3)));
        for (int i = 0; i < samples; ++i) set.sampleList->push_back(ReadBatchRecord(lines, paths));
    }

    SortQuantReports(set);

    const QString flagCountLine = lines.next();
    const int flagCount = StrToInt(flagCountLine);
    // Read before the count is judged, because the limit depends on how many flags the line really
    // holds. A count of 3 over "1;0;" passes and gives 1, 0, 0.
    const QStringList flags = splitFields(lines.next());
    // Missing flags read as 0, but a count far beyond any lab blank is no count.
    if (flagCount < 0 || flagCount > std::max<qsizetype>(flags.size(), kMaxCompoundLines))
        throw unreadableCount(flagCountLine);
    for (int k = 0; k < flagCount; ++k)
        set.blankDetected.push_back(flags.value(k).startsWith('1') ? 1 : 0);

    // Every dialog must have its line, even an empty one; a file with fewer lines is refused as
    // ending early.
    for (int d = 0; d < kBatchDialogCount; ++d) contents.dialogs.setLine(d, lines.next());
    return contents;
}

// `where` names the text only once it holds a fault: the names of the many
// texts that are fine are never built.
template <typename Where>
std::optional<UnsavableText> faultIn(const QString& text, const Where& where) {
    // A ';' would split one field into two on reading, and a line break would shift every line
    // after it. Texts that have a line to themselves are held to the same rule.
    if (text.contains(';')) return UnsavableText{where(), text, "a \";\""};
    if (text.contains('\n') || text.contains('\r'))
        return UnsavableText{where(), text, "a line break"};
    return std::nullopt;
}

}  // namespace

// Fields given by setFields are returned as they were given, not split again from the line. A
// field "a;b" thus comes back whole, which lets FindUnsavableText see its ';' instead of two
// harmless fields.
QStringList BatchDialogLines::fields(int dialog) const {
    const Entry& entry = entries_[indexOf(dialog)];
    return entry.fields ? *entry.fields : splitFields(entry.line);
}

void BatchDialogLines::setFields(int dialog, const QStringList& fields) {
    entries_[indexOf(dialog)] = {joinFields(fields), fields};
}

QString BatchDialogLines::line(int dialog) const {
    return entries_[indexOf(dialog)].line;
}

// Drops any fields set earlier, so that fields() splits the new line. The line itself is kept
// untouched and is saved again exactly as it was read.
void BatchDialogLines::setLine(int dialog, const QString& line) {
    entries_[indexOf(dialog)] = {line, std::nullopt};
}

// Only an entry without fields is blank: one empty field makes the line ";", which is not.
bool BatchDialogLines::isBlank(int dialog) const {
    return line(dialog).trimmed().isEmpty();
}

// Compares lines alone, so an entry restored from a file equals one set from fields that join to
// the same line.
bool BatchDialogLines::operator==(const BatchDialogLines& other) const {
    for (int d = 0; d < kBatchDialogCount; ++d)
        if (entries_[d].line != other.entries_[d].line) return false;
    return true;
}

// Reports the first fault in the order the texts are saved. Once one is found, check does nothing
// more, so later calls cannot replace it. Counts and flags are left out because they are written
// as digits.
std::optional<UnsavableText> FindUnsavableText(const DataFileSet& set,
                                               const BatchDialogLines& dialogs,
                                               const BatchDialogNames& names) {
    std::optional<UnsavableText> found;
    const auto check = [&](const QString& text, const auto& where) {
        if (!found) found = faultIn(text, where);
        return found.has_value();
    };
    const auto named = [](const char* name) { return [name] { return QString(name); }; };
    check(set.LibFileEdit, named("library name"));
    check(set.SurrFileEdit, named("internal standard name"));
    check(set.CalFileEdit, named("calibration name"));
    check(set.LabBlankEdit, named("lab blank path"));
    for (qsizetype i = 0; i < set.QFilesList.size(); ++i)
        check(set.QFilesList[i], [i] { return QString("quantitation report %1").arg(i + 1); });
    check(set.CalibEdit, named("calibration report path"));
    check(set.CheckCalEdit, named("check calibration report path"));
    if (set.sampleList) {
        for (size_t s = 0; s < set.sampleList->size() && !found; ++s) {
            const SampleRecord& record = (*set.sampleList)[s];
            const auto sample = [s] { return QString("sample %1, ").arg(s + 1); };
            check(record.fileName, [&] { return sample() + "file name"; });
            for (int h = 0; h < kHeaderFieldCount; ++h)
                check(record.headerFields[h],
                      [&] { return sample() + "header field " + kHeaderFieldNames[h]; });
            if (!record.ticList) continue;
            for (size_t t = 0; t < record.ticList->size(); ++t)
                for (int c = 0; c < kTicColumnCount; ++c)
                    check((*record.ticList)[t].cells[c], [&] {
                        return sample() + QString("TIC %1, column %2").arg(t + 1).arg(c + 1);
                    });
        }
    }
    for (int d = 0; d < kBatchDialogCount && !found; ++d) {
        const QStringList fields = dialogs.fields(d);
        // Fields are numbered from 1 after the dialog's name, so the third field under a name
        // "Form " is told as "Form 3".
        for (qsizetype f = 0; f < fields.size(); ++f)
            check(fields[f],
                  [&] { return names[static_cast<size_t>(d)] + QString::number(f + 1); });
    }
    return found;
}

QString DescribeUnsavableText(const UnsavableText& fault) {
    return fault.where + " holds " + fault.fault + ": \"" + fault.text + "\"";
}

// Does not check the texts itself; a caller that wants a file that reads back must run
// FindUnsavableText first, as SaveBatchFile does.
void WriteBatch(QTextStream& out, const DataFileSet& set, const BatchDialogLines& dialogs) {
    out << kBatchMarker << '\n';
    out << set.LibFileEdit << '\n' << set.SurrFileEdit << '\n' << set.CalFileEdit << '\n';
    out << set.LabBlankEdit << '\n';
    out << set.QFilesList.size() << '\n';
    for (const QString& path : set.QFilesList) out << path << '\n';
    out << set.CalibEdit << '\n' << set.CheckCalEdit << '\n';

    const qsizetype samples = set.sampleList ? qsizetype(set.sampleList->size()) : 0;
    out << samples << '\n';
    for (qsizetype s = 0; s < samples; ++s) {
        const SampleRecord& record = (*set.sampleList)[s];
        out << joinFields({record.fileName, QString::number(record.compoundCount)}) << '\n';
        out << joinFields(QStringList(record.headerFields.begin(), record.headerFields.end()))
            << '\n';
        const qsizetype tics = record.ticList ? qsizetype(record.ticList->size()) : 0;
        out << tics << '\n';
        for (qsizetype t = 0; t < tics; ++t) {
            const auto& cells = (*record.ticList)[t].cells;
            out << joinFields(QStringList(cells.begin(), cells.end())) << '\n';
        }
    }

    out << set.blankDetected.size() << '\n';
    // With no flags this still leaves an empty line, which readContents expects after the count.
    for (const char flag : set.blankDetected) out << (flag ? "1;" : "0;");
    out << '\n';

    for (int d = 0; d < kBatchDialogCount; ++d) out << dialogs.line(d) << '\n';
}

void WriteBatch(QIODevice& out, const DataFileSet& set, const BatchDialogLines& dialogs) {
    QTextStream stream(&out);
    WriteBatch(stream, set, dialogs);
    stream.flush();
}

bool SaveBatchFile(const QString& path, const DataFileSet& set, const BatchDialogLines& dialogs,
                   const BatchDialogNames& names, Ui& ui) {
    const auto fail = [&](const QString& reason) {
        ui.showMessage(kSaveFailedTitle, kSaveFailed + reason, MessageIcon::Error);
        return false;
    };
    // Comes before the file is opened, so a batch refused for its text never touches the file on
    // disk.
    if (const auto fault = FindUnsavableText(set, dialogs, names))
        return fail(DescribeUnsavableText(*fault));

    // Saving replaces the file whole: never a device, a pipe or a folder.
    WholeFile file(path);
    if (file.open()) {
        QTextStream out(&file.device());
        WriteBatch(out, set, dialogs);
        // The stream buffers its output, so a failed write may show in status() only after the
        // flush; both must come before the commit.
        out.flush();
        if (out.status() != QTextStream::Ok) file.fail(file.device().errorString());
        if (file.commit()) return true;
    }
    // Reached when the open, the writing or the commit failed; the reason is taken from the file
    // in each case.
    return fail(path + ": " + file.reason());
}

// Uses a cache of its own for this one path, so nothing is remembered from one call to the next.
QString RestoredPath(const QString& written, const QString& batchFolder) {
    return BatchPaths(batchFolder).restored(written);
}

std::optional<BatchContents> ReadBatch(const QString& path, Ui& ui) {
    auto in = TextReader::open(path);
    // A file that cannot be opened returns nullopt with no message from this function, while the
    // failures below each show one.
    if (!in) return std::nullopt;
    if (in->readLine() != kBatchMarker) {
        const QString fullPath = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        ui.showMessage("Improper File Type", fullPath + " is not a\nKVRForm saved file.",
                       MessageIcon::Information);
        return std::nullopt;
    }
    BatchPaths paths(QFileInfo(path).absolutePath());
    BatchLines lines(*in);
    try {
        preCheck(lines, paths);
        // Back to the line after the marker, since preCheck has used up the lines that the full
        // read starts with.
        in->seek(1);
        return readContents(lines, paths);
    } catch (const EndsEarly&) {
        ui.showMessage("Incomplete File", path + " ends early" + kAborted, MessageIcon::Error);
    } catch (const RestoreFault& fault) {
        ui.showMessage(fault.title, fault.text, MessageIcon::Error);
    } catch (const ConversionError& error) {
        ui.showMessage("Error", error.message(), MessageIcon::Error);
    }
    // Any fault thrown on the way discards the half-built contents, so the caller gets a whole
    // batch or none.
    return std::nullopt;
}

}  // namespace kvr
