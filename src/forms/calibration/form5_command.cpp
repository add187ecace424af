/*
 * Runs Form 5 as a chain of steps in which a missing lab blank, an incomplete header, a cancelled
 * dialog or an absent page ends the run with false. The chosen sample's list position links the
 * steps: it is handed to the tune dialog, then picks the header that is printed.
 */
#include "forms/calibration/form5_command.h"

#include "forms/calibration/calibration_form_data.h"
#include "forms/calibration/form5_printer.h"
#include "forms/calibration/form5_rows.h"

namespace kvr {

bool Form5IPCClick(TuneEntries& tune, Form1HeaderEntries& header, const DataFileSet& files,
                   EntryDialog& tuneForm, PrintTarget& target, Ui& ui) {
    if (!files.hasLabBlank()) {
        ui.showMessage("Lab Blank Not Specified",
                       "Please use Data Files|Load Files menu option to specify a labblank.",
                       MessageIcon::None);
        return false;
    }
    const HeaderSearch search =
        FindCompleteHeader(header, files, 0, kHeaderFieldCount - 1, "Form 5", ui);
    if (!search.sample) return false;
    // Set before the dialog runs, because its instrument box is filled from this sample.
    tune.Tag = *search.sample;
    if (!tuneForm.run()) return false;

    // Everything that converts is converted before a document begins.
    const Form5Rows rows = ComputeForm5Rows(tune, files, *search.sample);
    target.tableReady(Form5Data(rows));
    Page* page = target.preparePage(ui);
    if (!page) return false;
    return PrintForm5(*page, rows, ui);
}

}  // namespace kvr
