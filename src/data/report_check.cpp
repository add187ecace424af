/*
 * Holds the checking frame and the refusal texts that the report kinds share. CheckPickedReport
 * opens a report, lets the caller's rule judge it and commits the expected names only on
 * acceptance. Such a rule can pass header lines to ListedFileRefusal and build its answer with the
 * message functions here; an empty text means acceptance throughout.
 */
#include "data/report_check.h"

#include "data/text_line.h"
#include "platform/paths.h"

namespace kvr {

bool EndsWithVersion42(QStringView title) {
    // A title shorter than 11 characters is compared whole and fails; so does one with trailing
    // spaces, as nothing is trimmed here.
    return title.right(11).toString().toLower() == u"version 4.2";
}

QString NotProcessedMessage(const QString& name, const QString& reason) {
    return name + reason + "\nThe file will not be processed.";
}

QString NotKindMessage(const QString& name, const QString& kind) {
    return NotProcessedMessage(name, " does not appear to be a " + kind + " file.");
}

QString VersionMessage(const QString& name) {
    return "The version # must be 4.2 for " + name + ".\nThe file will not be processed.";
}

QString ListedFileMessage(const QString& kind, const QString& name, const QString& expected) {
    const QString wanted = expected.trimmed().isEmpty() ? QString("\nnames no file. ")
                                                        : "\nmust be " + expected + ". ";
    return "The " + kind + " file listed in " + name + wanted + name + " will not be processed.";
}

std::optional<QString> ListedFileRefusal(QStringView line, QStringView internalStandardKeyword,
                                         const QString& name, ExpectedNames& names) {
    // An empty QString means the line lists a file and passes, unlike nullopt, which means that it
    // lists none. The expected name goes in by reference, from the caller's names.
    const auto check = [&](QString& expected, const QString& kind) {
        return MatchListedFile(line.toString(), expected) ? QString()
                                                          : ListedFileMessage(kind, name, expected);
    };
    if (BeginsWith(line, "calib")) return check(names.calibration, "calibration");
    if (BeginsWith(line, "compound lib")) return check(names.library, "library");
    if (BeginsWith(line, internalStandardKeyword))
        return check(names.internalStandard, "internal standard");
    return std::nullopt;
}

bool CheckPickedReport(const QString& path, ExpectedNames& names, Ui& ui,
                       const ReportRefusal& refusalOf,
                       const std::function<void(TextReader&)>& taken) {
    const QString name = NamePart(path);
    auto report = TextReader::open(path);
    // The rule works on a copy: a report may fill one name and be refused on a later line, and
    // that name must not bind the next report.
    ExpectedNames candidate = names;
    const QString refusal = report ? refusalOf(*report, name, candidate)
                                   : NotProcessedMessage(name, " could not be opened.");
    if (!refusal.isEmpty()) {
        ui.showMessage("File Error", refusal, MessageIcon::Information);
        return false;
    }
    names = candidate;
    // The reader is handed on where the rule left it, not rewound.
    if (taken) taken(*report);
    return true;
}

}  // namespace kvr
