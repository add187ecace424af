#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "platform/text_reader.h"

namespace kvr {

constexpr int kMaxLevels = 10;

// One compound of the calibration report. A check calibration record is the
// same record: slot 0 holds the initial mean RF and the standard's amount,
// slot 1 the check RF and its %D.
struct CalibrationRecord {
    QString name;      // trimmed, lower case
    QChar kind = ' ';  // 'A' analyte or 'S'; only analytes vote for the level labels
    std::array<QString, kMaxLevels> levelAmount;
    std::array<QString, kMaxLevels> levelRF;
    QString meanRF;
    QString rsd;
    bool operator==(const CalibrationRecord&) const = default;
};

// What the main window keeps of the last calibration read: the level count of
// the standards list and the label of each level.
struct CalibrationLevels {
    int levelCount = 0;
    std::array<QString, kMaxLevels> levelLabels;
};

// One record per compound block after the report's second blank line, up to
// the first block whose third line is neither "A" nor "S". The used levels'
// RFs are rounded, then averaged; %RSD is the population form. A used RF that
// is not a number throws ConversionError. A report without the compound
// section gives no records.
std::vector<CalibrationRecord> ReadCalibrationRecords(TextReader& report, int levelCount);

// The line (from 0) where the compound blocks end: the internal standards'
// section follows. nullopt for a report without a compound section.
std::optional<qsizetype> CompoundSectionEnd(TextReader& report);

// The amount of the level (from 0) that more than half of the records share,
// voted by the analytes, without trailing decimal zeros: 20.000 -> 20.
QString GetLevelLabel(const std::vector<CalibrationRecord>& records, int level);

// The labels of levels 0 to levelCount - 1; the others are cleared.
void SetLevelLabels(const std::vector<CalibrationRecord>& records, CalibrationLevels& levels);

}  // namespace kvr
