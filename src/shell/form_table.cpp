#include "shell/form_table.h"

#include <algorithm>

#include "platform/command_guard.h"

namespace kvr {

namespace {

struct Registered {
    int menuPlace;
    FormRow (*makeRow)();
};

std::vector<Registered>& registrations() {
    static std::vector<Registered> registered;
    return registered;
}

}  // namespace

FormRegistration::FormRegistration(int menuPlace, FormRow (*makeRow)()) {
    registrations().push_back({menuPlace, makeRow});
}

const std::vector<FormRow>& FormTable() {
    static const std::vector<FormRow> table = [] {
        std::vector<Registered> registered = registrations();
        std::sort(
            registered.begin(), registered.end(),
            [](const Registered& a, const Registered& b) { return a.menuPlace < b.menuPlace; });
        std::vector<FormRow> rows;
        for (const Registered& r : registered) rows.push_back(r.makeRow());
        return rows;
    }();
    return table;
}

const FormRow* FindForm(const QString& key) {
    for (const FormRow& row : FormTable())
        if (key == QLatin1String(row.key)) return &row;
    return nullptr;
}

const FormRow& FormOfScope(PrintScope scope) {
    for (const FormRow& row : FormTable())
        if (row.scope == scope) return row;
    Q_UNREACHABLE();
}

BatchDialogNames BatchDialogNamesOfTable() {
    BatchDialogNames names;
    for (int d = 0; d < kBatchDialogCount; ++d)
        names[size_t(d)] = QString("dialog line %1, field ").arg(d + 1);
    for (const FormRow& row : FormTable())
        if (row.batchLine)
            names[size_t(*row.batchLine)] = QString(row.title) + " " + row.batchFieldName + " ";
    return names;
}

void RunUnbuilt(const FormRow& row, Ui& ui) {
    ui.showMessage("Not Available", QString(row.title) + " is not available yet.",
                   MessageIcon::Information);
}

bool RunForm(const FormRow& row, FormRun& run) {
    if (!row.built()) {
        RunUnbuilt(row, run.ui);
        return false;
    }
    bool printed = false;
    run.form = &row;
    RunGuarded(run.ui, [&] { printed = row.command(run); });
    return printed;
}

void RestoreDialogLines(AppState& state, Ui& ui) {
    std::vector<const FormRow*> lines;
    for (const FormRow& row : FormTable()) {
        if (row.batchRead) row.batchRead(state);
        if (row.batchLine && row.restoreDialog && !state.batchDialogs.isBlank(*row.batchLine))
            lines.push_back(&row);
    }
    // A field that does not convert ends the restore with its error box; the
    // dialogs restored before it stay restored, it and those after are not.
    size_t restored = 0;
    RunGuarded(ui, [&] {
        for (; restored < lines.size(); ++restored)
            lines[restored]->restoreDialog(state,
                                           state.batchDialogs.fields(*lines[restored]->batchLine));
    });
    state.unrestoredDialogs.clear();
    for (size_t i = restored; i < lines.size(); ++i)
        state.unrestoredDialogs.insert(*lines[i]->batchLine);
}

BatchDialogLines DialogLinesToSave(const AppState& state) {
    BatchDialogLines lines = state.batchDialogs;
    for (const FormRow& row : FormTable())
        if (row.batchLine && row.saveDialog) lines.setFields(*row.batchLine, row.saveDialog(state));
    return lines;
}

}  // namespace kvr
