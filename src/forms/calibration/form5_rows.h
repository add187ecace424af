#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

#include "data/data_file_set.h"
#include "data/sample_record.h"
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
    QString dateAnalyzed;      // "mm/dd/yyyy"
    QString timeAnalyzed;      // "hh:nn"
    bool outsideTune = false;  // before the injection or more than 12 hours after it
};

// Everything Form V prints, decided before the first page is drawn.
struct Form5Rows {
    TuneEntries tune;
    SampleRecord header;  // the sample whose header the form carries
    QDateTime injection;  // the tune's date and time
    std::array<AbundanceRow, kIonCount> abundances;
    std::vector<TunedSample> samples;  // the sample list, the lab blank first

    int pageCount() const;
};

constexpr int kTunedSamplesPerPage = 22;

// The typed abundances against their criteria. ConversionError for a value that is no number.
std::array<AbundanceRow, kIonCount> EvaluateAbundances(const TuneEntries& entries);

// Whether an analysis time lies outside the 12 hours that follow the injection.
// A date that is empty, unfilled or does not convert is not flagged.
bool OutsideTune(const QString& dateAnalyzed, const QDateTime& injection);

// The rows of Form V for the header sample at the given position. ConversionError
// when the injection date and time do not convert.
Form5Rows ComputeForm5Rows(const TuneEntries& entries, const DataFileSet& files, int headerSample);

}  // namespace kvr
