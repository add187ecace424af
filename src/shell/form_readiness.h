#pragma once

#include <QString>
#include <vector>

#include "shell/app_state.h"
#include "shell/form_table.h"

namespace kvr {

// Whether a form of the form table prints now, and if not, what it still needs.
struct FormReadiness {
    enum class Status {
        Ready,        // the command reaches the printer with its dialog as it stands
        NeedsDialog,  // its entry dialog's values do not pass its OK checks yet
        NeedsFiles,   // files, header fields or TICs the command asks for first
        NotBuilt,
    };
    Status status = Status::NotBuilt;
    // What stopped the command: its message's title and text (the text on one line).
    QString needs;
    QString detail;

    bool ready() const { return status == Status::Ready; }
    // As shown under the form: "Ready", the title of what it needs, or for its
    // entry dialog "Entry dialog: " and that title.
    QString describe() const;
};

// Runs the form's command on a copy of the state, its dialog accepted
// unchanged and the printer left alone, so the answer is the command's own.
// Forms printed per sample are judged on the first sample they print.
FormReadiness ReadinessOf(const FormRow& row, const AppState& state);
// ReadinessOf of every form of the form table, in its order. The forms that
// run share one scratch state, the batch as it stands put back before each
// run, so that no run sees what another changed.
std::vector<FormReadiness> ReadinessOfTable(const AppState& state);

}  // namespace kvr
