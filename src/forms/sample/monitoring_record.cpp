#include "forms/sample/monitoring_record.h"

#include "data/text_line.h"
#include "forms/calibration/calibration_record.h"

namespace kvr {

std::optional<MonitoringRecord> ReadMonitoringRecord(TextReader& report, const QString& sampleNo,
                                                     bool withNames) {
    report.rewind();
    if (!SkipPast(report, [](const QString& line) { return BeginsWith(line, "volatile"); }))
        return std::nullopt;
    MonitoringRecord record;
    record.sampleNo = sampleNo;
    // The line after the keyword is the section's heading, or blank for an empty section.
    if (report.readLine().trimmed().isEmpty()) return record;
    while (!report.atEnd() && record.count < kMaxMonitoringCompounds) {
        const QString line = report.readLine();
        if (line.trimmed().isEmpty()) break;
        if (!line.contains(u';')) continue;
        const auto slot = static_cast<size_t>(record.count);
        if (withNames) record.names[slot] = FieldN(line, 2).toLower();
        record.values[slot] = RoundToWhole(FieldN(line, 3));
        ++record.count;
    }
    return record;
}

MonitoringRecords BuildMonitoringRecords(const std::vector<SampleRecord>& samples) {
    MonitoringRecords built;
    for (size_t i = 0; i < samples.size(); ++i) {
        const SampleRecord& sample = samples[i];
        const int position = static_cast<int>(i);
        auto report = TextReader::open(sample.fileName);
        if (!report) {
            built.skipped.push_back({position, sample.fileName, SkippedSample::Reason::CannotOpen});
            continue;
        }
        auto record =
            ReadMonitoringRecord(*report, sample.field(zrtSampleNo), built.records.empty());
        if (!record) {
            built.skipped.push_back(
                {position, sample.fileName, SkippedSample::Reason::NoVolatileSection});
            continue;
        }
        built.records.push_back(*record);
    }
    return built;
}

}  // namespace kvr
