#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/text_reader.h"

namespace kvr {

// The kind of limits a recovery-ranges file gives per compound, in file order.
enum class LimitKind { Water = 1, Soil = 2, Oil = 3 };

// One compound's acceptance range for the chosen kind of limits.
struct RecoveryRange {
    QString name;  // trimmed, as in the file
    double low = 0;
    double high = 0;
};

using RecoveryRanges = std::vector<RecoveryRange>;

// A ranges file's first line begins with "recovery ranges", in any case.
bool IsRecoveryRangesLine(const QString& firstLine);

// Whether the file can be opened and its first line marks it as a ranges file.
enum class RangesFileCheck { Ok, CannotOpen, WrongType };
RangesFileCheck CheckRecoveryRangesFile(const QString& path);

// The compound lines of an opened ranges file for one kind of limits: line 2
// counts them; each reads name;water low;water high;soil low;soil high;oil
// low;oil high. The pairs before the chosen one must convert too; a count or
// number that does not convert throws ConversionError.
RecoveryRanges ReadRecoveryRanges(TextReader& file, LimitKind kind);

// "*" when the recovery lies outside the compound's range; a limit itself is
// inside. No range, no flag.
QString RecoveryFlag(const RecoveryRange* range, const QString& recovery);

// "(81-117)" for the range, "" for none.
QString RangeText(const RecoveryRange* range);

}  // namespace kvr
