#include "shell/qt_form_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/form_table.h"

using namespace kvr;

namespace {

class AnsweringDialog : public EntryDialog {
  public:
    explicit AnsweringDialog(bool ok) : ok_(ok) {}
    bool run() override { return ok_; }

  private:
    bool ok_;
};

const FormRow& form2() {
    return *FindForm("2");
}
const FormRow& form4() {
    return *FindForm("4");
}
const FormRow& form8() {
    return *FindForm("8");
}

}  // namespace

// The main window learns which dialogs the analyst accepted (their entries
// are then the analyst's, whatever the batch's restore left in them).
TEST(QtFormDialogs, TellsEveryOkAndNothingElse) {
    AnsweringDialog cancelled(false);
    AnsweringDialog accepted(true);
    QtFormDialogs dialogs;
    dialogs.add(form8(), [&] { return &cancelled; });
    dialogs.add(form2(), [&] { return &accepted; });
    std::vector<const FormRow*> told;
    dialogs.setOnAccepted([&](const FormRow& row) { told.push_back(&row); });
    EXPECT_FALSE(dialogs.dialog(form8()).run());
    EXPECT_TRUE(dialogs.dialog(form2()).run());
    EXPECT_TRUE(dialogs.dialog(form2()).run());
    EXPECT_EQ(told, (std::vector<const FormRow*>{&form2(), &form2()}));
}

// A dialog is made at its first run, or by makeAll, and only once: the one
// made keeps its contents for every later showing.
TEST(QtFormDialogs, MakesEachDialogOnceWhenFirstNeeded) {
    AnsweringDialog second(true);
    AnsweringDialog fourth(true);
    std::vector<const FormRow*> made;
    QtFormDialogs dialogs;
    dialogs.add(form2(), [&] {
        made.push_back(&form2());
        return &second;
    });
    dialogs.add(form4(), [&] {
        made.push_back(&form4());
        return &fourth;
    });
    EntryDialog& shown = dialogs.dialog(form2());
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(shown.run());
    EXPECT_TRUE(dialogs.dialog(form2()).run());
    EXPECT_EQ(made, std::vector<const FormRow*>{&form2()});
    dialogs.makeAll();
    dialogs.makeAll();
    EXPECT_TRUE(dialogs.dialog(form4()).run());
    EXPECT_EQ(made, (std::vector<const FormRow*>{&form2(), &form4()}));
}
