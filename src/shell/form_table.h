#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "data/batch_file.h"
#include "platform/ui.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/form_dialogs.h"

class QWidget;

namespace kvr {

struct FormRow;

// What one run of a form command works on.
struct FormRun {
    AppState& state;
    FormDialogs& dialogs;
    PrintTarget& target;
    Ui& ui;
    int sample = 0;  // forms printed per sample: the position in the sample list
    // True on a state that every form's prepareRuns has prepared (FreshState).
    bool prepared = false;
    // The form that runs: RunForm sets it.
    const FormRow* form = nullptr;

    // The form's own entry dialog.
    EntryDialog& dialog() { return dialogs.dialog(*form); }
};

// A form command: its checks with their messages, its entry dialog, then one
// print document. True when it printed. A text that does not convert throws
// ConversionError; RunForm reports it.
using FormCommand = bool (*)(FormRun& run);

// A Qt entry dialog as made: its window, and its run as a command sees it.
struct QtEntryDialog {
    QWidget* window;
    EntryDialog* entry;
};

// How often "print all" prints a form.
enum class PrintScope {
    Batch,               // once for the batch
    EachSample,          // once for every sample, the lab blank first
    EachSampleWithTics,  // once for every sample that has tentatively identified compounds
};

// One reporting form: how the menu, the command line and batch files know it.
struct FormRow {
    const char* key;          // command line: "kvrforms print 2"
    const char* fileStem;     // "form2": form2.pdf, form1-ZRT101.pdf
    const char* title;        // shown texts: "Form II"
    const char* menuName;     // the menu item's control name
    const char* menuCaption;  // "Form 2 Monitoring Compound Recovery"
    QList<int> helpContexts;  // of its entry dialog(s)
    PrintScope scope = PrintScope::Batch;
    // A form printed once for the batch takes its header from the first sample
    // with a complete header, or when this is set from the first sample.
    bool headerOfFirstSample = false;
    // The batch's dialog line (0 to 5) that keeps its entry dialog, if it has one,
    // and what messages call that line's fields.
    std::optional<int> batchLine{};
    const char* batchFieldName = "dialog, field";
    // A batch read: what the form takes from its line, blank or not, before the
    // lines are restored.
    void (*batchRead)(AppState& state) = nullptr;
    // Take a batch line's fields up into the entries, and give them back for
    // saving. Without them the line is kept as read.
    void (*restoreDialog)(AppState& state, const QStringList& fields) = nullptr;
    QStringList (*saveDialog)(const AppState& state) = nullptr;
    // Once before many runs on the same restored batch: work that every run
    // would otherwise repeat.
    void (*prepareRuns)(AppState& state) = nullptr;
    // Its entry dialog, if it has one: the desktop program's, made over
    // `parent` when first shown and kept by it, and the command line's,
    // accepted unchanged. Without the latter, the dialog has no checks.
    QtEntryDialog (*makeQtDialog)(AppState& state, Ui& ui, QWidget* parent) = nullptr;
    std::unique_ptr<EntryDialog> (*makeUnchangedDialog)(AppState& state, Ui& ui) = nullptr;
    // Adds the entries that the form owns to a new state.
    void (*addEntries)(FormEntries& entries) = nullptr;
    // Empty until the form is built: its menu item stays disabled and the
    // command line refuses its key.
    FormCommand command = nullptr;

    bool built() const { return command != nullptr; }
};

// Each form's row file registers its row with a static object:
//     const FormRegistration kRegistered(20, makeRow);
// The number is the row's place in the Forms menu, lowest first.
struct FormRegistration {
    FormRegistration(int menuPlace, FormRow (*makeRow)());
};

// The registered forms, in menu order; made at the first call, after every
// registration.
const std::vector<FormRow>& FormTable();
// The row of a command-line key, or nullptr.
const FormRow* FindForm(const QString& key);
// The first row printed with that scope.
const FormRow& FormOfScope(PrintScope scope);
// The dialog lines' fields' names for messages: their forms' titles.
BatchDialogNames BatchDialogNamesOfTable();

// The refusal of a form that is not built yet.
void RunUnbuilt(const FormRow& row, Ui& ui);

// Runs the form's command; a conversion error ends it with its error box.
// A form that is not built yet is refused with a message.
bool RunForm(const FormRow& row, FormRun& run);

// Restore: each form's batchRead, then each dialog line that is not blank
// goes to its form's entries.
void RestoreDialogLines(AppState& state, Ui& ui);
// Save: the batch lines with every built dialog's current entries.
BatchDialogLines DialogLinesToSave(const AppState& state);

}  // namespace kvr
