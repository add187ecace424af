#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "data/sample_record.h"
#include "platform/text_reader.h"

namespace kvr {

constexpr int kMaxMonitoringCompounds = 21;

// The monitoring compound recoveries of one sample, from its report's
// "volatile" section. Compound k of every sample stands in column k.
struct MonitoringRecord {
    QString sampleNo;  // zrtSampleNo
    int count = 0;     // compounds read
    // Lower-cased names; filled only in the record that names the columns.
    std::array<QString, kMaxMonitoringCompounds> names;
    std::array<QString, kMaxMonitoringCompounds> values;  // recoveries as whole numbers
};

// Reads the report's "volatile" section from its first line on; nullopt when
// the report has none. A recovery that is not a number throws ConversionError.
std::optional<MonitoringRecord> ReadMonitoringRecord(TextReader& report, const QString& sampleNo,
                                                     bool withNames);

// A sample that gave no record, and why.
struct SkippedSample {
    enum class Reason { CannotOpen, NoVolatileSection };
    int position;  // in the sample list
    QString fileName;
    Reason reason;
};

// One record per sample whose report has a "volatile" section, in list order;
// the first of them names the columns.
struct MonitoringRecords {
    std::vector<MonitoringRecord> records;
    std::vector<SkippedSample> skipped;
};

MonitoringRecords BuildMonitoringRecords(const std::vector<SampleRecord>& samples);

}  // namespace kvr
