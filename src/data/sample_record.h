#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace kvr {

// Index of a Form 1 header field; also the Tag of the header dialog control that edits it.
enum HeaderIndex {
    zrtSampleNo = 0,
    labSampleId,
    labName,
    contract,
    labCode,
    caseNo,
    modRefNo,
    sdgNo,
    matrix,
    sampleWtVol,
    wtVolUnits,
    labFileId,
    level,
    dateReceived,
    dateAnalyzed,
    percentMoisture,
    gcColumn,
    columnId,
    dilutionFactor,
    soilExtractVolume,
    soilAliquotVolume,
    purgeVolume,
    concUnits,
    instrumentId,
    heatedPurge,
    columnLength,
};

constexpr int kHeaderFieldCount = 26;
constexpr int kTicColumnCount = 5;

// One row of the TIC entry grid, in column order.
struct TicEntry {
    std::array<QString, kTicColumnCount> cells;
    bool operator==(const TicEntry&) const = default;

    const QString& casNumber() const { return cells[0]; }
    const QString& compoundName() const { return cells[1]; }
    const QString& retentionTime() const { return cells[2]; }
    const QString& estimatedConc() const { return cells[3]; }
    const QString& qualifier() const { return cells[4]; }
};

// One loaded quantitation report.
struct SampleRecord {
    SampleRecord();

    QString fileName;  // path of the report as picked; empty when it could not be opened
    std::array<QString, kHeaderFieldCount> headerFields;
    int compoundCount = 0;
    std::optional<std::vector<TicEntry>> ticList;

    QString& field(HeaderIndex index) { return headerFields[index]; }
    const QString& field(HeaderIndex index) const { return headerFields[index]; }
};

// Whether the analyst has typed anything into the record that its report
// cannot give back: TICs, or a header field the report does not fill that
// differs from its value when loaded (a date box left unfilled is no value).
bool HoldsTypedValues(const SampleRecord& record);

}  // namespace kvr
