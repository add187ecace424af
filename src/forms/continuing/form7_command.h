#pragma once

#include <QString>

#include "data/data_file_set.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/chk_cal_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/entry_dialog.h"
#include "platform/text_reader.h"
#include "platform/ui.h"
#include "print/print_target.h"

namespace kvr {

// The level count of a calibration report: the entries of its standards list,
// at most ten; 0 without a list.
int CountCalibrationLevels(TextReader& report);

// What the Form VII command reads and changes besides its own dialog's values.
struct Form7Calibration {
    InitCalEntries& initCal;  // dates looked up when its start box is blank
    bool initCalConfirmed;
    CalibrationLevels& levels;  // the level count and label 0 of this calibration
};

// Form7CCDClick: the check and calibration reports named and readable, the
// check standard's date and lab file ID, the standards lookup when the initial
// calibration's start box is blank, a complete header, the dialog, then the
// calibration, check and criteria lists and the pages. textFolder is the
// folder remembered for text files, where a restored criteria name is looked
// for last. True when it printed.
bool Form7Command(ChkCalEntries& entries, const DataFileSet& files, Form7Calibration calibration,
                  Form1HeaderEntries& header, const QString& textFolder, EntryDialog& dialog,
                  PrintTarget& target, Ui& ui);

}  // namespace kvr
