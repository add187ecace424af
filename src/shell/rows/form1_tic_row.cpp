#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form1_tic_printer.h"
#include "shell/rows/form_rows.h"

namespace kvr {

namespace {

// Form I-TIC of one sample through the Form 1 header in TIC mode, as its Print Form button prints
// it.
bool printForm1Tic(FormRun& run) {
    Form1HeaderEntries& entries = run.state.form1Header;
    entries.mode = Form1Mode::Tic;
    ShowForm1Header(entries, run.state.files, run.headerLists);
    SelectSample(entries, run.state.files, run.sample);
    return PrintForm1Command(entries, run.state.files, run.target, run.ui, PrintForm1Tic);
}

}  // namespace

FormRow Form1TicRow() {
    FormRow row{"1tic",
                "form1tic",
                "Form I-TIC",
                "FormIVOATIC1",
                "Form 1 Tentative Identified Compounds",
                {120, 420}};
    row.scope = PrintScope::EachSampleWithTics;
    row.command = printForm1Tic;
    return row;
}

}  // namespace kvr
