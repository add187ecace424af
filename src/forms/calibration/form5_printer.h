#pragma once

#include "forms/calibration/form5_rows.h"
#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// Prints Form V VOA: on every page the tune's header and abundance table, and
// the next 22 rows of the sample list. False when the document cannot begin.
bool PrintForm5(Page& page, const Form5Rows& rows, Ui& ui);

}  // namespace kvr
