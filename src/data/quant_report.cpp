/*
 * Decides whether a picked file is a usable quantitation report, and reads the sample header and
 * the lab blank's detection flags from such reports. Each reader runs forwards through a
 * TextReader: header lines up to the compound heading, then table lines up to a blank line or the
 * end. refusalOf applies the acceptance rules and is handed to CheckPickedReport; it measures the
 * table the way the readers find it, so the line limit holds for them as well.
 */
#include "data/quant_report.h"

#include "data/report_check.h"
#include "data/text_line.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

bool isCompoundHeading(QStringView line) {
    return BeginsWith(line, "compound#");
}

const QString kCompoundListError = QStringLiteral("File Compound list Error");

// More than the limit of lines follow the heading just read, up to a blank one.
bool tableTooLong(TextReader& report) {
    int compoundLines = 0;
    while (!report.readLineView().trimmed().isEmpty()) {
        // A table of exactly 301 lines passes; the 302nd line refuses the report.
        if (++compoundLines > kMaxCompoundLines) return true;
        // The end of the file also closes a table, so no blank line is needed after the last
        // compound.
        if (report.atEnd()) break;
    }
    return false;
}

// The reason a report is refused, or an empty text when it is accepted.
QString refusalOf(TextReader& report, const QString& name, ExpectedNames& names) {
    const QString notQuant = NotKindMessage(name, "quantitation");
    QStringView line = report.readLineView();
    if (!BeginsWith(line, "quant")) return notQuant;
    if (!EndsWithVersion42(line.trimmed())) return VersionMessage(name);

    while (!isCompoundHeading(line)) {
        // No value means that the line names no listed file and the other test applies; an empty
        // text means that it names one and is accepted.
        if (const auto listed = ListedFileRefusal(line, u"inte", name, names)) {
            if (!listed->isEmpty()) return *listed;
        } else if (line.contains(u"Limit:") && !BeginsWith(line, "crq")) {
            return NotProcessedMessage(name, " must be processed using the CRQL option.");
        }
        // Tested only after the current line is handled, so the last line is checked too; a file
        // that ends without a heading is no quantitation report.
        if (report.atEnd()) return notQuant;
        line = report.readLineView();
    }

    if (tableTooLong(report)) return kCompoundListError;
    // The readers find the heading trimmed: a " Compound#" line above the one
    // checked starts the table they read, which must keep the limit too.
    report.rewind();
    if (SkipToCompoundTable(report) && tableTooLong(report)) return kCompoundListError;
    return {};
}

void readHeaderLine(const QString& trimmed, SampleRecord& record) {
    if (BeginsWith(trimmed, "acquis")) {
        const qsizetype at = trimmed.indexOf("Date:");
        const QString text = at < 0 ? QString() : trimmed.mid(at + 5).trimmed();
        // An empty date leaves the field as it was, while text that does not convert throws
        // ConversionError out of ReadSampleHeader.
        if (!text.isEmpty()) record.field(dateAnalyzed) = DateTimeToText(StrToDateTime(text));
    } else if (BeginsWith(trimmed, "sample size")) {
        record.field(sampleWtVol) = TextAfterLast(trimmed, ':').trimmed();
    } else if (BeginsWith(trimmed, "client sample")) {
        record.field(labSampleId) = TextAfterLast(trimmed, ':').trimmed();
    } else if (BeginsWith(trimmed, "sample id:")) {
        record.field(zrtSampleNo) = TextAfterLast(trimmed, ':').trimmed();
    } else if (BeginsWith(trimmed, "lab file id")) {
        const qsizetype semicolon = trimmed.indexOf(';');
        // Without a semicolon the file id is emptied and the instrument field is left alone.
        if (semicolon < 0) {
            record.field(labFileId).clear();
            return;
        }
        const qsizetype colon = trimmed.indexOf(':');
        // "Lab File ID: A12; Instrument: MS1" gives the file id "A12" and the instrument "MS1".
        // The instrument part must follow the semicolon after exactly one character, since the ten
        // characters compared start at the second.
        record.field(labFileId) = colon >= 0 && colon < semicolon
                                      ? trimmed.mid(colon + 1, semicolon - colon - 1).trimmed()
                                      : QString();
        if (TextAfterLast(trimmed, ';').mid(1, 10).toLower() == "instrument")
            record.field(instrumentId) = TextAfterLast(trimmed, ':').mid(1);
    }
}

}  // namespace

bool CheckQuantReport(const QString& path, ExpectedNames& names, Ui& ui, ReportCache* cache,
                      ReportRole role) {
    if (!cache) return CheckPickedReport(path, names, ui, refusalOf);
    return CheckPickedReport(path, names, ui, refusalOf,
                             [&](TextReader& report) { cache->keep(path, report, role); });
}

void CheckQuantReports(QStringList& picked, ExpectedNames& names, Ui& ui, ReportCache* cache) {
    // Stepping i back after a removal lets the report that moved into its place be checked next.
    for (qsizetype i = 0; i < picked.size(); ++i)
        if (!CheckQuantReport(picked.at(i), names, ui, cache)) picked.removeAt(i--);
}

bool SkipToCompoundTable(TextReader& report) {
    return SkipPast(report, [](QStringView line) { return isCompoundHeading(line.trimmed()); });
}

bool ReadSampleHeader(const QString& path, SampleRecord& record) {
    auto report = TextReader::open(path);
    if (!report) return false;
    ReadSampleHeader(*report, path, record);
    return true;
}

void ReadSampleHeader(TextReader& report, const QString& path, SampleRecord& record) {
    // Filled as a copy and assigned at the end, so that a date that throws leaves the caller's
    // record untouched. Fields the header does not mention keep the values they came with.
    SampleRecord filled = record;
    filled.fileName = path;
    while (!report.atEnd()) {
        const QString trimmed = report.readLine().trimmed();
        if (isCompoundHeading(trimmed)) break;
        readHeaderLine(trimmed, filled);
    }
    // The report now stands just past the heading, or at its end when there was none, and the
    // count is then 0.
    filled.compoundCount = 0;
    while (!report.atEnd() && !report.readLineView().trimmed().isEmpty()) ++filled.compoundCount;
    record = filled;
}

std::vector<char> ReadBlankDetected(const QString& path) {
    auto report = TextReader::open(path);
    if (!report) return {};
    return ReadBlankDetected(*report);
}

std::vector<char> ReadBlankDetected(TextReader& report) {
    if (!SkipToCompoundTable(report)) return {};
    std::vector<char> flags;
    while (!report.atEnd()) {
        const QString line = report.readLine();
        if (line.trimmed().isEmpty()) break;
        const QString concentration = FieldN(line, 3);
        // A concentration "12.5" counts as found, but not when it starts with a capital U or when
        // field 6 holds a capital J.
        const bool found = !concentration.isEmpty() && !concentration.startsWith('U') &&
                           !FieldN(line, 6).contains('J');
        // Lines with nothing found get a 0 instead of being skipped, so a flag's index is also its
        // line's place in the table.
        flags.push_back(found ? 1 : 0);
    }
    return flags;
}

}  // namespace kvr
