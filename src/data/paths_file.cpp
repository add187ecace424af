#include "data/paths_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/text_reader.h"
#include "platform/whole_file.h"

namespace kvr {

namespace {

// Where the install puts the program's data, from its "bin/" folder.
#ifdef KVR_DATA_FROM_PROGRAM
const QString kDataFromProgram = QStringLiteral(KVR_DATA_FROM_PROGRAM);
#else
const QString kDataFromProgram = QStringLiteral("../share/kvrforms");
#endif

// Windows calls a folder writable when it lacks the read-only flag, as
// Program Files does: a Windows program keeps its settings per user always.
#ifdef Q_OS_WIN
constexpr bool kSettingsMayBeBesideProgram = false;
#else
constexpr bool kSettingsMayBeBesideProgram = true;
#endif

struct LineRead {
    QString text;     // trimmed
    bool reachedEnd;  // the read met the end of the file before a line feed
};

// The file's first four lines, each read whole.
std::array<LineRead, 4> readFourLines(const QString& text) {
    std::array<LineRead, 4> lines;
    qsizetype pos = 0;
    for (LineRead& line : lines) {
        const qsizetype end = text.indexOf('\n', pos);
        if (end < 0) {
            line = {text.mid(pos).trimmed(), true};
            pos = text.size();
        } else {
            line = {text.mid(pos, end - pos).trimmed(), false};
            pos = end + 1;
        }
    }
    return lines;
}

// The picked file's path up to its last separator.
QString folderOfPick(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    if (cut > 0) return path.left(cut);
    if (cut == 0) return path.left(1);
    return QFileInfo(path).absolutePath();
}

}  // namespace

QString ApplicationFolder() {
    return QCoreApplication::applicationDirPath() + "/";
}

QString InstalledDataFolder(const QString& applicationFolder) {
    const QString data = QDir::cleanPath(applicationFolder + kDataFromProgram);
    return QFileInfo(data).isDir() ? data + "/" : QString();
}

QString SettingsFolder(const QString& applicationFolder) {
    const QFileInfo folder(applicationFolder);
    if (kSettingsMayBeBesideProgram && folder.isDir() && folder.isWritable() &&
        InstalledDataFolder(applicationFolder).isEmpty())
        return applicationFolder;
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(perUser);
    return perUser + "/";
}

QString ExampleFolder(const QString& applicationFolder) {
    const QString beside = applicationFolder + "example/";
    if (QFileInfo(beside).isDir()) return beside;
    const QString installed = InstalledDataFolder(applicationFolder);
    return installed.isEmpty() ? beside : installed + "example/";
}

RememberedFolders::RememberedFolders(QString applicationFolder, QString settingsFolder)
    : applicationFolder_(std::move(applicationFolder)),
      settingsFolder_(std::move(settingsFolder)) {}

int RememberedFolders::LineOfFilterIndex(int filterIndex) {
    switch (filterIndex) {
        case 1:
            return QuantReports;  // quantitation files
        case 2:
            return CalibrationReports;  // calibration files
        case 3:
            return QuantReports;  // check calibration files
        case 4:
            return BatchFiles;  // batch files
        case 5:
            return TextFiles;  // text files
        default:
            return 0;  // all files
    }
}

QString RememberedFolders::folder(int kind) const {
    if (kind < 1 || kind > 4) return {};
    return folders_[kind - 1];
}

QString RememberedFolders::getFolder(int kind, Ui& ui) {
    // Once the file could not be written, the folders live in memory for the
    // rest of the run.
    if (!writeFailed_ && !readFile(ui)) return {};
    const QString result = folder(kind);
    return result == "installPath" ? exampleFolder() : result;
}

QString RememberedFolders::quietFolder(int kind) {
    if (!read_) readWithoutMessages();
    const QString result = folder(kind);
    return result == "installPath" ? exampleFolder() : result;
}

// False when the file was missing; it is then made with the application folder.
bool RememberedFolders::readFile(Ui& ui) {
    QFile file(pathsFile());
    if (!file.open(QIODevice::ReadOnly)) {
        ui.showMessage(kProgramTitle, "Pathfile missing.  Creating new pathfile.",
                       MessageIcon::None);
        folders_.fill(applicationFolder_);
        read_ = true;
        write(ui);
        return false;
    }
    const auto lines = readFourLines(DecodeReportText(file.readAll()));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].reachedEnd)
            ui.showMessage("Message", "End of file:\nreached before expected", MessageIcon::None);
        folders_[i] = lines[i].text;
    }
    read_ = true;
    return true;
}

void RememberedFolders::saveFolder(int filterIndex, const QString& pickedPath, Ui& ui) {
    if (!read_) readWithoutMessages();
    if (const int line = LineOfFilterIndex(filterIndex))
        folders_[line - 1] = folderOfPick(pickedPath);
    write(ui);
}

// Before the first getFolder of a run: the lines as the file holds them, the
// application folder for a line that is missing or empty.
void RememberedFolders::readWithoutMessages() {
    folders_.fill(applicationFolder_);
    QFile file(pathsFile());
    if (file.open(QIODevice::ReadOnly)) {
        const auto lines = readFourLines(DecodeReportText(file.readAll()));
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].text.isEmpty()) folders_[i] = lines[i].text;
    }
    read_ = true;
}

// A file that cannot be written does not stop the pick; the analyst is told
// once a run.
void RememberedFolders::write(Ui& ui) {
    QByteArray bytes;
    for (const QString& folder : folders_) bytes += folder.toUtf8() + '\n';
    QString reason;
    if (WriteWholeFile(pathsFile(), bytes, reason)) return;
    if (writeFailed_) return;
    writeFailed_ = true;
    ui.showMessage("File Not Saved",
                   QDir::toNativeSeparators(pathsFile()) + " could not be written:\n" + reason +
                       "\nThe folders last used are remembered only until the program ends.",
                   MessageIcon::Warning);
}

}  // namespace kvr
