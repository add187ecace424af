/*
 * Registers the Form IV row, whose dialog holds a free comment that is printed with the form and
 * saved in the batch one field per line. It also adds the header sample position, which Form VII's
 * dialog reads as well.
 */
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form4_dialog.h"
#include "forms/sample/form4_entries.h"
#include "forms/sample/form4_printer.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

// The command gets the position kept in Form4HeaderSample besides the Form 1 header entries.
bool printForm4(FormRun& run) {
    AppState& state = run.state;
    return Form4Command(
        state.entries.of<MBSHeaderEntries>(), state.entries.of<Form4HeaderSample>().position,
        state.entries.of<Form1HeaderEntries>(), state.files, run.dialog(), run.target, run.ui);
}

// The comment box has no checks.
QtEntryDialog makeDialog(AppState& state, Ui& ui, QWidget* parent) {
    auto* dialog = new TMBSHeader(state.entries.of<MBSHeaderEntries>(), ui, parent);
    return {dialog, dialog};
}

// One field per line of the comment.
void restoreForm4(AppState& state, const QStringList& fields) {
    SetCommentLines(state.entries.of<MBSHeaderEntries>(), fields);
}

QStringList saveForm4(const AppState& state) {
    return CommentLines(state.entries.of<MBSHeaderEntries>());
}

FormRow makeRow() {
    FormRow row{
        "4", "form4", "Form IV", "Form41", "Form 4 Method Blank Summary", {kForm4HelpContext}};
    // Makes HeaderSampleOf answer sample 0 for this form instead of searching for the first
    // complete header.
    row.headerOfFirstSample = true;
    row.batchLine = 1;
    row.batchFieldName = "comment, line";
    row.restoreDialog = restoreForm4;
    row.saveDialog = saveForm4;
    row.makeQtDialog = makeDialog;
    row.addEntries = [](FormEntries& entries) {
        entries.add<MBSHeaderEntries>(ClearMBSHeaderEntries);
        // Form VII's row looks this entry up too, so it must stay registered even if Form IV stops
        // using it.
        entries.add<Form4HeaderSample>();
    };
    row.command = printForm4;
    return row;
}

const FormRegistration kRegistered(40, makeRow);

}  // namespace

}  // namespace kvr
