#pragma once

#include <vector>

#include "data/sample_record.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// The title line and header block of one Form I page; Form I-TIC draws it too.
void DrawForm1Header(Page& page, const SampleRecord& record);

// Prints Form I VOA for one sample: its report's compound table, 25 rows or
// fewer a page. False, with the "File Not Found" message, when the report
// cannot be opened; nothing is printed then.
bool PrintForm1(Page& page, const SampleRecord& record, int samplePosition,
                const std::vector<char>& blankDetected, Ui& ui);

}  // namespace kvr
