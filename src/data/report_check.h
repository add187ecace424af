#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/text_reader.h"
#include "platform/ui.h"

namespace kvr {

// The files that every report of a data file set must list, lower-case name
// parts; empty until the first report fills them.
struct ExpectedNames {
    QString library;
    QString calibration;
    QString internalStandard;
    bool operator==(const ExpectedNames&) const = default;
};

// The last 11 characters of a title line read "version 4.2", in any case.
bool EndsWithVersion42(QStringView title);

// "<name> does not appear to be a <kind> file." and the not-processed line.
QString NotKindMessage(const QString& name, const QString& kind);
QString VersionMessage(const QString& name);
QString NotProcessedMessage(const QString& name, const QString& reason);
// The refusal of a report that lists another file than the data file set
// expects, or, while nothing is expected yet, a path that names no file.
QString ListedFileMessage(const QString& kind, const QString& name, const QString& expected);

// A header line of a quantitation or check report that lists a file on the
// line itself ("calib...", "compound lib...", or the internal standard
// keyword): its MatchListedFile check, empty when it passes, the refusal when
// it does not. Absent when the line lists no file.
std::optional<QString> ListedFileRefusal(QStringView line, QStringView internalStandardKeyword,
                                         const QString& name, ExpectedNames& names);

// Why a report is refused, or an empty text when it is taken. It may fill the
// expected names it is given.
using ReportRefusal =
    std::function<QString(TextReader& report, const QString& name, ExpectedNames& names)>;

// Checks a picked report with the refusal rule of its kind. A report that
// cannot be opened, or is refused, is named in one "File Error" box and leaves
// the expected names as they were. An accepted report's text goes on to
// `taken`, so that what else is read from it needs no second reading.
bool CheckPickedReport(const QString& path, ExpectedNames& names, Ui& ui,
                       const ReportRefusal& refusalOf,
                       const std::function<void(TextReader&)>& taken = {});

}  // namespace kvr
