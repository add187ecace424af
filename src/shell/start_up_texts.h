#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "data/sample_record.h"
#include "print/print_target.h"
#include "shell/app_state.h"

namespace kvr {

struct FormRow;

// A header field that still holds the Form 1 header dialog's start-up text:
// the sample was never filled in with the laboratory's own values.
struct StartUpText {
    HeaderIndex field;
    QString label;  // as the dialog labels it: "Lab Name"
    QString text;   // "Lab"
};

// The laboratory and contract fields of the record that hold their start-up texts.
std::vector<StartUpText> StartUpTexts(const SampleRecord& record);

// The sample whose header the form prints, as its command chooses it: the
// Form 1 header's current sample for Forms I and I-TIC, the lab blank for
// Form IV, the first sample with a complete header for the others.
// The form that the Form 1 header prints in its mode now: Form I or Form I-TIC.
const FormRow& HeaderForm(const AppState& state);

std::optional<int> HeaderSampleOf(const FormRow& row, const AppState& state);

// "sample ZRT101" (the report's name when it has no sample number).
QString SampleName(const SampleRecord& record);
// "Lab Name "Lab", Lab Code "XXX"".
QString DescribeStartUpTexts(const std::vector<StartUpText>& texts);

// Before a document begins: a header sample that still holds start-up texts
// is named with its fields. The desktop asks whether to print it anyway (No
// calls the print off); the command line prints it with one warning.
class StartUpTextCheck : public PrintTarget {
  public:
    enum class Mode { Ask, Warn };
    StartUpTextCheck(PrintTarget& inner, const AppState& state, Mode mode)
        : inner_(inner), state_(state), mode_(mode) {}

    // The form about to print; none: Form I of the Form 1 header's current sample.
    void setForm(const FormRow* row) { row_ = row; }
    // The form about to print.
    const FormRow& form() const;

    Page* preparePage(Ui& ui) override;
    void tableReady(FormData table) override { inner_.tableReady(std::move(table)); }

  private:
    PrintTarget& inner_;
    const AppState& state_;
    Mode mode_;
    const FormRow* row_ = nullptr;
};

}  // namespace kvr
