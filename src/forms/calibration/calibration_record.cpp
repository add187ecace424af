/*
 * Parses the compound blocks of a calibration report into records and derives a label for each
 * level from them. ReadCalibrationRecords reads three lines per block: readLevels fills the
 * amounts and RFs, then computeStatistics works from those RFs, so that order is fixed.
 * CompoundSectionEnd walks the same blocks with the same stop test, and the two must change
 * together. Both rewind first, so neither depends on where earlier reading left the report.
 */
#include "forms/calibration/calibration_record.h"

#include <cmath>

#include "data/text_line.h"
#include "platform/conversion.h"

namespace kvr {

namespace {

bool isBlank(QStringView line) {
    return line.trimmed().isEmpty();
}

// The compound section starts after the second line that is blank.
bool skipToCompoundSection(TextReader& report) {
    int blanks = 0;
    // The count rises only on a blank line, since && stops early otherwise; the two blanks need
    // not be adjacent.
    return SkipPast(report, [&blanks](QStringView line) { return isBlank(line) && ++blanks == 2; });
}

// Blank RFs, the unused levels, are left out of n. RFs 1, 2 and 3 give n = 3, sum = 6, squares =
// 14: mean 2, spread 3 * 14 - 36 = 6, and 100 * sqrt(6 / 9) / 2 = 40.82 %RSD. With no RF at all
// both results stay empty.
void computeStatistics(CalibrationRecord& record) {
    int n = 0;
    double sum = 0;
    double squares = 0;
    for (const QString& rf : record.levelRF) {
        if (isBlank(rf)) continue;
        const double x = StrToFloat(rf);
        ++n;
        sum += x;
        squares += x * x;
    }
    if (n == 0) return;
    double mean = sum / n;
    if (!std::isfinite(mean)) {
        // The sum overflowed: average the parts instead.
        mean = 0;
        for (const QString& rf : record.levelRF)
            if (!isBlank(rf)) mean += StrToFloat(rf) / n;
    }
    record.meanRF = RoundToWhole(FormatGeneral(mean));
    // The mean is already stored; only the %RSD, which divides by it, is skipped.
    if (mean == 0) return;
    // Sums too large for a double leave the %RSD empty rather than meaningless.
    const double spread = n * squares - sum * sum;
    if (!std::isfinite(spread)) return;
    // Rounding can leave the spread of equal RFs slightly below zero; the max keeps sqrt from
    // giving NaN.
    const double rsd = 100 * std::sqrt(std::max(0.0, spread / (double(n) * n))) / mean;
    if (std::isfinite(rsd)) record.rsd = FormatFixed2(rsd);
}

// First line of a block: name;{amount;x;x;rf;x;x;}...flags;anything
void readLevels(const QString& firstLine, int levelCount, CalibrationRecord& record) {
    // For "x;20;a;b;512;c;d;50;a;b;498;c;d;10;z" the name and "z" are cut off and the flags are
    // "10". Level 0 gets amount 20 and RF 512; level 1 gets amount 50, but its flag 0 leaves the
    // RF empty. A level beyond the end of the flags counts as unused.
    QString rest = DropFields(firstLine, 1);
    const qsizetype last = rest.lastIndexOf(';');
    rest = last < 0 ? QString() : rest.left(last);
    const QString flags = TextAfterLast(rest, ';');
    for (int level = 0; level < levelCount; ++level) {
        record.levelAmount[level] = TextBeforeSemicolon(rest);
        rest = DropFields(rest, 3);
        if (flags.mid(level, 1) == "1")
            record.levelRF[level] = RoundToWhole(TextBeforeSemicolon(rest));
        rest = DropFields(rest, 3);
    }
}

}  // namespace

std::vector<CalibrationRecord> ReadCalibrationRecords(TextReader& report, int levelCount) {
    levelCount = std::clamp(levelCount, 0, kMaxLevels);
    report.rewind();
    std::vector<CalibrationRecord> records;
    if (!skipToCompoundSection(report)) return records;
    for (;;) {
        const QString first = report.readLine();
        report.readLine();
        const QString third = report.readLine();
        if (!third.startsWith('A') && !third.startsWith('S')) break;
        CalibrationRecord record;
        record.name = FirstField(first).trimmed().toLower();
        record.kind = third.at(0);
        readLevels(first, levelCount, record);
        computeStatistics(record);
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<qsizetype> CompoundSectionEnd(TextReader& report) {
    report.rewind();
    if (!skipToCompoundSection(report)) return std::nullopt;
    for (;;) {
        // Taken before the three reads, so the result is the first line of the block that fails
        // the test.
        const qsizetype start = report.position();
        report.readLine();
        report.readLine();
        const QString third = report.readLine();
        if (!third.startsWith('A') && !third.startsWith('S')) return start;
    }
}

QString GetLevelLabel(const std::vector<CalibrationRecord>& records, int level) {
    if (records.empty() || level < 0 || level >= kMaxLevels) return {};
    QString label = records.front().levelAmount[level].trimmed();
    const qsizetype half = qsizetype(records.size()) / 2;
    for (const CalibrationRecord& candidate : records) {
        if (candidate.kind != 'A') continue;
        label = candidate.levelAmount[level].trimmed();
        qsizetype sharing = 0;
        for (const CalibrationRecord& other : records)
            if (&other != &candidate && other.kind == 'A' && other.levelAmount[level] == label)
                ++sharing;
        // The candidate itself is not counted, while half is taken from all records, "S" included:
        // of 10 records, 6 other analytes must match. Without a winner the last analyte's amount
        // stays, and without analytes the first record's.
        if (sharing > half) break;
    }
    // Only zeros after a decimal point go: 200 stays 200.
    if (label.contains('.')) {
        while (label.endsWith('0')) label.chop(1);
        if (label.endsWith('.')) label.chop(1);
    }
    return label;
}

void SetLevelLabels(const std::vector<CalibrationRecord>& records, CalibrationLevels& levels) {
    for (int level = 0; level < kMaxLevels; ++level)
        levels.levelLabels[level] =
            level < levels.levelCount ? GetLevelLabel(records, level) : QString();
}

}  // namespace kvr
