#include "data/report_check.h"

#include "platform/paths.h"

namespace kvr {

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
    return "The " + kind + " file listed in " + name + "\nmust be " + expected + ". " + name +
           " will not be processed.";
}

bool CheckPickedReport(const QString& path, ExpectedNames& names, Ui& ui,
                       const ReportRefusal& refusalOf) {
    const QString name = NamePart(path);
    auto report = TextReader::open(path);
    ExpectedNames candidate = names;
    const QString refusal = report ? refusalOf(*report, name, candidate)
                                   : NotProcessedMessage(name, " could not be opened.");
    if (!refusal.isEmpty()) {
        ui.showMessage("File Error", refusal, MessageIcon::Information);
        return false;
    }
    names = candidate;
    return true;
}

}  // namespace kvr
