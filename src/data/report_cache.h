#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "data/sample_record.h"
#include "platform/conversion.h"
#include "platform/text_reader.h"

namespace kvr {

// What a quantitation report is taken as: a sample, or the lab blank whose
// detection flags are needed as well.
enum class ReportRole { Sample, LabBlank };

// The reports of one load, each read and decoded once: the reading that
// checks a report also gives its header record and, for the lab blank, its
// detection flags. The caller owns it for one load (a pick, a command line
// run) and drops it, so that a later load reads the reports afresh.
class ReportCache {
  public:
    // Takes the record (and the flags of a lab blank) from an accepted report's text.
    void keep(const QString& path, TextReader& report, ReportRole role);

    // The report's record as ReadSampleRecord gives it, from the check's
    // reading when there was one. ConversionError when its date does not convert.
    SampleRecord record(const QString& path) const;
    // The lab blank's flags as ReadBlankDetected gives them.
    std::vector<char> blankDetected(const QString& path) const;

  private:
    struct Kept {
        SampleRecord record;
        std::optional<ConversionError> dateError;
        std::optional<std::vector<char>> blankDetected;
    };
    QHash<QString, Kept> kept_;
};

// The record and the flags through a cache when there is one, from the file otherwise.
SampleRecord ReadSampleRecord(const QString& path, const ReportCache* cache);
std::vector<char> ReadBlankDetected(const QString& path, const ReportCache* cache);

}  // namespace kvr
