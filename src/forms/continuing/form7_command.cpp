/*
 * Runs the Form VII command from the file names to the printed pages, stopping at the first step
 * that fails. The check report's header and the calibration dates are filled in before the dialog
 * opens, so that it can show them; the compound lists and the criteria are read after it closes,
 * with the values it left. What was already written into the entries and the calibration state
 * stays there when a later step returns false.
 */
#include "forms/continuing/form7_command.h"

#include "data/text_line.h"
#include "forms/calibration/calibration_standards.h"
#include "forms/continuing/check_cal_report.h"
#include "forms/continuing/continuing_form_data.h"
#include "forms/continuing/form7_printer.h"
#include "forms/continuing/rf_criteria.h"
#include "forms/not_checked.h"
#include "platform/paths.h"

namespace kvr {

namespace {

void checkReportNotOpened(Ui& ui) {
    ui.showMessage("Calibration File Could Not Be Opened",
                   "Please use Data Files|Load Files menu option to verify\na continuing "
                   "calibration file.",
                   MessageIcon::None);
}

void criteriaNotOpened(Ui& ui) {
    ui.showMessage("File Could Not Be Opened",
                   "Please select another continuing \ncalibration RF limits file.",
                   MessageIcon::None);
}

}  // namespace

// Rewinds first, so the reader may stand anywhere on entry. The count is the number of semicolons
// on the line read after the "data file(s)" heading: "a;b;c;" gives 3, while "a;b;c" gives 2. The
// cap keeps the result within kMaxLevels.
int CountCalibrationLevels(TextReader& report) {
    report.rewind();
    const bool listed = SkipPast(
        report, [](QStringView line) { return BeginsWith(line.trimmed(), "data file(s)"); });
    if (!listed) return 0;
    return std::min(int(report.readLine().count(';')), kMaxLevels);
}

bool Form7Command(ChkCalEntries& entries, const DataFileSet& files, Form7Calibration calibration,
                  Form1HeaderEntries& header, const QString& textFolder, EntryDialog& dialog,
                  PrintTarget& target, Ui& ui) {
    const QString checkPath = files.CheckCalEdit.trimmed();
    const QString calibPath = files.CalibEdit.trimmed();
    if (checkPath.isEmpty() || calibPath.isEmpty()) {
        ui.showMessage("Calibration File Not Specified",
                       "Please use Data Files|Load Files menu option to specify\nan initial "
                       "calibration file and a continuing\ncalibration file.",
                       MessageIcon::None);
        return false;
    }
    auto check = TextReader::open(checkPath);
    if (!check) {
        checkReportNotOpened(ui);
        return false;
    }
    const CheckStandardHeader standard = ReadCheckStandardHeader(*check, FolderOf(checkPath));
    // A date or lab file ID the report does not give leaves the value already in the dialog
    // untouched.
    if (standard.analysisTime) entries.MaskEdit1 = *standard.analysisTime;
    if (standard.labFileId) entries.LabFileEdit = *standard.labFileId;

    auto calib = TextReader::open(calibPath);
    if (!calib) {
        ui.showMessage("Calibration File Could Not Be Opened",
                       "Please use Data Files|Load Files menu option to specify\nan initial "
                       "calibration file.  Print Form 6\nbefore 7 to obtain calibration times",
                       MessageIcon::None);
        return false;
    }
    // Only a blank start box triggers the lookup, so dates already entered are not replaced.
    if (IsBlankDate(calibration.initCal.CalStartMaskEdit))
        FindCalibrationStandards(*calib, FolderOf(calibPath), calibration.initCalConfirmed,
                                 calibration.initCal, ui);
    // The records are read with this report's own level count, not one left
    // over from an earlier calibration.
    calibration.levels.levelCount = CountCalibrationLevels(*calib);

    // The header is settled before the dialog runs; the sample index found here is used again for
    // the page header at the end.
    const HeaderSearch search = FindCompleteHeader(header, files, 0, 25, "Form 7", ui);
    if (!search.sample) return false;
    if (!dialog.run()) return false;

    const std::vector<CalibrationRecord> compounds =
        ReadCalibrationRecords(*calib, calibration.levels.levelCount);
    // Opened afresh, so the compound lines are read from the top of the report and not from where
    // the header reading stopped. A report that has become unreadable while the dialog was open is
    // refused here.
    check = TextReader::open(checkPath);
    if (!check) {
        checkReportNotOpened(ui);
        return false;
    }
    const std::vector<CheckCompoundLine> checkLines = ReadCheckCompoundLines(*check);

    // Looked up only now because the dialog can change the criteria file.
    const QString criteriaPath = FindRfCriteriaFile(entries, textFolder);
    auto criteriaFile = TextReader::open(criteriaPath);
    if (!criteriaFile) {
        criteriaNotOpened(ui);
        return false;
    }
    if (!CheckRfCriteriaFile(criteriaPath, ui)) return false;
    const Form7Rows rows =
        MakeForm7Rows(compounds, checkLines, ReadRfCriteria(*criteriaFile),
                      {NamePart(calibPath), NamePart(checkPath), NamePart(criteriaPath)});
    calibration.levels.levelLabels[0] = rows.levelLabel;
    TellNotChecked("Form VII", rows.notChecked, ui);
    // The table is handed over before a page is asked for, so it is delivered even when
    // preparePage gives none and the command returns false.
    target.tableReady(Form7Data(rows));

    Page* page = target.preparePage(ui);
    if (!page) return false;
    return PrintForm7(*page, rows, files.sampleList->at(size_t(*search.sample)), entries, ui);
}

}  // namespace kvr
