#pragma once

#include "forms/calibration/form5_rows.h"
#include "forms/calibration/form6_printer.h"
#include "print/form_data.h"

namespace kvr {

// Forms V and VI as printed, from the rows their printers lay out. Form VI's
// report is the calibration report's file name, as a compound without its
// name is listed.
FormData Form5Data(const Form5Rows& rows);
FormData Form6Data(const Form6Table& table, const QString& report);

}  // namespace kvr
