#pragma once

#include <QString>

#include "data/data_file_set.h"
#include "forms/sample/form1_header_entries.h"
#include "print/page_toolkit.h"

namespace kvr {

// What the main window and the dialogs keep between commands.
struct AppState {
    QString applicationFolder;  // the executable's folder
    DataFileSet files;
    PageGrid pageGrid;
    bool printerChosen = false;
    int printerIndex = 0;  // in the system's printer list at the last choice
    bool initCalConfirmed = false;
    bool missingSampleFile = false;
    int form4HeaderIndex = 0;  // sample whose header the last Form IV command found complete
    Form1HeaderEntries form1Header;
};

}  // namespace kvr
