#include "forms/continuing/form8_rows.h"

#include <cmath>

#include "data/text_line.h"
#include "forms/calibration/calibration_record.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

constexpr int kListedLevels = 5;

QString wholePart(const QString& text) {
    return text.left(text.indexOf(u'.'));
}

std::optional<double> numberOf(const QString& text) {
    try {
        return StrToFloat(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// Half away from zero, no decimals.
QString fixedWhole(double value) {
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
    const auto rt = numberOf(text);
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
    std::optional<int> concentration;
    try {
        concentration = StrToInt(selected);
    } catch (const ConversionError&) {
    }
    if (concentration) {
        const std::vector<CalibrationRecord> records = ReadCalibrationRecords(report, levelCount);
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

}  // namespace

bool SetStandardLimits(StandardIsRow& row, const QString& standard, Ui& ui) {
    const auto area = numberOf(row.area);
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
    if (!checkReport && !(level = selectedLevel(report, entries, levelCount, ui)))
        return std::nullopt;
    std::array<StandardIsRow, 3> rows;
    for (int standard = 0; standard < 3; ++standard) {
        const QString& name = kInternalStandards[standard];
        if (!FindLineByField(name, checkReport ? 2 : 1, report)) {
            ui.showMessage(
                "Internal Standard Not Found",
                name + " was not found in " + reportName + ".\nForm VIII will not be printed.",
                MessageIcon::None);
            return std::nullopt;
        }
        const QString line = report.readLine();
        StandardIsRow& row = rows[standard];
        row.area = wholePart(FieldN(line, checkReport ? 10 : 6 * (*level + 1) + 1));
        const auto rt = retentionTime(
            checkReport ? FieldN(line, 11) : RetentionTimeEdit(entries, standard), name, ui);
        if (!rt) return std::nullopt;
        row.rt = *rt;
        if (!SetStandardLimits(row, name, ui)) return std::nullopt;
    }
    return rows;
}

SampleIsValues ReadSampleIsSection(TextReader& report) {
    SampleIsValues values;
    if (!SkipPast(report, [](const QString& line) {
            return line.mid(10, 32).trimmed().toLower() == u"internal standard data";
        }))
        return values;
    report.readLine();
    while (!report.atEnd()) {
        const QString line = report.readLine();
        for (int standard = 0; standard < 3; ++standard) {
            if (!line.startsWith(kInternalStandards[standard])) continue;
            values.area[standard] = wholePart(FieldN(line, 2));
            values.rt[standard] = FieldN(line, 3);
            break;
        }
    }
    return values;
}

std::vector<SampleIsValues> ReadSampleIsValues(const std::vector<SampleRecord>& samples, Ui& ui,
                                               bool& missing) {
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
            missing = true;
            continue;
        }
        values[i] = ReadSampleIsSection(*report);
    }
    return values;
}

bool IsOutsideLimits(const QString& value, const QString& lower, const QString& upper) {
    if (value.trimmed().isEmpty() || lower.trimmed().isEmpty() || upper.trimmed().isEmpty())
        return false;
    std::array<double, 3> numbers{};
    const std::array<const QString*, 3> texts = {&value, &lower, &upper};
    for (size_t i = 0; i < texts.size(); ++i) {
        const auto number = numberOf(*texts[i]);
        if (!number) break;
        numbers[i] = *number;
    }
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
    }
    const int count = static_cast<int>(rows.samples.size());
    rows.pageTotal = count == 0 ? 1 : (count - 1) / kForm8RowsPerPage + 1;
    return rows;
}

}  // namespace kvr
