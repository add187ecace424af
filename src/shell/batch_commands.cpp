/*
 * Saves and restores batch files for the main window and for printing without windows. Both
 * restores go through restoreContents, which reads the whole file before it touches the state. The
 * window's restore first offers to save and then marks the batch as saved; the print restore adds
 * its own refusals and keeps only the path. Saving picks a path, writes, and only then records the
 * new path and folder.
 */
#include "shell/batch_commands.h"

#include <QFile>
#include <QFileInfo>

#include "data/batch_file.h"
#include "platform/paths.h"
#include "platform/text_reader.h"
#include "shell/form_table.h"
#include "shell/load_files.h"
#include "shell/unsaved_work.h"

namespace kvr {

const char* const kSaveDialogFilter =
    "KVR Forms (*.kvf)|*.kvf|Text Files (*.kvf;*.txt)|*.kvf;*.txt|All Files (*.*)|*.*";

namespace {

constexpr int kBatchFolder = RememberedFolders::BatchFiles;
// Position of the batch filter in the open dialog, counted from 1. The save dialog has a filter
// list of its own, so saving passes this constant to saveFolder instead of the index picked.
constexpr int kBatchFilterIndex = 4;

}  // namespace

bool WriteBatchFile(const AppState& state, const QString& path, Ui& ui) {
    return SaveBatchFile(path, state.files, DialogLinesToSave(state), BatchDialogNamesOfTable(),
                         ui);
}

SaveOutcome SaveFilesClick(AppState& state, Ui& ui) {
    SaveFileRequest request;
    request.filter = kSaveDialogFilter;
    request.defaultExtension = ".kvf";
    // The batch saved again where it came from, under its own name.
    if (!state.batchPath.isEmpty()) {
        request.initialFolder = QFileInfo(state.batchPath).absolutePath();
        request.fileName = QFileInfo(state.batchPath).fileName();
    } else {
        request.initialFolder = PickFolder(state, state.folders.quietFolder(kBatchFolder));
    }
    const SaveFileResult pick = ui.pickSaveFile(request);
    if (!pick.accepted) return SaveOutcome::Cancelled;
    if (!WriteBatchFile(state, pick.file, ui)) return SaveOutcome::Failed;
    // Reached only after a successful write, so a failed one leaves the remembered path and text
    // as they were.
    MarkBatchSaved(state, pick.file);
    state.folders.saveFolder(kBatchFilterIndex, pick.file, ui);
    ui.showMessage("", "File information saved.", MessageIcon::Information);
    return SaveOutcome::Saved;
}

bool OfferToSave(AppState& state, Ui& ui) {
    // The save is handed over as a callback, and its outcome lets the caller tell a finished save
    // from a cancelled or failed one.
    return SaveBeforeLeaving(state, ui, [&] { return SaveFilesClick(state, ui); });
}

namespace {

bool restoreContents(AppState& state, const QString& path, Ui& ui) {
    std::optional<BatchContents> contents = ReadBatch(path, ui);
    if (!contents) return false;
    // The old set is cleared before the new one moves in. The dialog lines and their folder must
    // both be in the state before RestoreDialogLines, which is given nothing else and resolves
    // relative paths from that folder.
    ClearDataFileSet(state);
    state.files = std::move(contents->files);
    state.batchDialogs = std::move(contents->dialogs);
    state.batchFolder = FolderOf(path);
    RestoreDialogLines(state, ui);
    return true;
}

}  // namespace

bool RestoreBatch(AppState& state, const QString& path, Ui& ui) {
    if (!restoreContents(state, path, ui)) return false;
    MarkBatchSaved(state, path);
    return true;
}

bool RestoreBatchToPrint(AppState& state, const QString& path, Ui& ui) {
    const auto refuse = [&](const QString& reason) {
        ui.showMessage("File Not Found", path + " could not be opened: " + reason,
                       MessageIcon::Error);
        return false;
    };
    // A pipe or a device would be read without end.
    if (NotARegularFile(path)) return refuse("not a regular file");
    QFile file(path);
    // Opened only to learn the reason for a failure, then closed again, since ReadBatch takes the
    // path and not the open file.
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    file.close();
    // A command without windows never asks whether to save: the batch's
    // text as restored is not kept to compare with.
    if (!restoreContents(state, path, ui)) return false;
    state.batchPath = path;
    // From here on false no longer means an untouched state: a batch without files is already
    // restored when the message is shown.
    if (state.files.filesSpecified()) return true;
    ui.showMessage("Files Not Specified",
                   "Please use Data Files|Load Files menu selections\nto specify files.",
                   MessageIcon::None);
    return false;
}

void RestoreFilesClick(AppState& state, Ui& ui) {
    if (!OfferToSave(state, ui)) return;
    OpenFileRequest request;
    request.filter = kOpenDialogFilter;
    request.filterIndex = kBatchFilterIndex;
    request.initialFolder = PickFolder(state, state.folders.getFolder(kBatchFolder, ui));
    const OpenFileResult pick = ui.pickOpenFiles(request);
    if (!pick.accepted || pick.files.isEmpty()) return;
    // The folder is remembered before the restore, so it is kept even when the batch is then
    // refused. Only the first file picked is used.
    state.folders.saveFolder(pick.filterIndex, pick.files.first(), ui);
    RestoreBatch(state, pick.files.first(), ui);
}

}  // namespace kvr
