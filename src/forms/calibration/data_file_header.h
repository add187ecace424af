#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "forms/calibration/init_cal_entries.h"
#include "platform/ui.h"

namespace kvr {

// The first three lines of an analysis's raw data file: "DATA FILE", the
// analysis date and time, the file's own path.
struct RawDataHeader {
    QString firstLine;
    std::optional<QDateTime> analysisTime;  // absent when line 2 is not a date and time
    QString labFileId;                      // name part of line 3, case kept, not trimmed
};

// Reads the header of a local raw data file (a path a report names goes
// through ResolveFile first). Absent when the file cannot be opened.
std::optional<RawDataHeader> ReadRawDataHeader(const QString& path);

// The initial calibration dialog's reader of a browsed file for one level
// (from 0): fills the level's date and path texts. A file that is not a DATA
// FILE (or cannot be read) clears the level's entry, says so and gives false;
// the dialog then leaves its dates alone.
bool ReadDataFileHeader(const QString& path, int level, InitCalEntries& entries, Ui& ui);

// The trimmed date line of a browsed DATA FILE; empty, after a message, when
// the file is not one.
QString ReadDataFileDate(const QString& path, Ui& ui);

}  // namespace kvr
