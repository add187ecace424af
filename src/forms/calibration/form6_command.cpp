/*
 * Runs the Form VI command from the calibration report to the printed page. The standards list
 * sets the level count and the entries, the user completes them in the dialog, and only then are
 * the compounds read, labelled and laid out. Each early return comes before PrintForm6, so giving
 * up at any step prints nothing.
 */
#include "forms/calibration/form6_command.h"

#include "forms/calibration/calibration_form_data.h"
#include "forms/calibration/calibration_standards.h"
#include "forms/calibration/form6_printer.h"
#include "platform/paths.h"
#include "platform/text_reader.h"

namespace kvr {

bool Form6Command(InitCalEntries& entries, CalibrationLevels& levels, bool initCalConfirmed,
                  Form1HeaderEntries& header, const DataFileSet& files, EntryDialog& dialog,
                  PrintTarget& target, Ui& ui) {
    const QString path = files.CalibEdit.trimmed();
    if (path.isEmpty()) {
        ui.showMessage("Calibration File Not Specified",
                       "Please use Data Files|Load Files menu option and specify a calibration "
                       "file.",
                       MessageIcon::None);
        return false;
    }
    auto report = TextReader::open(path);
    if (!report) {
        ui.showMessage("Calibration File Could Not Be Opened",
                       "Please use Data Files|Load Files menu option and verify the calibration "
                       "file.",
                       MessageIcon::None);
        return false;
    }
    // Done before the dialog runs, which works on these entries. The level count stays changed
    // even when the command ends early.
    levels.levelCount =
        FindCalibrationStandards(*report, FolderOf(path), initCalConfirmed, entries, ui);

    const HeaderSearch search = FindCompleteHeader(header, files, 0, 25, "Form 6", ui);
    if (!search.sample) return false;
    if (!dialog.run()) return false;

    // Read before anything is printed: a record that does not read leaves no
    // document begun and the printer as it was.
    const std::vector<CalibrationRecord> records =
        ReadCalibrationRecords(*report, levels.levelCount);
    // Form6Rows takes its labels from levels, so they must be set first.
    SetLevelLabels(records, levels);
    const Form6Table form = Form6Rows(records, levels, entries);
    // The table is handed over before a page is asked for, so the target has it even when
    // preparePage gives none.
    target.tableReady(Form6Data(form, NamePart(path)));

    Page* page = target.preparePage(ui);
    if (!page) return false;
    return PrintForm6(*page, form, files.sampleList->at(size_t(*search.sample)), ui);
}

}  // namespace kvr
