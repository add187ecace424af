/*
 * Turns the standard's report and the samples' reports into the texts and flags that Form VIII
 * prints. ReadStandardIsValues finds the three internal standards and has SetStandardLimits add
 * their limits; ReadSampleIsValues collects the same three from each sample's report;
 * MakeForm8Rows then compares the two. A failure on the standard's side stops with a message and
 * nullopt, since no sample could be checked without limits. A fault inside a sample's report is
 * kept as a gap text and ends up in notChecked, so the other samples still get their rows. Arrays
 * of three are in the order of kInternalStandards throughout.
 */
#include "forms/continuing/form8_rows.h"

#include <cmath>

#include "data/name_match.h"
#include "data/text_line.h"
#include "forms/calibration/calibration_record.h"
#include "forms/continuing/check_cal_report.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

constexpr int kListedLevels = 5;

// Cuts and does not round: "1234.9" gives "1234". Without a "." indexOf gives -1, for which left
// returns the whole text.
QString wholePart(const QString& text) {
    return text.left(text.indexOf(u'.'));
}

// Half away from zero, no decimals.
QString fixedWhole(double value) {
    // The value is rounded first, so formatting has no half left to decide: 617.5 gives "618".
    return QString::number(std::round(value), 'f', 0);
}

void reportValue(Ui& ui, const QString& what, const QString& text, const QString& standard) {
    ui.showMessage("Incorrect Value",
                   "The " + what + " '" + text + "' of " + standard +
                       "\nis not a number. Form VIII will not be printed.",
                   MessageIcon::None);
}

// The retention time written "%.2f"; nullopt after a message when it is not a number.
std::optional<QString> retentionTime(const QString& text, const QString& standard, Ui& ui) {
    const auto rt = ToFloat(text);
    if (!rt) {
        reportValue(ui, "retention time", text, standard);
        return std::nullopt;
    }
    return FormatFixed2(*rt);
}

// The level of the selected concentration; nullopt after a message when none has it.
std::optional<int> selectedLevel(TextReader& report, const ArtSummEntries& entries, int levelCount,
                                 Ui& ui) {
    const QString selected = ConcComboText(entries);
    // Stays empty when the text is not a whole number. That case then ends in the same message as
    // a concentration no level has.
    std::optional<int> concentration;
    try {
        concentration = StrToInt(selected);
    } catch (const ConversionError&) {
    }
    if (concentration) {
        const std::vector<CalibrationRecord> records = ReadCalibrationRecords(report, levelCount);
        // The number is turned back into text so that labels are compared with plain digits. The
        // first matching level wins, counted from 0; without records no label is asked for.
        for (int level = 0; level < kListedLevels && !records.empty(); ++level)
            if (GetLevelLabel(records, level) == QString::number(*concentration)) return level;
    }
    ui.showMessage("Concentration Not Found",
                   "A " + selected +
                       " ug/L concentration was not found. Return to\nForm 8 entry to enter the "
                       "appropriate concentration.",
                   MessageIcon::None);
    return std::nullopt;
}

QStringList internalStandardNames() {
    return {kInternalStandards.begin(), kInternalStandards.end()};
}

// A line of the standard's report that may be an internal standard's.
struct StandardLine {
    int lineNumber;  // from 1
    QString text;
    QString name;
    QString area;
    QString rt;
    bool own;  // the report marks it as an internal standard's own line
};

// The check report's compound lines: area in field 10, RT in 11; an
// internal standard's own line has no response factor.
std::vector<StandardLine> checkReportLines(TextReader& report) {
    std::vector<StandardLine> lines;
    for (const CheckCompoundLine& line : ReadCheckCompoundLines(report))
        lines.push_back({line.lineNumber, line.text, line.record.name, line.area, line.rt,
                         line.internalStandard});
    return lines;
}

// Every line of the calibration report by its first field, with the area of
// the level: the sixth of its six fields. The internal standards' own lines
// stand in the section after the compound blocks.
std::vector<StandardLine> calibrationLines(TextReader& report, int level) {
    // The section's place is looked up before the rewind, because this and earlier reads may leave
    // the reader anywhere in the report.
    const std::optional<qsizetype> section = CompoundSectionEnd(report);
    std::vector<StandardLine> lines;
    report.rewind();
    while (!report.atEnd()) {
        // Taken before the line is read, so it is the line's own position from 0. It is compared
        // with the section's start and, plus 1, gives the line number shown in messages.
        const qsizetype at = report.position();
        const QString text = report.readLine();
        if (!text.contains(u';')) continue;
        // The name is field 1 and each level takes six fields after it, its area last: level 0
        // reads field 7, level 2 field 19. The RT stays empty because in this mode it comes from
        // the dialog. If no section was found, no line counts as the standard's own.
        lines.push_back({int(at) + 1, text.trimmed(), FirstField(text),
                         FieldN(text, 6 * (level + 1) + 1), QString(), section && at >= *section});
    }
    return lines;
}

