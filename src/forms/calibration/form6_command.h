#pragma once

#include "data/data_file_set.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/init_cal_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"
#include "print/print_target.h"

namespace kvr {

// Form 6 Initial Calibration Data: the calibration report's standards fill
// the initial calibration dialog, the first complete header is chosen, the
// dialog is shown, and on OK the compounds are read and Form VI printed.
// Nothing is printed, and the printer stays portrait, when the compounds do
// not read: a response factor that is not a number throws ConversionError
// before the document begins. True when it printed.
bool Form6Command(InitCalEntries& entries, CalibrationLevels& levels, bool initCalConfirmed,
                  Form1HeaderEntries& header, const DataFileSet& files, EntryDialog& dialog,
                  PrintTarget& target, Ui& ui);

}  // namespace kvr
