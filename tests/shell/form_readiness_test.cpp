/*
 * Checks whether a batch can print its forms and, where it can't, which message stops a form. A
 * test prepares a state (empty, the example batch restored, or that batch with parts taken out)
 * and hands it to expectReadiness with the expected results. The helper asks by two routes,
 * ReadinessOf for a single form and ReadinessOfTable for all at once, and the answers must agree.
 * Asking must not alter the state, which the example test proves by comparing the batch text
 * before and after.
 */
#include "shell/form_readiness.h"

#include <gtest/gtest.h>

#include "forms/calibration/tune_entries.h"
#include "forms/sample/form2_entries.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/unsaved_work.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;
using Status = FormReadiness::Status;

struct Expected {
    const char* key;
    Status status;
    const char* needs;  // the title of the message that stops it; "" when ready
};

// Each form on its own, and the whole table at once (its runs on one
// scratch state) the same, message text included.
void expectReadiness(const AppState& state, const std::vector<Expected>& expected) {
    // Comparing the sizes first makes a newly registered form fail here until a test lists it. An
    // ASSERT in this helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(expected.size(), FormTable().size());
    const std::vector<FormReadiness> table = ReadinessOfTable(state);
    ASSERT_EQ(table.size(), FormTable().size());
    for (const Expected& e : expected) {
        const FormRow* row = FindForm(e.key);
        ASSERT_NE(row, nullptr) << e.key;
        const FormReadiness readiness = ReadinessOf(*row, state);
        EXPECT_EQ(readiness.status, e.status) << e.key << ": " << readiness.detail.toStdString();
        EXPECT_EQ(readiness.needs, e.needs) << e.key;
        // FindForm returns a pointer into FormTable's own storage, so subtracting its start gives
        // the row's index: "2" is the third row and reads table[2]. The size check above keeps
        // that index in range.
        const FormReadiness& inTable = table[size_t(row - FormTable().data())];
        EXPECT_EQ(inTable.status, readiness.status) << e.key;
        EXPECT_EQ(inTable.needs, readiness.needs) << e.key;
        EXPECT_EQ(inTable.detail, readiness.detail) << e.key;
    }
}

// The folder is declared before the state because the state's initializer reads its path.
struct Fixture {
    TestFolder folder;
    ScriptedUi ui;
    AppState state{folder.folder() + "/"};
    void restoreExample() { ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui)); }
};

}  // namespace

TEST(FormReadiness, EmptySetNeedsFilesForEveryForm) {
    Fixture f;
    expectReadiness(f.state, {{"1", Status::NeedsFiles, "Files Not Specified"},
                              {"1tic", Status::NeedsFiles, "Files Not Specified"},
                              {"2", Status::NeedsFiles, "File Not Specified"},
                              {"4", Status::NeedsFiles, "Lab Blank Not Specified"},
                              {"5", Status::NeedsFiles, "Lab Blank Not Specified"},
                              {"6", Status::NeedsFiles, "Calibration File Not Specified"},
                              {"7", Status::NeedsFiles, "Calibration File Not Specified"},
                              {"8", Status::NeedsFiles, "Required Files Missing"}});
    const FormReadiness form1 = ReadinessOf(*FindForm("1"), f.state);
    // A form short of files is described by the message title alone; one short of dialog values
    // gets the prefix "Entry dialog: " as well.
    EXPECT_EQ(form1.describe(), "Files Not Specified");
}

TEST(FormReadiness, ExampleBatchPrintsEveryFormAndIsLeftAsItWas) {
    Fixture f;
    f.restoreExample();
    const QString before = BatchText(f.state);
    std::vector<Expected> ready;
    // The expectations are built from the table itself, so a form added later must also be ready
    // with the example batch.
    for (const FormRow& row : FormTable()) ready.push_back({row.key, Status::Ready, ""});
    expectReadiness(f.state, ready);
    EXPECT_EQ(BatchText(f.state), before);
    EXPECT_FALSE(BatchChanged(f.state));
    // Only RestoreBatch was handed this Ui, so an empty list shows that the restore had nothing to
    // report.
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(FormReadiness, WithoutCalibrationOrDialogValuesSaysWhatIsMissing) {
    Fixture f;
    f.restoreExample();
    // Each removal stops different forms: the calibration file stops 6 and 7, Form II's file entry
    // stops 2, and the emptied tune entries stop 5. Forms 1, 4 and 8 use none of these and stay
    // ready.
    f.state.files.CalibEdit.clear();
    f.state.entries.of<Form2Entries>().FileEdit.clear();
    f.state.entries.of<TuneEntries>() = TuneEntries();
    // A sample list without TICs: Form I-TIC has no sample to print.
    for (SampleRecord& record : *f.state.files.sampleList) record.ticList.reset();
    expectReadiness(f.state, {{"1", Status::Ready, ""},
                              {"1tic", Status::NeedsFiles, "TIC Compounds Not Entered"},
                              {"2", Status::NeedsDialog, "No File Specified"},
                              {"4", Status::Ready, ""},
                              {"5", Status::NeedsDialog, "All Fields Are Required"},
                              {"6", Status::NeedsFiles, "Calibration File Not Specified"},
                              {"7", Status::NeedsFiles, "Calibration File Not Specified"},
                              // Form VIII takes its standard from the check report.
                              {"8", Status::Ready, ""}});
    EXPECT_EQ(ReadinessOf(*FindForm("2"), f.state).describe(), "Entry dialog: No File Specified");
}
