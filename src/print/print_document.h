#pragma once

#include <functional>

#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// Draws the page the canvas stands on; true when another page follows.
using PageBody = std::function<bool(Page& page)>;

// One print document: begins it ("Print Error" when it cannot start, and
// false), draws pages until the body has drawn the last, ends it.
bool PrintDocument(Page& page, Ui& ui, const PageBody& drawPage);

}  // namespace kvr