// The one line of an internal standard: the only line of its name, or of
// several the only one the report marks as its own. nullopt after a message
// otherwise: never the first of two.
std::optional<size_t> ownLine(const NamePair& pair, const std::vector<StandardLine>& lines,
                              const QString& reportName, Ui& ui) {
    if (pair.right.empty()) {
        ui.showMessage(
            "Internal Standard Not Found",
            pair.name + " was not found in " + reportName + ".\nForm VIII will not be printed.",
            MessageIcon::None);
        return std::nullopt;
    }
    // A single line of the name is taken even when it is not marked as own; the mark matters only
    // for choosing between several.
    if (const auto only = pair.onlyRight()) return *only;
    std::vector<size_t> own;
    for (const size_t k : pair.right)
        if (lines[k].own) own.push_back(k);
    // Two marked lines are as undecided as none. The message then lists every candidate with its
    // line number and at most 60 characters of its text.
    if (own.size() == 1) return own.front();
    QStringList named;
    for (const size_t k : pair.right)
        named << "line " + QString::number(lines[k].lineNumber) + ": " + lines[k].text.left(60);
    ui.showMessage("Internal Standard Not Told Apart",
                   pair.name + " stands on " + QString::number(pair.right.size()) + " lines of " +
                       reportName +
                       " and the report does not tell which is the internal "
                       "standard's:\n" +
                       named.join('\n') + "\nForm VIII will not be printed.",
                   MessageIcon::None);
    return std::nullopt;
}

}  // namespace

// The limits are worked out from the row's printed texts, so they agree with the figures on the
// form. Area "1235" gives 2470 and 618, RT "5.20" gives 5.70 and 4.70. The rt must already be a
// number, as retentionTime leaves it, because only the area is tested here.
bool SetStandardLimits(StandardIsRow& row, const QString& standard, Ui& ui) {
    const auto area = ToFloat(row.area);
    if (!area) {
        reportValue(ui, "area", row.area, standard);
        return false;
    }
    const double rt = StrToFloat(row.rt);
    row.areaUpper = fixedWhole(*area * 2.0);
    row.areaLower = fixedWhole(*area * 0.5);
    row.rtUpper = FormatFixed2(rt + 0.5);
    row.rtLower = FormatFixed2(rt - 0.5);
    return true;
}

std::optional<std::array<StandardIsRow, 3>> ReadStandardIsValues(TextReader& report,
                                                                 const QString& reportName,
                                                                 const ArtSummEntries& entries,
                                                                 int levelCount, Ui& ui) {
    const bool checkReport = entries.mode == ArtSummMode::CheckReport;
    std::optional<int> level;
    // Only the calibration report has levels to choose from. In check report mode the level stays
    // empty, and it is not read below.
    if (!checkReport && !(level = selectedLevel(report, entries, levelCount, ui)))
        return std::nullopt;
    const std::vector<StandardLine> lines =
        checkReport ? checkReportLines(report) : calibrationLines(report, *level);
    QStringList names;
    // Names are added in the order of the lines, so the indices in a pair's right side can be used
    // directly on lines.
    for (const StandardLine& line : lines) names << line.name;
    const std::vector<NamePair> pairs = MatchByName(internalStandardNames(), names);
    std::array<StandardIsRow, 3> rows;
    for (int standard = 0; standard < 3; ++standard) {
        const QString& name = kInternalStandards[standard];
        const auto found = ownLine(pairs[size_t(standard)], lines, reportName, ui);
        // The first standard that fails ends the reading, so a caller never gets a partly filled
        // set.
        if (!found) return std::nullopt;
        const StandardLine& line = lines[*found];
        StandardIsRow& row = rows[standard];
        row.area = wholePart(line.area);
        const auto rt =
            retentionTime(checkReport ? line.rt : RetentionTimeEdit(entries, standard), name, ui);
        if (!rt) return std::nullopt;
        row.rt = *rt;
        if (!SetStandardLimits(row, name, ui)) return std::nullopt;
    }
    return rows;
}

