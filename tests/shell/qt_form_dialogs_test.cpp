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
    dialogs.add(DialogId::Form8, &cancelled);
    dialogs.add(DialogId::Form2, &accepted);
    std::vector<DialogId> told;
    dialogs.setOnAccepted([&](DialogId id) { told.push_back(id); });
    EXPECT_FALSE(dialogs.dialog(DialogId::Form8).run());
    EXPECT_TRUE(dialogs.dialog(DialogId::Form2).run());
    EXPECT_TRUE(dialogs.dialog(DialogId::Form2).run());
    EXPECT_EQ(told, (std::vector<DialogId>{DialogId::Form2, DialogId::Form2}));
}
