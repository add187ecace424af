#pragma once

#include <QString>
#include <array>
#include <vector>

#include "data/data_file_set.h"
#include "data/sample_record.h"
#include "forms/analysis_window.h"
#include "forms/calibration/tune_entries.h"

namespace kvr {

// Suffixes of an evaluated abundance.
inline const QString kOutsideCriterion = QStringLiteral("  *");
inline const QString kWithinCriterion = QStringLiteral("    ");

// One ion as Form V prints it.
struct AbundanceRow {
    const IonCriterion* criterion;
    QString value;      // as typed
    QString evaluated;  // the value and its suffix
    bool flagged = false;
};

// One sample of the list analysed under the tune.
struct TunedSample {
    QString zrtSampleNo;
    QString labSampleId;
    QString labFileId;
    QString dateAnalyzed;  // "mm/dd/yyyy"; empty when nothing was typed
    QString timeAnalyzed;  // "hh:nn"
    // Before the injection or more than 12 hours after it, or not checked.
    WindowCheck tune = WindowCheck::Inside;
};

// Everything Form V prints, decided before the first page is drawn.
struct Form5Rows {
    TuneEntries tune;
    SampleRecord header;       // the sample whose header the form carries
    AnalysisWindow injection;  // from the tune's date and time on
    std::array<AbundanceRow, kIonCount> abundances;
    std::vector<TunedSample> samples;  // the sample list, the lab blank first

    int pageCount() const;
};

constexpr int kTunedSamplesPerPage = 22;

// The typed abundances against their criteria. ConversionError for a value that is no number.
std::array<AbundanceRow, kIonCount> EvaluateAbundances(const TuneEntries& entries);

// The rows of Form V for the header sample at the given position. ConversionError
// when the injection date and time do not convert.
Form5Rows ComputeForm5Rows(const TuneEntries& entries, const DataFileSet& files, int headerSample);

}  // namespace kvr
