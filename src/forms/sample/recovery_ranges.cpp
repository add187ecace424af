/*
 * Reads the acceptance ranges for one kind of limits from a text file, and flags or prints
 * recoveries against them. The caller can test the file type first; ReadRecoveryRanges itself
 * skips the first line without checking it.
 */
#include "forms/sample/recovery_ranges.h"

#include <QStringList>

#include "platform/conversion.h"

namespace kvr {

namespace {

// The length of "recovery ranges", so further text on the first line does not matter.
constexpr int kMarkerLength = 15;

}  // namespace

bool IsRecoveryRangesLine(const QString& firstLine) {
    return firstLine.left(kMarkerLength).toLower() == QLatin1String("recovery ranges");
}

RangesFileCheck CheckRecoveryRangesFile(const QString& path) {
    auto file = TextReader::open(path);
    if (!file) return RangesFileCheck::CannotOpen;
    return IsRecoveryRangesLine(file->readLine()) ? RangesFileCheck::Ok
                                                  : RangesFileCheck::WrongType;
}

RecoveryRanges ReadRecoveryRanges(TextReader& file, LimitKind kind) {
    file.rewind();
    file.readLine();
    const int count = StrToInt(file.readLine());
    const int pairs = static_cast<int>(kind);
    RecoveryRanges ranges;
    for (int i = 0; i < count; ++i) {
        const QStringList fields = file.readLine().split(u';');
        RecoveryRange range;
        range.name = fields.value(0).trimmed();
        // Each pass overwrites the one before, so the chosen pair is what remains. For soil, pass
        // 1 converts fields 1 and 2, and pass 2 replaces them with fields 3 and 4.
        for (int pair = 1; pair <= pairs; ++pair) {
            range.low = StrToFloat(fields.value(2 * pair - 1));
            // The oil high value is all the rest of the line.
            range.high = StrToFloat(pair == 3 ? fields.mid(6).join(u';') : fields.value(2 * pair));
        }
        ranges.push_back(range);
    }
    return ranges;
}

QString RecoveryFlag(const RecoveryRange* range, const QString& recovery) {
    if (!range) return {};
    const double value = StrToFloat(recovery);
    // For a range of 81 to 117, a recovery of 80 gets "*" and 81 gets none.
    return value < range->low || value > range->high ? QStringLiteral("*") : QString();
}

QString RangeText(const RecoveryRange* range) {
    if (!range) return {};
    return "(" + FormatGeneral(range->low) + "-" + FormatGeneral(range->high) + ")";
}

}  // namespace kvr
