#pragma once

#include "data/data_file_set.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"
#include "print/print_target.h"

namespace kvr {

// What the Form VIII command reads and changes.
struct Form8State {
    ArtSummEntries& entries;
    Form1HeaderEntries& header;  // chooses the sample whose header is printed
    const DataFileSet& files;
    InitCalEntries& initCal;  // the standards lookup fills it
    bool initCalConfirmed;
    CalibrationLevels& levels;  // the level count comes from the calibration report
    bool& missingSampleFile;    // set when this run could not open a sample's report
};

// Form 8 Internal Standard Summary: the checks with their messages, the
// internal standard dialog in the mode the loaded reports decide, then Form
// VIII VOA. True when it printed.
bool Form8Command(Form8State& state, EntryDialog& dialog, PrintTarget& target, Ui& ui);

}  // namespace kvr
