/*
 * Runs the Form VIII command: it checks that the needed files are named, gathers the standard's
 * and the samples' internal standard values, and passes the resulting rows to the table and the
 * printer. Whether a check report is named decides both which file supplies the standard and the
 * mode of the dialog. The mode, the calibration lookup and the header come before the dialog, the
 * internal standard values after it. Each refusal returns false at once, but changes already made
 * to the shared state remain.
 */
#include "forms/continuing/form8_command.h"

#include "forms/calibration/calibration_standards.h"
#include "forms/continuing/continuing_form_data.h"
#include "forms/continuing/form8_printer.h"
#include "forms/continuing/form8_rows.h"
#include "forms/not_checked.h"
#include "platform/paths.h"
#include "platform/text_reader.h"

namespace kvr {

namespace {

// A report the data file set names, found without regard to the case of its name.
std::optional<TextReader> openReport(const QString& path) {
    const QString written = path.trimmed();
    // An unnamed file gives the same empty result as one that cannot be opened, so callers need a
    // single test.
    if (written.isEmpty()) return std::nullopt;
    return TextReader::open(ResolveFile(written, FolderOf(written)));
}

}  // namespace

bool Form8Command(Form8State& state, EntryDialog& dialog, PrintTarget& target, Ui& ui) {
    const DataFileSet& files = state.files;
    if (files.LabBlankEdit.trimmed().isEmpty() || files.QFilesList.isEmpty()) {
        ui.showMessage("Required Files Missing",
                       "Please use the Data Files|Load menu options to specify\na lab blank and "
                       "quantitation files.",
                       MessageIcon::None);
        return false;
    }
    // The continuing calibration report is preferred; the initial calibration file stands in only
    // when no check report is named.
    const bool checkReport = !files.CheckCalEdit.trimmed().isEmpty();
    if (!checkReport && files.CalibEdit.trimmed().isEmpty()) {
        ui.showMessage("Calibration File Not Specified",
                       "Please use Data Files|Load menu option to specify\nan initial calibration "
                       "file and a continuing\ncalibration file.",
                       MessageIcon::None);
        return false;
    }
    const QString standardPath = checkReport ? files.CheckCalEdit : files.CalibEdit;

    // Failure to open is not reported here: the lookup is skipped and levelCount keeps its earlier
    // value, which the reading of the standard below still uses.
    if (auto calibration = openReport(files.CalibEdit))
        state.levels.levelCount =
            FindCalibrationStandards(*calibration, FolderOf(files.CalibEdit.trimmed()),
                                     state.initCalConfirmed, state.initCal, ui);

    // Opened separately even when it is the same file as above, so this reader has not been moved
    // by the standards lookup.
    auto standard = openReport(standardPath);
    if (!standard) {
        ui.showMessage("Calibration File Could Not Be Opened",
                       "Please use Data Files|Load menu option to specify a\ncalibration or "
                       "continuing calibration file.",
                       MessageIcon::None);
        return false;
    }

    const HeaderSearch search = FindCompleteHeader(state.header, files, 0, 25, "Form 8", ui);
    if (!search.sample) return false;
    const SampleRecord& header = files.sampleList->at(static_cast<size_t>(*search.sample));

    state.entries.mode = checkReport ? ArtSummMode::CheckReport : ArtSummMode::CalibrationLevel;
    if (!dialog.run()) return false;

    // Only this run's reading decides: a report that has come back prints again.
    state.missingSampleFile = false;
    const std::vector<SampleIsValues> values =
        ReadSampleIsValues(*files.sampleList, ui, state.missingSampleFile);
    const auto standardRows = ReadStandardIsValues(*standard, NamePart(standardPath.trimmed()),
                                                   state.entries, state.levels.levelCount, ui);
    // Both readings are finished before either result is tested, so one run goes through the
    // samples and the standard alike. A missing sample file stops the form even when the standard
    // was read.
    if (!standardRows || state.missingSampleFile) return false;

    const Form8Rows rows = MakeForm8Rows(*standardRows, *files.sampleList, values);
    TellNotChecked("Form VIII", rows.notChecked, ui);
    // The table goes out before a page is requested and so does not depend on printing.
    target.tableReady(Form8Data(rows));
    Page* page = target.preparePage(ui);
    if (!page) return false;
    return PrintForm8(*page, rows, header, state.entries, ui);
}

}  // namespace kvr
