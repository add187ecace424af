/*
 * Brings report files into the data file set and takes them out again. OpenFiles lets the analyst
 * pick paths and hands them to TakePickedFiles; a typed check calibration path goes the same way,
 * so both get the same checks. DeleteFiles and ClearAll ask before entered work is lost, and
 * change nothing when the answer is to go back.
 */
#include "shell/load_files.h"

#include <QDir>
#include <QFileInfo>

#include "forms/calibration/calibration_report.h"
#include "forms/continuing/check_cal_report.h"
#include "platform/paths.h"
#include "shell/unsaved_work.h"

namespace kvr {

// requestFor picks its filter by position in this text, so moving an entry means changing the
// indexes there.
const char* const kOpenDialogFilter =
    "Quantitation Files (*.prn)|*.prn|Calibration Files (*.cal)|*.cal|Check Calib. Files "
    "(*.check)|*.check|KVRForm File (*.kvf)|*.kvf|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

namespace {

OpenFileRequest requestFor(AppState& state, Ui& ui, FileKind kind) {
    OpenFileRequest request;
    request.filter = kOpenDialogFilter;
    request.multipleSelection = kind == FileKind::Quant;
    // Filter indexes count from 1. A lab blank is a quantitation report too, so it shares index 1.
    request.filterIndex = kind == FileKind::Calibration        ? 2
                          : kind == FileKind::CheckCalibration ? 3
                                                               : 1;
    request.initialFolder =
        PickFolder(state, state.folders.getFolder(kind == FileKind::Calibration ? 2 : 1, ui));
    return request;
}

}  // namespace

QString PickFolder(const AppState& state, const QString& remembered) {
    // A fresh paths file holds the program's own folder: nobody's reports are there.
    if (!remembered.isEmpty() && QDir(remembered) != QDir(state.applicationFolder))
        return remembered;
    if (!state.batchPath.isEmpty()) return QFileInfo(state.batchPath).absolutePath();
    return QDir::homePath();
}

int TakePickedFiles(DataFileSet& set, Ui& ui, FileKind kind, QStringList picked,
                    ReportCache* cache) {
    if (picked.isEmpty()) return 0;
    ReportCache pickCache;
    if (!cache) cache = &pickCache;
    if (kind != FileKind::Quant) picked = picked.mid(0, 1);
    // The checks work on this copy. A refusal returns before setExpectedNames below, so the set
    // keeps the names it had.
    ExpectedNames names = set.expectedNames();
    const QString first = picked.first();
    switch (kind) {
        case FileKind::LabBlank:
            if (!CheckQuantReport(first, names, ui, cache, ReportRole::LabBlank)) return 0;
            TakeLabBlank(set, first, cache);
            break;
        case FileKind::Quant:
            // Refused reports drop out of picked here, so what is added and counted afterwards is
            // what passed.
            CheckQuantReports(picked, names, ui, cache);
            if (picked.isEmpty()) return 0;
            AddQuantReports(set, picked, ui, cache);
            break;
        case FileKind::Calibration:
            if (!CheckCalibrationReport(first, names, ui)) return 0;
            set.CalibEdit = first;
            break;
        case FileKind::CheckCalibration:
            if (!CheckCheckCalReport(first, names, ui)) return 0;
            set.CheckCalEdit = first;
            break;
    }
    set.setExpectedNames(names);
    return static_cast<int>(picked.size());
}

void OpenFiles(AppState& state, Ui& ui, FileKind kind) {
    const OpenFileResult pick = ui.pickOpenFiles(requestFor(state, ui, kind));
    // A cancelled pick leaves missingSampleFile and the remembered folder alone.
    if (!pick.accepted || pick.files.isEmpty()) return;
    state.missingSampleFile = false;
    state.folders.saveFolder(pick.filterIndex, pick.files.first(), ui);
    TakePickedFiles(state.files, ui, kind, pick.files);
}

bool DeleteFiles(AppState& state, Ui& ui, const std::vector<int>& rows) {
    DataFileSet& set = state.files;
    QStringList typed;
    for (const int row : rows) {
        // The report list does not show the lab blank, but the sample list may begin with it: with
        // an offset of 1, row 0 is the record at position 1.
        const size_t position = size_t(row + set.labBlankOffset());
        // Rows without a record are passed over for the question; the deletion below still gets
        // the full selection.
        if (row < 0 || row >= set.QFilesList.size() || !set.sampleList ||
            position >= set.sampleList->size())
            continue;
        const SampleRecord& record = set.sampleList->at(position);
        if (HoldsTypedValues(record)) typed << NamePart(record.fileName);
    }
    if (!typed.isEmpty() &&
        !ui.askYesNo("Delete Files",
                     "Header fields or TICs have been entered for\n" + typed.join(", ") +
                         ".\nDeleting the report deletes them as well,\nand adding it again "
                         "brings them back empty.\nDelete it anyway?",
                     MessageIcon::Warning))
        return false;
    DeleteQuantReports(set, rows);
    return true;
}

bool TakeTypedCheckCal(AppState& state, Ui& ui, const QString& text) {
    const QString typed = text.trimmed();
    // A path that differs only in case counts as unchanged and is accepted without reading the
    // report again.
    if (typed.compare(state.files.CheckCalEdit, Qt::CaseInsensitive) == 0) return true;
    if (typed.isEmpty()) {
        state.files.CheckCalEdit.clear();
        return true;
    }
    state.missingSampleFile = false;
    // One path goes in, so 1 means it was taken and 0 that it was refused.
    return TakePickedFiles(state.files, ui, FileKind::CheckCalibration,
                           {QFileInfo(typed).absoluteFilePath()}) == 1;
}

void ClearDataFileSet(AppState& state) {
    ClearFiles(state.files);
    state.resetEntries();
}

bool ClearAll(AppState& state, Ui& ui, const std::function<SaveOutcome()>& saveBatch) {
    // Has to come before the clearing, while there are still entries to save.
    if (!SaveBeforeLeaving(state, ui, saveBatch)) return false;
    ClearDataFileSet(state);
    state.initCalConfirmed = false;
    ForgetSavedBatch(state);
    return true;
}

}  // namespace kvr