SampleIsValues ReadSampleIsSection(TextReader& report, const QString& reportName) {
    SampleIsValues values;
    // The heading is looked for in 32 characters from index 10, without case or surrounding
    // blanks; whatever stands before index 10 does not matter.
    if (!SkipPast(report, [](QStringView line) {
            return line.mid(10, 32).trimmed().toString().toLower() == u"internal standard data";
        })) {
        values.sectionGap = "no internal standard section in " + reportName;
        return values;
    }
    // The line right under the heading is passed over without being taken as a standard.
    report.readLine();
    QStringList lines, names;
    while (!report.atEnd()) {
        const QString line = report.readLine();
        if (line.trimmed().isEmpty()) break;
        lines << line;
        names << FirstField(line);
    }
    const std::vector<NamePair> pairs = MatchByName(internalStandardNames(), names);
    for (size_t standard = 0; standard < 3; ++standard) {
        const NamePair& pair = pairs[standard];
        const auto k = pair.onlyRight();
        // Covers a name found on no line as well as one found on several; the values stay empty in
        // both cases.
        if (!k) {
            values.gap[standard] = RightGap(pair, reportName);
            continue;
        }
        const QString& line = lines[qsizetype(*k)];
        values.area[standard] = wholePart(FieldN(line, 2));
        values.rt[standard] = FieldN(line, 3);
        QStringList wrong;
        // The test uses the whole field, because the cut area can hide a fault: "12.3x" would be
        // cut to "12". Values that fail are kept beside the gap, so the form still shows what the
        // report says.
        if (!ToFloat(FieldN(line, 2))) wrong << "area '" + FieldN(line, 2) + "'";
        if (!ToFloat(values.rt[standard])) wrong << "RT '" + values.rt[standard] + "'";
        if (!wrong.isEmpty())
            values.gap[standard] = "the " + wrong.join(" and the ") + " in " + reportName +
                                   (wrong.size() > 1 ? " are" : " is") + " not a number";
    }
    return values;
}

std::vector<SampleIsValues> ReadSampleIsValues(const std::vector<SampleRecord>& samples, Ui& ui,
                                               bool& missing) {
    // Sized in advance so that values[i] belongs to samples[i]. A report that does not open leaves
    // an empty entry at its place and later rows do not shift.
    std::vector<SampleIsValues> values(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const QString& path = samples[i].fileName;
        auto report = TextReader::open(ResolveFile(path, FolderOf(path)));
        if (!report) {
            ui.showMessage("File Not Found",
                           path +
                               "\ncould not be found.  Use Data Files|Load Files menu option\nto "
                               "relocate file",
                           MessageIcon::None);
            // Only ever set, never cleared here, so the caller has to start it at false.
            missing = true;
            continue;
        }
        values[i] = ReadSampleIsSection(*report, NamePart(path));
    }
    return values;
}

bool IsOutsideLimits(const QString& value, const QString& lower, const QString& upper) {
    if (value.trimmed().isEmpty() || lower.trimmed().isEmpty() || upper.trimmed().isEmpty())
        return false;
    std::array<double, 3> numbers{};
    const std::array<const QString*, 3> texts = {&value, &lower, &upper};
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto number = ToFloat(*texts[i]);
        // When the value itself does not convert, all three numbers stay 0 and the result is
        // false. Such a value is not flagged; its gap text reports it instead.
        if (!number) break;
        numbers[i] = *number;
    }
    // Both comparisons are strict, so a value exactly on a limit is inside: with limits 618 and
    // 2470, 2470 passes and 2471 is flagged.
    return numbers[0] > numbers[2] || numbers[0] < numbers[1];
}

Form8Rows MakeForm8Rows(const std::array<StandardIsRow, 3>& standard,
                        const std::vector<SampleRecord>& samples,
                        const std::vector<SampleIsValues>& values) {
    Form8Rows rows;
    rows.standard = standard;
    for (size_t i = 0; i < samples.size() && i < values.size(); ++i) {
        Form8SampleRow row;
        row.zrtSampleNo = samples[i].field(zrtSampleNo);
        row.values = values[i];
        for (int s = 0; s < 3; ++s) {
            row.areaOutside[s] =
                IsOutsideLimits(row.values.area[s], standard[s].areaLower, standard[s].areaUpper);
            row.rtOutside[s] =
                IsOutsideLimits(row.values.rt[s], standard[s].rtLower, standard[s].rtUpper);
        }
        rows.samples.push_back(std::move(row));
        // Called after the row has been moved into the list, so the sample number is read from
        // samples and not from row. An empty reason adds nothing.
        const auto gap = [&](const QString& item, const QString& reason) {
            if (!reason.isEmpty())
                rows.notChecked.push_back(
                    {samples[i].field(zrtSampleNo), int(i), item, reason, true});
        };
        // A missing section leaves the three gaps below empty, so it gives one entry without an
        // item and not one per standard.
        gap({}, values[i].sectionGap);
        for (int s = 0; s < 3; ++s) gap("IS" + QString::number(s + 1), values[i].gap[s]);
    }
    const int count = static_cast<int>(rows.samples.size());
    // 22 samples give 21 / 22 + 1 = 1 page, 23 give 22 / 22 + 1 = 2. Without samples the form
    // still has one page.
    rows.pageTotal = count == 0 ? 1 : (count - 1) / kForm8RowsPerPage + 1;
    return rows;
}

}  // namespace kvr
