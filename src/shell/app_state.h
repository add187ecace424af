#pragma once

#include <QString>
#include <set>

#include "data/batch_file.h"
#include "data/data_file_set.h"
#include "data/paths_file.h"
#include "forms/calibration/calibration_record.h"
#include "print/page_toolkit.h"
#include "shell/form_entries.h"

namespace kvr {

// What the main window and the dialogs keep between commands.
struct AppState {
    // applicationFolder: the executable's folder, with its trailing separator.
    // Every form of the form table adds its entries.
    explicit AppState(const QString& applicationFolder);

    QString applicationFolder;
    RememberedFolders folders;
    DataFileSet files;
    PageGrid pageGrid;
    bool printerChosen = false;
    int printerIndex = 0;  // in the system's printer list at the last choice
    CalibrationLevels levels;
    bool initCalConfirmed = false;
    bool missingSampleFile = false;
    FormEntries entries;
    // The folder of the batch last restored: its dialog lines' relative paths start there.
    QString batchFolder;
    // The six entry dialogs' batch lines, kept as read until their dialogs take them up.
    BatchDialogLines batchDialogs;
    // Dialog lines that did not restore (a field that did not convert, and the
    // lines after it): their dialogs still hold what they held before, so no
    // command accepts them unseen.
    std::set<int> unrestoredDialogs;
    // The batch file last saved or restored, and its text then (null: none).
    QString batchPath;
    QString savedBatch;
    // Reports|Print Preview: the desktop program shows each document before printing.
    bool printPreview = false;

    // Empties every entry dialog's values that belong to the data file set.
    void resetEntries();
};

}  // namespace kvr
