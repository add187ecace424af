#include "shell/form_readiness.h"

#include <map>
#include <memory>

#include "platform/scripted_ui.h"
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

FormReadiness ReadinessOf(const FormRow& row, const AppState& state) {
    using Status = FormReadiness::Status;
    if (!row.built()) return {Status::NotBuilt, {}, {}};
    int sample = 0;
    if (row.scope != PrintScope::Batch) {
        const std::optional<int> first = firstSample(row, state.files);
        if (!first) {
            const bool tics = row.scope == PrintScope::EachSampleWithTics &&
                              state.files.sampleList && !state.files.sampleList->empty();
            if (tics)
                return {Status::NeedsFiles, "TIC Compounds Not Entered",
                        "Enter TICs in the Form 1 TIC header for a sample."};
            return {Status::NeedsFiles, "Files Not Specified",
                    "Please use Data Files|Load Files menu selections to specify files."};
        }
        sample = *first;
    }
    AppState copy = state;
    ScriptedUi ui;
    WatchedDialogs dialogs(copy, ui);
    DryTarget target;
    FormRun run{copy, dialogs, target, ui, sample};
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

}  // namespace kvr
