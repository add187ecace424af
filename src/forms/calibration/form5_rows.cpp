/*
 * Turns the typed tune entries and the sample list into the finished content of Form V. Typed
 * values are converted first, so a bad one throws before any sample is looked at. The injection
 * time converted here is then the reference against which each sample's analysis time is checked.
 */
#include "forms/calibration/form5_rows.h"

#include "forms/date_box.h"
#include "platform/conversion.h"

namespace kvr {

int Form5Rows::pageCount() const {
    const int count = static_cast<int>(samples.size());
    // Rounds up: 22 samples give 43 / 22 = 1 page, 23 give 44 / 22 = 2. An empty list still gets
    // one page.
    return count == 0 ? 1 : (count + kTunedSamplesPerPage - 1) / kTunedSamplesPerPage;
}

std::array<AbundanceRow, kIonCount> EvaluateAbundances(const TuneEntries& entries) {
    std::array<AbundanceRow, kIonCount> rows{};
    for (size_t ion = 0; ion < kIonCriteria.size(); ++ion) {
        const IonCriterion& criterion = kIonCriteria[ion];
        const QString& value = entries.StringGrid1[ion];
        const double x = StrToFloat(value);
        // Both limits are themselves acceptable; only values beyond them are flagged.
        const bool flagged = x < criterion.low || x > criterion.high;
        rows[ion] = {&criterion, value, value + (flagged ? kOutsideCriterion : kWithinCriterion),
                     flagged};
    }
    return rows;
}

Form5Rows ComputeForm5Rows(const TuneEntries& entries, const DataFileSet& files, int headerSample) {
    Form5Rows rows;
    rows.tune = entries;
    rows.injection = {StrToDateTime(entries.MaskEdit1 + " " + entries.MaskEdit2)};
    rows.abundances = EvaluateAbundances(entries);
    // Without a list the form still has its tune and abundances, with an empty header and no
    // samples.
    if (!files.sampleList) return rows;
    const std::vector<SampleRecord>& list = *files.sampleList;
    if (headerSample >= 0 && headerSample < static_cast<int>(list.size()))
        rows.header = list[static_cast<size_t>(headerSample)];
    for (const SampleRecord& record : list) {
        // Characters 0 to 9 are the date and 11 to 15 the time; the separator at 10 is skipped.
        const QString& analysed = record.field(dateAnalyzed);
        rows.samples.push_back({record.field(zrtSampleNo), record.field(labSampleId),
                                record.field(labFileId), PrintedDate(analysed.mid(0, 10)),
                                PrintedDate(analysed.mid(11, 5)),
                                CheckAnalysisTime(analysed, rows.injection)});
    }
    return rows;
}

}  // namespace kvr
