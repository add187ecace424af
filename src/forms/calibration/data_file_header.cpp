/*
 * Reads the opening lines of a raw data file in order: the marker, the analysis date and time,
 * then the path. The raw reader hands back whatever it finds without testing the marker, while the
 * two readers for browsed files test it first and report problems in message boxes.
 */
#include "forms/calibration/data_file_header.h"

#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

const QString kNotDataFile = "Selected file\nnot a DATA FILE.";
const QString kEndOfFile = "End of file:\nreached before expected";

bool isDataFile(const QString& firstLine) {
    return firstLine.trimmed().startsWith("DATA FILE");
}

// Turns a failed conversion into an absent value, so a bad date line does not keep the path line
// from being read.
std::optional<QDateTime> timeOf(const QString& text) {
    try {
        return StrToDateTime(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<RawDataHeader> ReadRawDataHeader(const QString& path) {
    auto file = TextReader::open(path);
    if (!file) return std::nullopt;
    RawDataHeader header;
    header.firstLine = file->readLine();
    header.analysisTime = timeOf(file->readLine());
    header.labFileId = NamePart(file->readLine());
    return header;
}

bool ReadDataFileHeader(const QString& path, int level, InitCalEntries& entries, Ui& ui) {
    if (level < 0 || level >= kMaxLevels) return false;
    auto file = TextReader::open(path);
    // An unopened file and one without the marker are handled alike. Only CalFileEdit is cleared;
    // levelDate and levelPath keep their earlier texts.
    if (!file || !isDataFile(file->readLine())) {
        entries.CalFileEdit[level].clear();
        ui.showMessage("Message", kNotDataFile, MessageIcon::None);
        return false;
    }
    // A short file only warns: both reads still run and the result is true.
    if (file->lineCount() < 3) ui.showMessage("Message", kEndOfFile, MessageIcon::None);
    entries.levelDate[level] = file->readLine().trimmed();
    entries.levelPath[level] = file->readLine().trimmed();
    return true;
}

QString ReadDataFileDate(const QString& path, Ui& ui) {
    auto file = TextReader::open(path);
    if (!file || !isDataFile(file->readLine())) {
        ui.showMessage("Message", kNotDataFile, MessageIcon::None);
        return {};
    }
    if (file->atEnd()) ui.showMessage("Message", kEndOfFile, MessageIcon::None);
    return file->readLine().trimmed();
}

}  // namespace kvr
