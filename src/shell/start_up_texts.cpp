/*
 * Checks, before a form is printed, whether the sample header it will show still holds the texts
 * the Form 1 header starts with. The form decides which sample supplies the header, that sample's
 * laboratory fields are compared with the defaults, and a match leads to a warning or a question.
 * StartUpTextCheck puts this in front of another print target, which prepares the page once the
 * check lets the print through.
 */
#include "shell/start_up_texts.h"

#include "forms/sample/form1_header_entries.h"
#include "platform/paths.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

// The fields whose start-up texts no laboratory would print: its name,
// contract and case numbers. Column data, volumes and units are real
// defaults that many laboratories keep.
const struct {
    HeaderIndex field;
    const char* label;
} kLabFields[] = {{labName, "Lab Name"}, {contract, "Contract"},     {labCode, "Lab Code"},
                  {caseNo, "Case No."},  {modRefNo, "Mod. Ref No."}, {sdgNo, "SDG No."}};

// One blank field, or one of spaces alone, makes the header incomplete.
bool headerComplete(const SampleRecord& record) {
    for (const QString& field : record.headerFields)
        if (field.trimmed().isEmpty()) return false;
    return true;
}

}  // namespace

std::vector<StartUpText> StartUpTexts(const SampleRecord& record) {
    // Newly constructed entries hold the start-up texts, so the defaults are compared directly and
    // need no second copy here.
    const Form1HeaderEntries startUp;
    std::vector<StartUpText> found;
    for (const auto& lab : kLabFields) {
        const QString& text = HeaderControl(startUp, lab.field);
        // The record's text is trimmed and must then equal the default exactly, case included; a
        // partly edited field is not reported.
        if (record.field(lab.field).trimmed() == text)
            found.push_back({lab.field, lab.label, text});
    }
    return found;
}

// Gives the index in the sample list of the header the form prints, or nothing when there is no
// list, no sample or no suitable header.
std::optional<int> HeaderSampleOf(const FormRow& row, const AppState& state) {
    const auto& list = state.files.sampleList;
    if (!list || list->empty()) return std::nullopt;
    if (row.scope != PrintScope::Batch) {
        const int current = state.entries.of<Form1HeaderEntries>().currentSample;
        // The selection may be unset or out of range for the list: with 3 samples, 0 to 2 pass,
        // while -1 and 3 give nothing.
        if (current < 0 || current >= int(list->size())) return std::nullopt;
        return current;
    }
    if (row.headerOfFirstSample) return 0;
    // Other batch forms take the first sample with every header field filled: if sample 0 has a
    // blank field and sample 1 has none, the answer is 1.
    for (size_t i = 0; i < list->size(); ++i)
        if (headerComplete(list->at(i))) return int(i);
    return std::nullopt;
}

// Falls back on the file's name when the sample number is blank, so a message can still tell which
// sample it means.
QString SampleName(const SampleRecord& record) {
    const QString number = record.field(zrtSampleNo).trimmed();
    if (!number.isEmpty()) return "sample " + number;
    return "the sample of " + NamePart(record.fileName);
}

// Two texts read as: Lab Name "A", Case No. "B".
QString DescribeStartUpTexts(const std::vector<StartUpText>& texts) {
    QStringList parts;
    for (const StartUpText& t : texts) parts << t.label + " \"" + t.text + "\"";
    return parts.join(", ");
}

const FormRow& HeaderForm(const AppState& state) {
    const bool tics = state.entries.of<Form1HeaderEntries>().mode == Form1Mode::Tic;
    return FormOfScope(tics ? PrintScope::EachSampleWithTics : PrintScope::EachSample);
}

// Without a fixed row the form follows the Form 1 header's mode, read at each call, so switching
// to TIC mode changes the form checked.
const FormRow& StartUpTextCheck::form() const {
    return row_ ? *row_ : HeaderForm(state_);
}

// Runs the check before the inner target is asked, so a refused print ends before that target does
// anything. When no header sample is found, or no start-up text is left in it, the call passes
// straight on.
Page* StartUpTextCheck::preparePage(Ui& ui) {
    const FormRow& row = form();
    if (const std::optional<int> sample = HeaderSampleOf(row, state_)) {
        const SampleRecord& record = state_.files.sampleList->at(size_t(*sample));
        const std::vector<StartUpText> texts = StartUpTexts(record);
        if (!texts.empty()) {
            const QString name = SampleName(record);
            const QString fields = DescribeStartUpTexts(texts);
            // Warn mode informs and goes on; the other mode asks, and a No ends the print.
            if (mode_ == Mode::Warn) {
                ui.showMessage("Warning",
                               QString(row.title) + ": the header of " + name +
                                   " still holds the Form 1 header's start-up texts (" + fields +
                                   "); printed as they stand.",
                               MessageIcon::Warning);
            } else if (!ui.askYesNo("Header Not Filled In",
                                    "The header of " + name +
                                        " still holds the Form 1 header's start-up texts:\n" +
                                        fields + ".\nPrint " + row.title + " anyway?",
                                    MessageIcon::Warning)) {
                // Null tells the caller there is no page to print on.
                return nullptr;
            }
        }
    }
    return inner_.preparePage(ui);
}

}  // namespace kvr
