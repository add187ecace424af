#include "shell/qt_form_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvr;

namespace {

class AnsweringDialog : public EntryDialog {
  public:
    explicit AnsweringDialog(bool ok) : ok_(ok) {}
    bool run() override { return ok_; }

  private:
    bool ok_;
};

}  // namespace

// The main window learns which dialogs the analyst accepted (their entries
// are then the analyst's, whatever the batch's restore left in them).
TEST(QtFormDialogs, TellsEveryOkAndNothingElse) {
    AnsweringDialog cancelled(false);
    AnsweringDialog accepted(true);
    QtFormDialogs dialogs;
    dialogs.add(DialogId::Form8, [&] { return &cancelled; });
    dialogs.add(DialogId::Form2, [&] { return &accepted; });
    std::vector<DialogId> told;
    dialogs.setOnAccepted([&](DialogId id) { told.push_back(id); });
    EXPECT_FALSE(dialogs.dialog(DialogId::Form8).run());
    EXPECT_TRUE(dialogs.dialog(DialogId::Form2).run());
    EXPECT_TRUE(dialogs.dialog(DialogId::Form2).run());
    EXPECT_EQ(told, (std::vector<DialogId>{DialogId::Form2, DialogId::Form2}));
}

// A dialog is made at its first run, or by makeAll, and only once: the one
// made keeps its contents for every later showing.
TEST(QtFormDialogs, MakesEachDialogOnceWhenFirstNeeded) {
    AnsweringDialog form2(true);
    AnsweringDialog form4(true);
    std::vector<DialogId> made;
    QtFormDialogs dialogs;
    dialogs.add(DialogId::Form2, [&] {
        made.push_back(DialogId::Form2);
        return &form2;
    });
    dialogs.add(DialogId::Form4, [&] {
        made.push_back(DialogId::Form4);
        return &form4;
    });
    EntryDialog& shown = dialogs.dialog(DialogId::Form2);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(shown.run());
    EXPECT_TRUE(dialogs.dialog(DialogId::Form2).run());
    EXPECT_EQ(made, std::vector<DialogId>{DialogId::Form2});
    dialogs.makeAll();
    dialogs.makeAll();
    EXPECT_TRUE(dialogs.dialog(DialogId::Form4).run());
    EXPECT_EQ(made, (std::vector<DialogId>{DialogId::Form2, DialogId::Form4}));
}
