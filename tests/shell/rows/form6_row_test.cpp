/*
 * Tests the Form VI initial calibration entries and the initCalConfirmed flag that goes with them.
 * A batch line fills the entries and decides the flag, ClearAll resets both, and the dialog's OK
 * step checks the entries and passes the dates on to the Form VII and Form VIII entries. Some
 * tests go through a batch file; others call the form row or the dialog functions directly on a
 * bare AppState.
 */
#include "shell/rows/form6_row.h"

#include <gtest/gtest.h>

#include "forms/calibration/init_cal_entries.h"
#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/chk_cal_entries.h"
#include "platform/scripted_ui.h"
#include "program_run.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "shell/load_files.h"
#include "shell/unchanged_dialogs.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;
// The date and time mask with nothing typed in; a cleared entry holds and saves this text, not an
// empty string.
const QString kUnfilled = "  /  /       :  ";

}  // namespace

TEST(Form6Row, BatchLineRestoresConfirmsAndSavesTheEntries) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    EXPECT_EQ(state.entries.of<InitCalEntries>().CalStartMaskEdit, "04/14/2009 08:12");
    EXPECT_EQ(state.entries.of<InitCalEntries>().CalFileEdit[4], "VSTD0414E.D");
    EXPECT_TRUE(state.initCalConfirmed);
    // The line has twelve fields, each ended by a semicolon: two dates, the five files of the
    // example and five left empty.
    const QString line =
        "04/14/2009 08:12;04/14/2009 11:36;VSTD0414A.D;VSTD0414B.D;VSTD0414C.D;VSTD0414D.D;"
        "VSTD0414E.D;;;;;;";
    EXPECT_EQ(DialogLinesToSave(state).line(*FindForm("6")->batchLine), line);

    ClearAll(state, ui, {});
    EXPECT_EQ(state.entries.of<InitCalEntries>(), InitCalEntries());
    EXPECT_FALSE(state.initCalConfirmed);
    EXPECT_EQ(DialogLinesToSave(state).line(*FindForm("6")->batchLine),
              kUnfilled + ";" + kUnfilled + ";;;;;;;;;;;");
}

// A batch whose Form VI line is blank leaves the calibration unconfirmed, even
// over a state that had confirmed it.
TEST(Form6Row, ABlankBatchLineLeavesTheCalibrationUnconfirmed) {
    TestFolder folder;
    ScriptedUi ui;
    const QString batch = CopyExample(folder);
    // The replacement keeps the newline, so the line becomes blank but the dialog lines after it
    // stay in their places.
    ASSERT_TRUE(EditCopy(folder, "example.kvf",
                         "04/14/2009 08:12;04/14/2009 11:36;VSTD0414A.D;VSTD0414B.D;VSTD0414C.D;"
                         "VSTD0414D.D;VSTD0414E.D;;;;;;\n",
                         "\n"));
    AppState state(folder.folder() + "/");
    // Set beforehand so that the false below must come from the restore and not from a fresh
    // state.
    state.initCalConfirmed = true;
    ASSERT_TRUE(RestoreBatch(state, batch, ui));
    EXPECT_FALSE(state.initCalConfirmed);
    EXPECT_EQ(state.entries.of<InitCalEntries>(), InitCalEntries());
}

TEST(Form6Row, RestoreConfirmsOnlyWithBothDatesFilled) {
    const FormRow& row = *FindForm("6");
    struct Case {
        QStringList fields;
        bool confirmed;
    } cases[] = {
        {{"04/14/2009 08:12", "04/14/2009 11:36", "A.D"}, true},
        {{"04/14/2009 08:12", kUnfilled, "A.D"}, false},
        {{kUnfilled, "04/14/2009 11:36"}, false},
        {{"04/14/2009 08:12"}, false},
    };
    for (const Case& c : cases) {
        AppState state(QString("/nowhere/"));
        // Each case starts from the opposite of its expected value, so a restore that left the
        // flag alone would fail.
        state.initCalConfirmed = !c.confirmed;
        row.restoreDialog(state, c.fields);
        EXPECT_EQ(state.initCalConfirmed, c.confirmed) << c.fields.join(';').toStdString();
    }
}

TEST(Form6Row, DialogAcceptedUnchangedRunsItsChecks) {
    ScriptedUi ui;
    AppState state(QString("/nowhere/"));
    // Three levels need three file names. Two are given, so the first run is refused with a
    // message; adding the third at index 2 lets the second run pass.
    state.levels.levelCount = 3;
    state.entries.of<InitCalEntries>().CalStartMaskEdit = "04/14/2009 08:12";
    state.entries.of<InitCalEntries>().CalEndMaskEdit = "04/14/2009 11:36";
    state.entries.of<InitCalEntries>().CalFileEdit = {"A.D", "B.D"};
    UnchangedDialogs dialogs(state, ui);
    EXPECT_FALSE(dialogs.dialog(*FindForm("6")).run());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Required Input Missing");
    // The flag reads true even after the refused run, so it does not tell whether the file names
    // were complete.
    EXPECT_TRUE(state.initCalConfirmed);
    state.entries.of<InitCalEntries>().CalFileEdit[2] = "C.D";
    EXPECT_TRUE(dialogs.dialog(*FindForm("6")).run());
}

// The initial calibration dialog takes the continuing calibration dialog's
// dates when shown, and its OK gives its dates to both later dialogs.
TEST(Form6Row, DatesGoBetweenTheCalibrationDialogs) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    state.entries.of<ChkCalEntries>().MaskEdit2 = "04/14/2009 08:12";
    state.entries.of<ChkCalEntries>().MaskEdit3 = "04/14/2009 11:36";
    OnShow(state.entries.of<InitCalEntries>(), InitCalPeersOf(state));
    EXPECT_EQ(state.entries.of<InitCalEntries>().CalStartMaskEdit, "04/14/2009 08:12");
    EXPECT_EQ(state.entries.of<InitCalEntries>().CalEndMaskEdit, "04/14/2009 11:36");

    // Moving the start date away from the value taken over in OnShow shows that OK writes the
    // dates back to the other dialogs.
    state.entries.of<InitCalEntries>().CalStartMaskEdit = "04/13/2009 09:00";
    bool confirmed = false;
    OkButtonClick(state.entries.of<InitCalEntries>(), 0, confirmed, InitCalPeersOf(state), ui);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(state.entries.of<ChkCalEntries>().MaskEdit2, "04/13/2009 09:00");
    // Form VII's entries take date and time, Form VIII's only the date: "04/13/2009 09:00" arrives
    // here as "04/13/2009".
    EXPECT_EQ(state.entries.of<ArtSummEntries>().MaskEdit2, "04/13/2009");
    EXPECT_EQ(state.entries.of<ArtSummEntries>().MaskEdit3, "04/14/2009");
}
