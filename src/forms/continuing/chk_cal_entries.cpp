/*
 * Holds the logic behind the continuing calibration dialog as free functions over one shared
 * ChkCalEntries, so the values can be worked on without any widget. Values arrive from a batch
 * line, from the other dialogs' entries when the dialog is shown, or from a picked file, and leave
 * through the batch line or the OK check. ChkCalText maps a field to its string, which lets the
 * checks loop over fields. A refused check shows a message and leaves the control to return to in
 * focus. The criteria file is kept as a name plus hints to its place, which FindRfCriteriaFile
 * later turns into a path.
 */
#include "forms/continuing/chk_cal_entries.h"

#include <QDir>
#include <QFileInfo>

#include "forms/calibration/data_file_header.h"
#include "forms/continuing/check_cal_report.h"
#include "forms/continuing/rf_criteria.h"
#include "forms/date_box.h"
#include "forms/required_input.h"
#include "platform/conversion.h"
#include "platform/paths.h"

namespace kvr {

namespace {

// The main window's file-open filter; index 5 is the text files.
const char* const kOpenFilter =
    "Quantitation Files (*.prn)|*.prn|Calibration Files (*.cal)|*.cal|Check Calib. Files "
    "(*.check)|*.check|KVRForm File (*.kvf)|*.kvf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
// Counts from 1 through kOpenFilter: *.prn is 1, *.cal 2, *.check 3, *.kvf 4, *.txt 5. Reordering
// the filter means changing this too, and BrowseRfCriteriaFile also passes it to saveFolder.
constexpr int kTextFilterIndex = 5;

// The order decides which field is named when several are empty: with LimitEdit and InstrEdit both
// empty, only LimitEdit is reported.
constexpr ChkCalField kRequired[] = {ChkCalField::LabFileEdit, ChkCalField::LimitEdit,
                                     ChkCalField::ZRT_IDEdit, ChkCalField::InstrEdit};
constexpr ChkCalField kDateBoxes[] = {ChkCalField::MaskEdit1, ChkCalField::MaskEdit2,
                                      ChkCalField::MaskEdit3};

// Gives a blank or missing batch date the same text as a new entry's date box, so the two compare
// equal.
QString dateField(const QString& text) {
    return IsBlankDate(text) ? kUnfilledDateBox : text;
}

}  // namespace

// Returns a reference into entries, so callers can write through it; it is valid only as long as
// entries is.
QString& ChkCalText(ChkCalEntries& entries, ChkCalField field) {
    switch (field) {
        case ChkCalField::LabFileEdit:
            return entries.LabFileEdit;
        case ChkCalField::LimitEdit:
            return entries.LimitEdit;
        case ChkCalField::ZRT_IDEdit:
            return entries.ZRT_IDEdit;
        case ChkCalField::InstrEdit:
            return entries.InstrEdit;
        case ChkCalField::MaskEdit1:
            return entries.MaskEdit1;
        case ChkCalField::MaskEdit2:
            return entries.MaskEdit2;
        // Leaves the switch for the final return, so that every path returns a reference.
        case ChkCalField::MaskEdit3:
            break;
    }
    return entries.MaskEdit3;
}

// Also drops the criteria file's path and batch folder and the pending focus; the date boxes
// return to their unfilled mask.
void ClearChkCalEntries(ChkCalEntries& entries) {
    entries = ChkCalEntries();
}

// The order is the batch line's layout and must stay in step with the indexes in
// RestoreChkCalEntries.
QStringList ChkCalBatchFields(const ChkCalEntries& entries) {
    return {entries.ZRT_IDEdit, entries.LabFileEdit, entries.LimitEdit, entries.InstrEdit,
            entries.MaskEdit1,  entries.MaskEdit2,   entries.MaskEdit3};
}

void RestoreChkCalEntries(ChkCalEntries& entries, const QStringList& fields,
                          const QString& batchFolder) {
    // value() yields an empty string past the end of the list, so a short line is accepted: with
    // four fields, the three dates become unfilled boxes.
    entries.ZRT_IDEdit = fields.value(0);
    entries.LabFileEdit = fields.value(1);
    entries.LimitEdit = fields.value(2);
    entries.InstrEdit = fields.value(3);
    entries.MaskEdit1 = dateField(fields.value(4));
    entries.MaskEdit2 = dateField(fields.value(5));
    entries.MaskEdit3 = dateField(fields.value(6));
    // A path picked earlier would win over the restored name in FindRfCriteriaFile, so it has to
    // go.
    entries.limitPath.clear();
    entries.limitBatchFolder = batchFolder;
}

void ChkCalOnShow(ChkCalEntries& entries, const DataFileSet& files, int form4HeaderIndex,
                  const ArtSummEntries& artSumm, const InitCalEntries& initCal, Ui& ui) {
    const QString check = files.CheckCalEdit.trimmed();
    if (check.isEmpty() || !CheckCalReportReadable(check, ui)) return;
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    if (files.sampleList && form4HeaderIndex >= 0 &&
        size_t(form4HeaderIndex) < files.sampleList->size())
        entries.InstrEdit = files.sampleList->at(size_t(form4HeaderIndex)).field(instrumentId);
    if (!artSumm.SampleEdit.trimmed().isEmpty())
        entries.ZRT_IDEdit = artSumm.SampleEdit.trimmed().toLower();
    if (!artSumm.LabFileEdit.trimmed().isEmpty())
        entries.LabFileEdit = artSumm.LabFileEdit.trimmed().toLower();
    if (!IsBlankDate(initCal.CalStartMaskEdit)) entries.MaskEdit2 = initCal.CalStartMaskEdit;
    if (!IsBlankDate(initCal.CalEndMaskEdit)) entries.MaskEdit3 = initCal.CalEndMaskEdit;
}

// An unfilled box has no four-digit year and is refused as well, which makes the dates required
// without a place in kRequired. On success focus is left as it was.
bool ChkCalExitDate(ChkCalEntries& entries, ChkCalField box, Ui& ui) {
    const QString& text = ChkCalText(entries, box);
    if (IsWholeDate(text, kDateTimeBox)) return true;
    ui.showMessage("Incorrect Time Format",
                   DateFormatMessage(ChkCalFieldLabel(box), text, kDateTimeBox), MessageIcon::None);
    entries.focus = box;
    return false;
}

ChkCalOk ChkCalOkButtonClick(ChkCalEntries& entries, ArtSummEntries& artSumm, Ui& ui) {
    // Only remembered here and reported after the dates, so a bad date takes precedence over an
    // empty field.
    std::optional<ChkCalField> empty;
    for (const ChkCalField field : kRequired) {
        if (ChkCalText(entries, field).trimmed().isEmpty()) {
            empty = field;
            break;
        }
    }
    for (const ChkCalField box : kDateBoxes)
        if (!ChkCalExitDate(entries, box, ui)) return ChkCalOk::DateRefused;
    // Runs before the empty field is reported, so the other dialog receives these values even when
    // the result is InputMissing; an empty lab file ID or sample number is copied as it stands.
    artSumm.MaskEdit1 = entries.MaskEdit1;
    artSumm.LabFileEdit = entries.LabFileEdit;
    artSumm.SampleEdit = entries.ZRT_IDEdit;
    if (empty) {
        ui.showMessage("Required Input Missing", RequiredInputText(ChkCalFieldLabel(*empty)),
                       MessageIcon::None);
        entries.focus = empty;
        return ChkCalOk::InputMissing;
    }
    return ChkCalOk::Accepted;
}

QString ChkCalFieldLabel(ChkCalField field) {
    switch (field) {
        case ChkCalField::LabFileEdit:
            return "Lab File ID";
        case ChkCalField::LimitEdit:
            return "RF Criteria File";
        case ChkCalField::ZRT_IDEdit:
            return "KVR Sample No.";
        case ChkCalField::InstrEdit:
            return "Instrument ID";
        case ChkCalField::MaskEdit1:
            return "Cont. Calibration Date/Time";
        case ChkCalField::MaskEdit2:
            return "Initial Calibration Date/Times (First Standard)";
        case ChkCalField::MaskEdit3:
            return "Initial Calibration Date/Times (Last Standard)";
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return {};
}

OpenFileRequest ChkCalBrowseRequest(RememberedFolders& folders, Ui& ui) {
    OpenFileRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = kTextFilterIndex;
    request.initialFolder = folders.getFolder(RememberedFolders::TextFiles, ui);
    return request;
}

void BrowseStandardFile(ChkCalEntries& entries, const QString& path, Ui& ui) {
    const QString date = ReadDataFileDate(path, ui);
    const auto header = ReadRawDataHeader(path);
    // Not a DATA FILE: already said so, and nothing to convert.
    if (!header || !header->firstLine.trimmed().startsWith("DATA FILE")) return;
    // Converted before the first assignment, so a conversion that throws leaves both fields as
    // they were.
    const QString analysisTime = DateTimeToText(StrToDateTime(date));
    entries.MaskEdit1 = analysisTime;
    entries.LabFileEdit = header->labFileId.trimmed().toLower();
}

void BrowseRfCriteriaFile(ChkCalEntries& entries, const QString& path, RememberedFolders& folders,
                          Ui& ui) {
    // A refused file leaves the criteria file named before.
    if (!CheckRfCriteriaFile(path, ui)) return;
    folders.saveFolder(kTextFilterIndex, path, ui);
    // The lower-cased name is for display and for the search by name; limitPath keeps the spelling
    // of the picked path.
    entries.LimitEdit = NamePart(path).toLower();
    entries.limitPath = QFileInfo(path).absoluteFilePath();
    // The folder belonged to the name restored from a batch; if the picked file later disappears,
    // that folder is not searched for the new name.
    entries.limitBatchFolder.clear();
}

QString FindRfCriteriaFile(const ChkCalEntries& entries, const QString& textFolder) {
    // A picked file that has since been moved or deleted falls through to the search by name.
    if (!entries.limitPath.isEmpty() && QFileInfo(entries.limitPath).isFile())
        return entries.limitPath;
    const QString name = entries.LimitEdit.trimmed();
    if (name.isEmpty()) return {};
    // The first folder with a match wins, so a file in the current folder hides one of the same
    // name beside the batch file.
    for (const QString& folder : {QDir::currentPath(), entries.limitBatchFolder, textFolder}) {
        // An empty path means the current folder to QDir, which is already searched first.
        if (folder.isEmpty()) continue;
        const QString found = ResolveFile(QDir(folder).filePath(name), folder);
        if (!found.isEmpty()) return found;
    }
    return {};
}

}  // namespace kvr
