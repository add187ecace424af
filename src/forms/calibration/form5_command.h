#pragma once

#include "data/data_file_set.h"
#include "forms/calibration/tune_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"
#include "print/print_target.h"

namespace kvr {

// Forms | Form 5 Instrument Performance Check: needs a lab blank and a sample
// with a complete header, shows the tune dialog, then prints Form V. True
// when it printed. ConversionError when the injection does not convert.
bool Form5IPCClick(TuneEntries& tune, Form1HeaderEntries& header, const DataFileSet& files,
                   EntryDialog& tuneForm, PrintTarget& target, Ui& ui);

}  // namespace kvr
