/*
 * Gathers the monitoring compound recoveries that Form II prints, one report per sample. A sample
 * ends up either in the records or in the skipped list with a reason, and both keep its list
 * position. A recovery that fails to convert is not caught here, so its exception ends the whole
 * build.
 */
#include "forms/sample/monitoring_record.h"

#include "data/text_line.h"
#include "platform/conversion.h"

namespace kvr {

std::optional<MonitoringRecord> ReadMonitoringRecord(TextReader& report, const QString& sampleNo) {
    report.rewind();
    if (!SkipPast(report, [](QStringView line) { return BeginsWith(line, "volatile"); }))
        return std::nullopt;
    MonitoringRecord record;
    record.sampleNo = sampleNo;
    // The line after the keyword is the section's heading, or blank for an empty section.
    if (report.readLine().trimmed().isEmpty()) return record;
    while (!report.atEnd()) {
        const QString line = report.readLine();
        if (line.trimmed().isEmpty()) break;
        if (!line.contains(u';')) continue;
        // Lower-casing lets reports that differ only in case match by name.
        record.recoveries.push_back({FieldN(line, 2).toLower(), RoundToWhole(FieldN(line, 3))});
    }
    return record;
}

MonitoringRecords BuildMonitoringRecords(const std::vector<SampleRecord>& samples) {
    MonitoringRecords built;
    for (size_t i = 0; i < samples.size(); ++i) {
        const SampleRecord& sample = samples[i];
        const int position = static_cast<int>(i);
        const QString sampleNo = sample.field(zrtSampleNo);
        auto report = TextReader::open(sample.fileName);
        if (!report) {
            built.skipped.push_back(
                {position, sampleNo, sample.fileName, SkippedSample::Reason::CannotOpen});
            continue;
        }
        auto record = ReadMonitoringRecord(*report, sampleNo);
        if (!record) {
            built.skipped.push_back(
                {position, sampleNo, sample.fileName, SkippedSample::Reason::NoVolatileSection});
            continue;
        }
        // Filled in before the move, since the reader knows neither value.
        record->position = position;
        record->fileName = sample.fileName;
        built.records.push_back(std::move(*record));
    }
    return built;
}

}  // namespace kvr
