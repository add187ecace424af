#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "data/sample_record.h"
#include "forms/continuing/art_summ_entries.h"
#include "platform/text_reader.h"
#include "platform/ui.h"
#include "print/form_data.h"

namespace kvr {

// The 12-hour standard's values of one internal standard, as printed, with
// the limits the samples are checked against.
struct StandardIsRow {
    QString area;       // whole number: the report's text cut at its first "."
    QString rt;         // "%.2f"
    QString areaUpper;  // 200% of the area
    QString areaLower;  // 50% of the area
    QString rtUpper;    // rt + 0.50
    QString rtLower;    // rt - 0.50
    bool operator==(const StandardIsRow&) const = default;
};

// One sample's internal standard values as its report writes them: the area
// cut at its first ".", the RT unchanged; empty when the report lacks it.
struct SampleIsValues {
    std::array<QString, 3> area;
    std::array<QString, 3> rt;
    // Why a standard's values cannot be checked: not in the section, listed
    // twice, or not numbers; empty when they can.
    std::array<QString, 3> gap;
    QString sectionGap;  // the report has no internal standard section
    bool operator==(const SampleIsValues&) const = default;
};

// The standard's three rows, IS1 to IS3. Mode 0 reads the check report's
// internal standard lines (by field 2: area in field 10, RT in 11); mode 1
// the calibration report's lines (by field 1) at the selected level's area,
// with the RTs typed into the dialog. Of two lines of a standard's name the
// one the report marks as its own is taken (mode 0: no response factor;
// mode 1: in the section after the compound blocks); when the report does
// not tell them apart the lines are named and nothing is taken. Every
// failure is reported, naming the internal standard or the text, and gives
// nullopt.
std::optional<std::array<StandardIsRow, 3>> ReadStandardIsValues(TextReader& report,
                                                                 const QString& reportName,
                                                                 const ArtSummEntries& entries,
                                                                 int levelCount, Ui& ui);

// The limits of a row whose area and rt are set; false (after a message) when
// the area is not a number.
bool SetStandardLimits(StandardIsRow& row, const QString& standard, Ui& ui);

// The values of every sample, in list order. A report that cannot be opened
// is named in a "File Not Found" message and sets missing; its values stay empty.
std::vector<SampleIsValues> ReadSampleIsValues(const std::vector<SampleRecord>& samples, Ui& ui,
                                               bool& missing);

// The values of one report's internal standard section, each standard's
// line found by name (field 1, trimmed, without case) up to the section's
// blank line. The report is named in the gaps.
SampleIsValues ReadSampleIsSection(TextReader& report, const QString& reportName);

// True when the value lies beyond a limit. Empty texts are never outside; a
// text that does not convert counts, with those after it, as 0.
bool IsOutsideLimits(const QString& value, const QString& lower, const QString& upper);

// One table row of Form VIII, as printed, with its flags.
struct Form8SampleRow {
    QString zrtSampleNo;
    SampleIsValues values;
    std::array<bool, 3> areaOutside{};
    std::array<bool, 3> rtOutside{};
};

struct Form8Rows {
    std::array<StandardIsRow, 3> standard;
    std::vector<Form8SampleRow> samples;
    std::vector<NotChecked> notChecked;  // the samples' values that cannot be checked
    int pageTotal = 1;
};

inline constexpr int kForm8RowsPerPage = 22;

// The rows of the form: each sample's values flagged against the standard's limits.
Form8Rows MakeForm8Rows(const std::array<StandardIsRow, 3>& standard,
                        const std::vector<SampleRecord>& samples,
                        const std::vector<SampleIsValues>& values);

}  // namespace kvr
