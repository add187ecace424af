#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/sample_record.h"
#include "platform/text_reader.h"

namespace kvr {

// One monitoring compound of a sample's "volatile" section.
struct Recovery {
    QString name;   // lower-cased, trimmed
    QString value;  // the recovery as a whole number
    bool operator==(const Recovery&) const = default;
};

// The monitoring compound recoveries of one sample, in its report's order.
// Form II matches them to its columns by name.
struct MonitoringRecord {
    QString sampleNo;   // zrtSampleNo
    int position = -1;  // in the sample list
    QString fileName;   // the report read
    std::vector<Recovery> recoveries;
};

// Reads the report's "volatile" section from its first line on; nullopt when
// the report has none. A recovery that is not a number throws ConversionError.
std::optional<MonitoringRecord> ReadMonitoringRecord(TextReader& report, const QString& sampleNo);

// A sample that gave no record, and why.
struct SkippedSample {
    enum class Reason { CannotOpen, NoVolatileSection };
    int position;  // in the sample list
    QString sampleNo;
    QString fileName;
    Reason reason;
};

// One record per sample whose report has a "volatile" section, in list order.
struct MonitoringRecords {
    std::vector<MonitoringRecord> records;
    std::vector<SkippedSample> skipped;
};

MonitoringRecords BuildMonitoringRecords(const std::vector<SampleRecord>& samples);

}  // namespace kvr
