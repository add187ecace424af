#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/report_cache.h"
#include "data/report_check.h"
#include "data/sample_record.h"
#include "platform/text_reader.h"
#include "platform/ui.h"

namespace kvr {

constexpr int kMaxCompoundLines = 301;

// Checks a picked quantitation report. A refused report is named in one
// "File Error" box and leaves the expected names as they were. An accepted
// one is kept in the cache, when there is one, in its role.
bool CheckQuantReport(const QString& path, ExpectedNames& names, Ui& ui,
                      ReportCache* cache = nullptr, ReportRole role = ReportRole::Sample);

// Checks the picked reports in turn; the refused ones drop out of the list.
void CheckQuantReports(QStringList& picked, ExpectedNames& names, Ui& ui,
                       ReportCache* cache = nullptr);

// Fills a new record's file name, the header fields the report gives and its
// compound count. False when the report cannot be opened (the record stays as
// it is). A date that does not convert throws ConversionError.
bool ReadSampleHeader(const QString& path, SampleRecord& record);
// The same from a report already read, from its current line.
void ReadSampleHeader(TextReader& report, const QString& path, SampleRecord& record);

// Moves the report past its compound heading (trimmed, "compound#"); false at the end.
bool SkipToCompoundTable(TextReader& report);

// One flag per compound line of the lab blank: 1 when found without the J
// qualifier. A line without a concentration reports nothing found.
std::vector<char> ReadBlankDetected(const QString& path);
std::vector<char> ReadBlankDetected(TextReader& report);

}  // namespace kvr
