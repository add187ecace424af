#include "forms/calibration/calibration_report.h"

#include "data/text_line.h"
#include "platform/paths.h"

namespace kvr {

namespace {

bool isLibraryLine(const QString& trimmed) {
    return BeginsWith(trimmed, "library");
}

// "Surrogate Recovery" is not the internal standard line.
bool isInternalStandardLine(const QString& trimmed) {
    return BeginsWith(trimmed, "surrogate") && trimmed.mid(10, 1).toLower() != "r";
}

QString refusalOf(TextReader& report, const QString& name, ExpectedNames& names) {
    const QString notCalibration = NotKindMessage(name, "calibration");
    QString line = report.readLine();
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
        const bool library = isLibraryLine(trimmed);
        if (library || isInternalStandardLine(trimmed)) {
            if (report.atEnd()) return notCalibration;
            const QString pathLine = report.readLine();
            if (library && !MatchListedFile(pathLine, names.library))
                return ListedFileMessage("library", name, names.library);
            if (!library && !MatchListedFile(pathLine, names.internalStandard))
                return ListedFileMessage("internal standard", name, names.internalStandard);
        }
        if (report.atEnd()) return notCalibration;
        line = report.readLine();
    }
    if (names.calibration.trimmed().isEmpty()) names.calibration = name.toLower();
    return {};
}

}  // namespace

bool CheckCalibrationReport(const QString& path, ExpectedNames& names, Ui& ui) {
    return CheckPickedReport(path, names, ui, refusalOf);
}

}  // namespace kvr
