/*
 * Keeps what one reading of a report yields, keyed by its path, and answers later lookups from
 * that store. A path that was not kept is read from its file instead, so a lookup needs no earlier
 * keep(). A date that fails to convert does not stop keep(): the error is stored and thrown again
 * by each record() call.
 */
#include "data/report_cache.h"

#include "data/data_file_set.h"
#include "data/quant_report.h"

namespace kvr {

void ReportCache::keep(const QString& path, TextReader& report, ReportRole role) {
    Kept kept;
    try {
        report.rewind();
        ReadSampleHeader(report, path, kept.record);
    } catch (const ConversionError& error) {
        // ReadSampleHeader fills the record in place and may throw partway, so half-read fields
        // are dropped.
        kept.record = SampleRecord();
        kept.dateError = error;
    }
    if (role == ReportRole::LabBlank) {
        // The header reading has moved the position.
        report.rewind();
        kept.blankDetected = ReadBlankDetected(report);
    }
    kept_.insert(path, std::move(kept));
}

SampleRecord ReportCache::record(const QString& path) const {
    const auto found = kept_.constFind(path);
    if (found == kept_.constEnd()) return ReadSampleRecord(path);
    if (found->dateError) throw *found->dateError;
    return found->record;
}

std::vector<char> ReportCache::blankDetected(const QString& path) const {
    const auto found = kept_.constFind(path);
    if (found == kept_.constEnd() || !found->blankDetected) return ReadBlankDetected(path);
    return *found->blankDetected;
}

SampleRecord ReadSampleRecord(const QString& path, const ReportCache* cache) {
    return cache ? cache->record(path) : ReadSampleRecord(path);
}

std::vector<char> ReadBlankDetected(const QString& path, const ReportCache* cache) {
    return cache ? cache->blankDetected(path) : ReadBlankDetected(path);
}

}  // namespace kvr
