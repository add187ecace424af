/*
 * Gives a new record its default header values and decides whether a record holds entries that
 * reading its report again would lose. HoldsTypedValues compares with a freshly constructed
 * record, so a changed default in the constructor also changes what counts as typed.
 */
#include "data/sample_record.h"

#include <algorithm>
#include <iterator>

namespace kvr {

SampleRecord::SampleRecord() {
    headerFields[matrix] = "WATER";
    headerFields[wtVolUnits] = "mL";
    headerFields[level] = "LOW";
    headerFields[percentMoisture] = "N/A";
    headerFields[soilExtractVolume] = "N/A";
    headerFields[soilAliquotVolume] = "N/A";
    headerFields[concUnits] = "ug/L";
    headerFields[heatedPurge] = "N";
}

namespace {

// The fields a report fills; reading the report again gives them back.
constexpr HeaderIndex kReportFields[] = {zrtSampleNo, labSampleId,  sampleWtVol,
                                         labFileId,   dateAnalyzed, instrumentId};

// A box with only "/", ":" and blanks counts as empty, so it equals a field never set. Other text
// keeps its separators: "N/A" stays "N/A".
QString withoutDateMask(const QString& text) {
    QString bare = text;
    bare.remove('/').remove(':');
    return bare.trimmed().isEmpty() ? QString() : text.trimmed();
}

}  // namespace

bool HoldsTypedValues(const SampleRecord& record) {
    if (record.ticList && !record.ticList->empty()) return true;
    const SampleRecord loaded;
    for (int index = 0; index < kHeaderFieldCount; ++index) {
        const auto field = static_cast<HeaderIndex>(index);
        // Differences in these fields do not count, since the report supplies them.
        if (std::find(std::begin(kReportFields), std::end(kReportFields), field) !=
            std::end(kReportFields))
            continue;
        if (withoutDateMask(record.field(field)) != withoutDateMask(loaded.field(field)))
            return true;
    }
    return false;
}

}  // namespace kvr
