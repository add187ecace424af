/*
 * Decides whether a check calibration report can be used and pulls the values of its header and
 * compound section out as text. The compound heading is the landmark: the picked-file check reads
 * header lines until it meets it, and the readability check and the compound reader skip past it.
 * The two readers take an already open TextReader and rewind it first, so they can be called in
 * either order on the same report. Numbers stay unconverted here.
 */
#include "forms/continuing/check_cal_report.h"

#include <algorithm>

#include "data/text_line.h"
#include "forms/calibration/data_file_header.h"
#include "forms/continuing/art_summ_entries.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

bool isCompoundHeading(QStringView line) {
    return BeginsWith(line, "n;comp");
}

// Returns the message that refuses the report, or an empty string when it is accepted;
// CheckPickedReport takes it as its callback.
QString refusalOf(TextReader& report, const QString& name, ExpectedNames& names) {
    const QString notCheck = NotKindMessage(name, "check calibration");
    QString line = report.readLine();
    if (!BeginsWith(line, "check")) return notCheck;
    // The version is tested at the end of the line, so trailing blanks have to go first.
    QString title = line;
    while (!title.isEmpty() && title.back().isSpace()) title.chop(1);
    if (!EndsWithVersion42(title)) return VersionMessage(name);

    while (!isCompoundHeading(line)) {
        const auto listed = ListedFileRefusal(line, u"surr", name, names);
        // No result and an empty result both let the reading go on; a text refuses the report at
        // once.
        if (listed && !listed->isEmpty()) return *listed;
        if (report.atEnd()) return notCheck;
        line = report.readLine();
    }
    return {};
}

}  // namespace

bool CheckCheckCalReport(const QString& path, ExpectedNames& names, Ui& ui) {
    return CheckPickedReport(path, names, ui, refusalOf);
}

bool CheckCalReportReadable(const QString& path, Ui& ui) {
    auto report = TextReader::open(path);
    if (report && SkipPast(*report, isCompoundHeading)) return true;
    ui.showMessage("Check Calibration File Error",
                   "The check calibration file could not be read.\n"
                   "Recreate the check calibration file.",
                   MessageIcon::None);
    return false;
}

CheckStandardHeader ReadCheckStandardHeader(TextReader& report, const QString& reportFolder) {
    report.rewind();
    QString line;
    for (int i = 0; i < 6; ++i) line = report.readLine();
    // Cuts at the first colon, so "x: C:\a.txt" still gives "C:\a.txt". Without a colon indexOf is
    // -1 and the whole line is taken.
    const QString rawFile = ResolveFile(line.mid(line.indexOf(':') + 1).trimmed(), reportFolder);
    const auto header = ReadRawDataHeader(rawFile);
    if (!header) return {};
    CheckStandardHeader result;
    if (header->analysisTime) result.analysisTime = DateTimeToText(*header->analysisTime);
    result.labFileId = header->labFileId;
    return result;
}

std::vector<CheckCompoundLine> ReadCheckCompoundLines(TextReader& report) {
    report.rewind();
    std::vector<CheckCompoundLine> lines;
    if (!SkipPast(report, [](QStringView line) { return isCompoundHeading(line.trimmed()); }))
        return lines;
    // The line after the heading holds no compound and is dropped.
    report.readLine();
    while (!report.atEnd()) {
        CheckCompoundLine line;
        // Taken before the line is read, hence the 1 added.
        line.lineNumber = int(report.position()) + 1;
        const QString text = report.readLine().trimmed();
        if (text.isEmpty()) break;
        line.text = text;
        // number;name;mean RF;x;amount;x;x;check RF;%D;area;RT
        QString rest = DropFields(text, 1);
        CalibrationRecord& record = line.record;
        // Lower case is needed for the exact comparison with kInternalStandards below.
        record.name = TextBeforeSemicolon(rest).trimmed().toLower();
        rest = DropFields(rest, 1);
        record.levelRF[0] = TextBeforeSemicolon(rest);
        rest = DropFields(rest, 2);
        record.levelAmount[0] = TextBeforeSemicolon(rest);
        rest = DropFields(rest, 3);
        record.levelRF[1] = TextBeforeSemicolon(rest);
        rest = DropFields(rest, 1);
        record.levelAmount[1] = TextBeforeSemicolon(rest);
        line.area = FieldN(text, 10);
        line.rt = FieldN(text, 11);
        line.internalStandard = std::find(kInternalStandards.begin(), kInternalStandards.end(),
                                          record.name) != kInternalStandards.end() &&
                                record.levelRF[0].trimmed().isEmpty() &&
                                record.levelRF[1].trimmed().isEmpty();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kvr
