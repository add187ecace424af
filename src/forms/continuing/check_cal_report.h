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

// One line of the report's compound section.
struct CheckCompoundLine {
    int lineNumber = 0;  // from 1, for messages
    QString text;        // trimmed
    // name (trimmed, lower case); slot 0 of levelRF and levelAmount: the
    // initial mean RF and the standard's amount; slot 1: the check RF and
    // its %D, all as read. The kind is the calibration's to give.
    CalibrationRecord record;
    QString area;  // field 10
    QString rt;    // field 11
    // An internal standard's own line: it bears one of the three names and
    // no response factor, as no compound of the calibration does.
    bool internalStandard = false;
};

// Every line of the compound section, from the line after the heading's
// next up to the end of the report or a blank line.
std::vector<CheckCompoundLine> ReadCheckCompoundLines(TextReader& report);

}  // namespace kvr
