#include "shell/form_readiness.h"

#include <map>
#include <memory>
#include <optional>

#include "platform/scripted_ui.h"
#include "shell/fresh_state.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

// The printer is never reached for: it only notes that the command got there.
class DryTarget : public PrintTarget {
  public:
    Page* preparePage(Ui&) override {
        reached = true;
        return nullptr;
    }
    bool reached = false;
};

// The command line's dialogs, noting whether the command showed one.
class WatchedDialogs : public FormDialogs {
  public:
    WatchedDialogs(AppState& state, Ui& ui) : unchanged_(state, ui) {}
    EntryDialog& dialog(const FormRow& form) override {
        std::unique_ptr<Watched>& watched = watched_[&form];
        if (!watched) watched = std::make_unique<Watched>(unchanged_.dialog(form), shown);
        return *watched;
    }
    bool shown = false;

  private:
    class Watched : public EntryDialog {
      public:
        Watched(EntryDialog& inner, bool& shown) : inner_(inner), shown_(shown) {}
        bool run() override {
            shown_ = true;
            return inner_.run();
        }

      private:
        EntryDialog& inner_;
        bool& shown_;
    };
    UnchangedDialogs unchanged_;
    std::map<const FormRow*, std::unique_ptr<Watched>> watched_;
};

// The first sample a form printed per sample prints; nullopt when none.
std::optional<int> firstSample(const FormRow& row, const DataFileSet& files) {
    if (!files.sampleList || files.sampleList->empty()) return std::nullopt;
    if (row.scope != PrintScope::EachSampleWithTics) return 0;
    // Returns the position in the list, counted from 0: when the records at 2 and 5 are the first
    // with a ticList, the answer is 2.
    for (size_t i = 0; i < files.sampleList->size(); ++i)
        if (files.sampleList->at(i).ticList) return int(i);
    return std::nullopt;
}

}  // namespace

QString FormReadiness::describe() const {
    switch (status) {
        case Status::Ready:
            return "Ready";
        case Status::NotBuilt:
            return "Not available yet";
        case Status::NeedsDialog:
            return "Entry dialog: " + needs;
        case Status::NeedsFiles:
            break;
    }
    return needs;
}

namespace {

using Status = FormReadiness::Status;

// What the form needs before its command runs at all; otherwise nullopt and
// the sample it is judged on.
std::optional<FormReadiness> beforeRun(const FormRow& row, const AppState& state, int& sample) {
    if (!row.built()) return FormReadiness{Status::NotBuilt, {}, {}};
    sample = 0;
    if (row.scope == PrintScope::Batch) return std::nullopt;
    const std::optional<int> first = firstSample(row, state.files);
    if (first) {
        sample = *first;
        return std::nullopt;
    }
    const bool tics = row.scope == PrintScope::EachSampleWithTics && state.files.sampleList &&
                      !state.files.sampleList->empty();
    if (tics)
        return FormReadiness{Status::NeedsFiles, "TIC Compounds Not Entered",
                             "Enter TICs in the Form 1 TIC header for a sample."};
    return FormReadiness{Status::NeedsFiles, "Files Not Specified",
                         "Please use Data Files|Load Files menu selections to specify files."};
}

// Runs the command on `scratch`, which it may change.
FormReadiness afterRun(const FormRow& row, AppState& scratch, int sample, bool prepared) {
    ScriptedUi ui;
    WatchedDialogs dialogs(scratch, ui);
    DryTarget target;
    FormRun run{scratch, dialogs, target, ui, sample, prepared};
    RunForm(row, run);
    if (target.reached) return {Status::Ready, {}, {}};
    // The last message is the one that stopped the command.
    const std::vector<ScriptedUi::Message>& said = ui.messages.empty() ? ui.questions : ui.messages;
    FormReadiness readiness{dialogs.shown ? Status::NeedsDialog : Status::NeedsFiles, {}, {}};
    if (!said.empty()) {
        readiness.needs = said.back().title.isEmpty() ? QString(kProgramTitle) : said.back().title;
        readiness.detail = said.back().text.simplified();
    }
    return readiness;
}

}  // namespace

FormReadiness ReadinessOf(const FormRow& row, const AppState& state) {
    int sample = 0;
    if (std::optional<FormReadiness> found = beforeRun(row, state, sample)) return *found;
    AppState copy = state;
    return afterRun(row, copy, sample, false);
}

std::vector<FormReadiness> ReadinessOfTable(const AppState& state) {
    std::vector<FormReadiness> table;
    table.reserve(FormTable().size());
    // Made at the first form that runs.
    std::optional<FreshState> fresh;
    for (const FormRow& row : FormTable()) {
        int sample = 0;
        if (std::optional<FormReadiness> found = beforeRun(row, state, sample)) {
            table.push_back(*found);
            continue;
        }
        if (!fresh) fresh.emplace(state);
        table.push_back(afterRun(row, fresh->next(), sample, true));
    }
    return table;
}

}  // namespace kvr
