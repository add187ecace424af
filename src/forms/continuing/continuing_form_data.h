#pragma once

#include "forms/continuing/form7_printer.h"
#include "forms/continuing/form8_rows.h"
#include "print/form_data.h"

namespace kvr {

// Forms VII and VIII as printed, from the rows their printers lay out.
FormData Form7Data(const Form7Rows& rows);
FormData Form8Data(const Form8Rows& rows);

}  // namespace kvr
