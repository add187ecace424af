#pragma once

#include "data/sample_record.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/form8_rows.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// Prints Form VIII VOA: the header of the chosen sample and the dialog, the
// standard's rows with their limits, and 22 sample rows a page.
bool PrintForm8(Page& page, const Form8Rows& rows, const SampleRecord& header,
                const ArtSummEntries& entries, Ui& ui);

}  // namespace kvr
