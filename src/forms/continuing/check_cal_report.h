#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "data/report_check.h"
#include "forms/calibration/calibration_record.h"
#include "platform/text_reader.h"
#include "platform/ui.h"

namespace kvr {

// Checks a picked check calibration report (".check"): title and version line
// and the calibration, library and internal standard files its header lists.
// A refused report is named in one "File Error" box and leaves the names as
// they were.
bool CheckCheckCalReport(const QString& path, ExpectedNames& names, Ui& ui);

// The report opens and has its compound heading; otherwise says that it
// could not be read.
bool CheckCalReportReadable(const QString& path, Ui& ui);

// What the check standard's raw data file (named on line 6 of the report)
// gives the continuing calibration dialog.
struct CheckStandardHeader {
    std::optional<QString> analysisTime;  // "mm/dd/yyyy hh:nn"
    std::optional<QString> labFileId;     // present whenever the raw data file opened
};

// Reads line 6 of the report from its top; the raw data file is resolved next
// to the report.
CheckStandardHeader ReadCheckStandardHeader(TextReader& report, const QString& reportFolder);

// One record per compound line after the heading, as many as the calibration
// report has compounds (fewer when the report ends first); each takes its kind
// from the calibration record at the same position.
std::vector<CalibrationRecord> ReadCheckCalRecords(
    TextReader& report, const std::vector<CalibrationRecord>& calibration);

}  // namespace kvr
