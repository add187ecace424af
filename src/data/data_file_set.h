#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "data/quant_report.h"
#include "data/report_cache.h"
#include "data/sample_record.h"
#include "platform/ui.h"

namespace kvr {

// The kind of file a Load Files button picks (the button's Tag).
enum class FileKind { LabBlank = 0, Quant = 1, Calibration = 2, CheckCalibration = 3 };

// The reports one batch of forms is printed from. Members are named after the
// Load Files controls that show them. Paths are kept as picked; paths are
// compared with SamePath.
struct DataFileSet {
    QString LibFileEdit;   // expected library name, lower case
    QString SurrFileEdit;  // expected internal standard name, lower case
    QString CalFileEdit;   // expected calibration name, lower case
    QString LabBlankEdit;
    QStringList QFilesList;  // sorted without case, no duplicates
    QString CalibEdit;
    QString CheckCalEdit;
    // The lab blank's record first when there is a lab blank, then one per
    // QFilesList entry; none until OK is pressed with some report loaded.
    std::optional<std::vector<SampleRecord>> sampleList;
    std::vector<char> blankDetected;  // one flag per compound line of the lab blank

    bool hasLabBlank() const { return !LabBlankEdit.trimmed().isEmpty(); }
    // Position in the sample list of QFilesList entry 0.
    int labBlankOffset() const { return hasLabBlank() ? 1 : 0; }
    bool filesSpecified() const { return sampleList.has_value(); }

    ExpectedNames expectedNames() const;
    void setExpectedNames(const ExpectedNames& names);
};

// Two paths of one report: alike without case, and not two files that exist
// side by side where the file system tells case apart.
bool SamePath(const QString& a, const QString& b);

// Reads a new record from a report. ConversionError when its date does not convert.
SampleRecord ReadSampleRecord(const QString& path);

// Takes a checked lab blank: replaces or inserts the first record of an
// existing sample list and rebuilds the blank's detection flags. Reports kept
// in the cache, when there is one, are not read again.
void TakeLabBlank(DataFileSet& set, const QString& path, const ReportCache* cache = nullptr);

// Adds checked reports to QFilesList and to an existing sample list. A report
// whose date does not convert is reported and left out of both.
void AddQuantReports(DataFileSet& set, const QStringList& paths, Ui& ui,
                     const ReportCache* cache = nullptr);

// Removes the QFilesList entries at the given indexes and their records.
void DeleteQuantReports(DataFileSet& set, const std::vector<int>& indexes);

// Puts QFilesList in its sorted order, as a restored batch may not hold it;
// the records of the reports move with their entries.
void SortQuantReports(DataFileSet& set);

// The sample list from the lab blank and QFilesList, when there is none yet.
// Reports whose date does not convert are reported and left out.
void BuildSampleList(DataFileSet& set, Ui& ui, const ReportCache* cache = nullptr);

// Empties the whole set.
void ClearFiles(DataFileSet& set);

}  // namespace kvr
