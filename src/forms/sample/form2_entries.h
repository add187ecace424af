#pragma once

#include <QString>
#include <optional>

#include "data/paths_file.h"
#include "forms/sample/recovery_ranges.h"
#include "platform/ui.h"

namespace kvr {

// The values of the recovery ranges dialog (TForm2Dlg).
struct Form2Entries {
    int Tag = 1;       // limit kind: 1 water, 2 soil, 3 oil (RadioButton1 to RadioButton3)
    QString FileEdit;  // the recovery ranges file
    bool accepted = false;
    bool operator==(const Form2Entries&) const = default;
};

inline constexpr int kForm2HelpContext = 121;

// Water limits, no file, not accepted.
void ClearForm2Entries(Form2Entries& entries);

// Every showing starts unaccepted.
void Form2OnShow(Form2Entries& entries);

// A radio button clicked.
void SetLimitKind(Form2Entries& entries, int kind);
// The kind the entries hold, when it is one of the three.
std::optional<LimitKind> ChosenLimitKind(const Form2Entries& entries);

// Browse: picks a text file; a ranges file is shown and its folder remembered,
// any other file is refused with "Incorrect File Type" and keeps the file named before.
// True when FileEdit should get the focus. openFilter is the main window's
// file-open filter, whose fifth entry is the text files.
bool Form2BrowseClick(Form2Entries& entries, RememberedFolders& folders, const QString& openFilter,
                      Ui& ui);

// OK: a file must be chosen, and one of the three kinds. Sets accepted.
bool Form2OkClick(Form2Entries& entries, Ui& ui);

}  // namespace kvr
