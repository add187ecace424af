/*
 * Supplies the refusal rule for calibration reports and runs it through CheckPickedReport. The
 * rule checks the report's own name and title first, then reads header lines up to "calibration
 * data", matching each listed library or internal standard file on the way.
 */
#include "forms/calibration/calibration_report.h"

#include "data/text_line.h"
#include "platform/paths.h"

namespace kvr {

namespace {

// "Surrogate Recovery" is not the internal standard line.
bool isInternalStandardLine(const QString& trimmed) {
    // In "surrogate recovery" the character at index 10 is the "r" of the second word.
    return BeginsWith(trimmed, "surrogate") && trimmed.mid(10, 1).toLower() != "r";
}

QString refusalOf(TextReader& report, const QString& name, ExpectedNames& names) {
    const QString notCalibration = NotKindMessage(name, "calibration");
    QString line = report.readLine();
    // A wrong name is reported before the version is looked at, but only for a file whose first
    // line marks it as a calibration report.
    if (!names.calibration.trimmed().isEmpty() && names.calibration.toLower() != name.toLower()) {
        if (!BeginsWith(line, "date")) return notCalibration;
        return "The calibration file name must match the 'Calibration File'\n"
               "shown on the form. Please select the proper calibration\n"
               "file, or select new files.";
    }
    if (!BeginsWith(line.trimmed(), "date")) return notCalibration;
    // Untrimmed: a blank after the version fails.
    if (!EndsWithVersion42(line)) return VersionMessage(name);

    while (!BeginsWith(line, "calibration data")) {
        const QString trimmed = line.trimmed();
        // The listed path stands on the line after its keyword line.
        const bool library = BeginsWith(trimmed, "library");
        if (library || isInternalStandardLine(trimmed)) {
            // A keyword on the last line has no path after it.
            if (report.atEnd()) return notCalibration;
            QString& expected = library ? names.library : names.internalStandard;
            if (!MatchListedFile(report.readLine(), expected))
                return ListedFileMessage(library ? "library" : "internal standard", name, expected);
        }
        if (report.atEnd()) return notCalibration;
        line = report.readLine();
    }
    // Later reports are matched against this name, and MatchListedFile needs it in lower case.
    if (names.calibration.trimmed().isEmpty()) names.calibration = name.toLower();
    return {};
}

}  // namespace

bool CheckCalibrationReport(const QString& path, ExpectedNames& names, Ui& ui) {
    return CheckPickedReport(path, names, ui, refusalOf);
}

}  // namespace kvr
