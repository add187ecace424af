#include "forms/sample/form1_header_entries.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

// Form I of one sample through the Form 1 header, as its Print Form button prints it.
bool printForm1(FormRun& run) {
    Form1HeaderEntries& entries = run.state.entries.of<Form1HeaderEntries>();
    entries.mode = Form1Mode::Form1;
    ShowForm1Header(entries, run.state.files,
                    run.prepared ? SelectorLists::Filled : SelectorLists::Refill);
    SelectSample(entries, run.state.files, run.sample);
    return PrintForm1Command(entries, run.state.files, run.target, run.ui);
}

// Runs on one restored batch share the header's sample selectors.
void fillSelectors(AppState& state) {
    FillSelectorLists(state.entries.of<Form1HeaderEntries>(), state.files);
}

FormRow makeRow() {
    FormRow row{
        "1", "form1", "Form I", "FormI1", "Form 1 Volatile Organics Analysis", {kForm1HelpContext}};
    row.scope = PrintScope::EachSample;
    row.prepareRuns = fillSelectors;
    row.addEntries = [](FormEntries& entries) {
        entries.add<Form1HeaderEntries>(ResetForm1Header);
    };
    row.command = printForm1;
    return row;
}

const FormRegistration kRegistered(10, makeRow);

}  // namespace

}  // namespace kvr
