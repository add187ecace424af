/*
 * Fills the initial calibration entries from the raw data files that a calibration report lists as
 * its standards. standardsOf splits the list line, each path is resolved and its header read, and
 * TimeSpan gathers the earliest and latest analysis times. Lab file IDs are written during the
 * loop, but the dates only after it, once it is known whether a file was missing.
 */
#include "forms/calibration/calibration_standards.h"

#include "data/text_line.h"
#include "forms/calibration/data_file_header.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

// The standards' paths, each followed by ";", in level order; text after the
// last ";" is not an entry and entries past the tenth are ignored.
QStringList standardsOf(const QString& list) {
    // "a;b;" splits into "a", "b" and "", and the last part is dropped. An empty line splits into
    // one empty part, so there is always one to remove and no standard is left.
    QStringList entries = list.split(';');
    entries.removeLast();
    if (entries.size() > kMaxLevels) entries.resize(kMaxLevels);
    return entries;
}

struct TimeSpan {
    std::optional<QDateTime> earliest;
    std::optional<QDateTime> latest;

    void add(const QDateTime& time) {
        if (!earliest) {
            earliest = latest = time;
        } else if (time < *earliest) {
            earliest = time;
        } else if (time > *latest) {
            latest = time;
        }
    }
};

}  // namespace

int FindCalibrationStandards(TextReader& report, const QString& reportFolder, bool initCalConfirmed,
                             InitCalEntries& entries, Ui& ui) {
    report.rewind();
    const bool listed = SkipPast(
        report, [](QStringView line) { return BeginsWith(line.trimmed(), "data file(s)"); });
    if (!listed) return 0;
    const QStringList standards = standardsOf(report.readLine());

    TimeSpan span;
    bool missing = false;
    PathResolver resolver;  // the standards mostly share their folders
    for (qsizetype level = 0; level < standards.size(); ++level) {
        const QString file = resolver.resolve(standards.at(level), reportFolder);
        if (file.isEmpty()) {
            if (!missing && !initCalConfirmed)
                ui.showMessage("Warning",
                               "At least one calibration raw data file was not found.\n"
                               "Please complete and check all entries in next form.",
                               MessageIcon::Warning);
            // The loop goes on, so later files are still read; the flag also keeps the warning
            // from appearing twice.
            missing = true;
            continue;
        }
        const auto header = ReadRawDataHeader(file);
        // A file that opens but is no data file does not count as missing: its level keeps the
        // entry it had.
        if (!header || !BeginsWith(header->firstLine, "data file")) continue;
        if (header->analysisTime) span.add(*header->analysisTime);
        entries.CalFileEdit[level] = header->labFileId;
    }

    // Clearing here also removes the IDs written for the files that were found. Once confirmed,
    // the entry of a missing file's level stays as it was.
    if (missing && !initCalConfirmed) {
        ClearInitCalEntries(entries);
    } else {
        if (span.earliest) entries.CalStartMaskEdit = DateTimeToText(*span.earliest);
        // With a single analysis time the end box is not written.
        if (span.latest && *span.latest != *span.earliest)
            entries.CalEndMaskEdit = DateTimeToText(*span.latest);
    }
    return int(standards.size());
}

}  // namespace kvr
