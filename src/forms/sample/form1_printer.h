#pragma once

#include <optional>
#include <vector>

#include "data/sample_record.h"
#include "forms/sample/compound_row.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// The title line and header block of one Form I page.
void DrawForm1Header(Page& page, const SampleRecord& record);
// The second title line of Forms I and I-TIC, at x 2.8, y 0.85.
inline constexpr char kDataSheetTitle[] = "VOLATILE ORGANICS ANALYSIS DATA SHEET";
// What Form I and Form I-TIC share of it: the header fields down to the soil
// volumes with their units, and the footer.
void DrawSampleHeaderBlock(Page& page, const SampleRecord& record);

// The compound rows of one sample as Form I prints them: the report's
// compound table, up to the record's compound count or the first empty line.
// nullopt, with the "File Not Found" message, when the report cannot be opened.
std::optional<std::vector<CompoundRow>> Form1Rows(const SampleRecord& record, int samplePosition,
                                                  const std::vector<char>& blankDetected, Ui& ui);

// Prints Form I VOA for one sample from its rows, 25 rows or fewer a page.
bool PrintForm1Rows(Page& page, const SampleRecord& record, const std::vector<CompoundRow>& rows,
                    Ui& ui);

// Prints Form I VOA for one sample: its report's compound table, 25 rows or
// fewer a page. False, with the "File Not Found" message, when the report
// cannot be opened; nothing is printed then.
bool PrintForm1(Page& page, const SampleRecord& record, int samplePosition,
                const std::vector<char>& blankDetected, Ui& ui);

}  // namespace kvr
