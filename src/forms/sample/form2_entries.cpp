/*
 * Holds the rules of the recovery ranges dialog apart from its widgets: defaults, choice of kind,
 * picking a file and the checks behind OK. The functions work on a Form2Entries passed by
 * reference. Showing clears accepted, and a successful OK sets it again, which is what the
 * printing command tests.
 */
#include "forms/sample/form2_entries.h"

namespace kvr {

namespace {

// Also passed to saveFolder as the folder's kind, so changing it for the filter alone would change
// where the folder is remembered.
constexpr int kTextFilesFilter = 5;

}  // namespace

void ClearForm2Entries(Form2Entries& entries) {
    entries = Form2Entries();
}

void Form2OnShow(Form2Entries& entries) {
    // The kind and file stay, so a second showing starts from the last choice.
    entries.accepted = false;
}

void SetLimitKind(Form2Entries& entries, int kind) {
    entries.Tag = kind;
}

std::optional<LimitKind> ChosenLimitKind(const Form2Entries& entries) {
    // Checked before the cast, so a Tag of 0 or 4 gives nullopt and not a LimitKind outside the
    // three.
    if (entries.Tag < 1 || entries.Tag > 3) return std::nullopt;
    return static_cast<LimitKind>(entries.Tag);
}

bool Form2BrowseClick(Form2Entries& entries, RememberedFolders& folders, const QString& openFilter,
                      Ui& ui) {
    OpenFileRequest request;
    request.filter = openFilter;
    request.filterIndex = kTextFilesFilter;
    request.initialFolder = folders.getFolder(RememberedFolders::TextFiles, ui);
    const OpenFileResult pick = ui.pickOpenFiles(request);
    if (!pick.accepted || pick.files.isEmpty()) return false;
    const QString path = pick.files.first();
    switch (CheckRecoveryRangesFile(path)) {
        case RangesFileCheck::CannotOpen:
            return false;
        case RangesFileCheck::Ok:
            entries.FileEdit = path;
            folders.saveFolder(kTextFilesFilter, path, ui);
            return false;
        case RangesFileCheck::WrongType:
            break;
    }
    ui.showMessage("Incorrect File Type",
                   path + " is not a recovery ranges file.\nPlease select another file.",
                   MessageIcon::None);
    return true;
}

bool Form2OkClick(Form2Entries& entries, Ui& ui) {
    // A name of blanks alone counts as no file.
    if (entries.FileEdit.trimmed().isEmpty()) {
        ui.showMessage("No File Specified", "Please select a file for ranges.", MessageIcon::None);
        return false;
    }
    // A batch can bring back a kind that is none of the three.
    if (!ChosenLimitKind(entries)) {
        ui.showMessage("No Limits Specified",
                       "Please indicate the type of limits to use:\nwater, soil or oil.",
                       MessageIcon::None);
        return false;
    }
    entries.accepted = true;
    return true;
}

}  // namespace kvr
