/*
 * Exercises the rules behind the tune form without building a window: the entries are a plain
 * struct, the checks are free functions over it, and a ScriptedUi collects the messages they
 * raise. The checking tests start from PassingTune and spoil an entry or two, so a failure can be
 * traced to that change. The rest cover the instrument refill from the sample list, the round trip
 * through a batch line and clearing. A ScriptedUi keeps its messages from call to call, so message
 * counts depend on which calls shared one.
 */
#include "forms/calibration/tune_entries.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/scripted_ui.h"
#include "tune_fixtures.h"

using namespace kvr;

namespace {

// One spoiled tune and the answer expected for it. ion is the row of StringGrid1 that failed and
// is 0 when another control fails, so it has to be read together with focus.
struct OkCase {
    const char* name;
    std::function<void(TuneEntries&)> change;
    TuneControl focus;
    int ion;
    const char* title;
};

const char* const kRequired = "All Fields Are Required";
const char* const kFormat = "Incorrect Time Format";
const char* const kEntry = "Incorrect Entry";

}  // namespace

TEST(TuneEntries, OkRunsItsChecksInOrderAndNamesTheFirstFailingControl) {
    const OkCase cases[] = {
        {"blank sample", [](TuneEntries& t) { t.SampleEdit = "  "; }, TuneControl::SampleEdit, 0,
         kRequired},
        {"blank instrument", [](TuneEntries& t) { t.InstrEdit = ""; }, TuneControl::InstrEdit, 0,
         kRequired},
        {"unfilled date", [](TuneEntries& t) { t.MaskEdit1 = kUnfilledTuneDate; },
         TuneControl::MaskEdit1, 0, kFormat},
        {"no such day", [](TuneEntries& t) { t.MaskEdit1 = "02/30/2005"; }, TuneControl::MaskEdit1,
         0, kFormat},
        {"date with a time", [](TuneEntries& t) { t.MaskEdit1 = "05/10/2005 08:00"; },
         TuneControl::MaskEdit1, 0, kFormat},
        {"blank lab file", [](TuneEntries& t) { t.FileEdit = ""; }, TuneControl::FileEdit, 0,
         kRequired},
        {"unfilled time", [](TuneEntries& t) { t.MaskEdit2 = kUnfilledTuneTime; },
         TuneControl::MaskEdit2, 0, kFormat},
        {"25 o'clock", [](TuneEntries& t) { t.MaskEdit2 = "25:00"; }, TuneControl::MaskEdit2, 0,
         kFormat},
        {"time with a date", [](TuneEntries& t) { t.MaskEdit2 = "05/10/2005"; },
         TuneControl::MaskEdit2, 0, kFormat},
        // Half filled, as a batch line can hold them: not read as another date.
        {"two-digit year", [](TuneEntries& t) { t.MaskEdit1 = "06/01/20  "; },
         TuneControl::MaskEdit1, 0, kFormat},
        {"one minute digit", [](TuneEntries& t) { t.MaskEdit2 = "07:3 "; }, TuneControl::MaskEdit2,
         0, kFormat},
        {"empty abundance", [](TuneEntries& t) { t.StringGrid1[3] = ""; }, TuneControl::StringGrid1,
         3, kEntry},
        {"text abundance", [](TuneEntries& t) { t.StringGrid1[8] = "6,5"; },
         TuneControl::StringGrid1, 8, kEntry},
        // Order: the date is checked before the lab file, the first grid row before later ones.
        {"date before lab file",
         [](TuneEntries& t) {
             // Both entries are bad, a blank file and month 13, and focus lands on the date
             // because it is reached first.
             t.FileEdit = "";
             t.MaskEdit1 = "13/01/2005";
         },
         TuneControl::MaskEdit1, 0, kFormat},
        {"instrument before date",
         [](TuneEntries& t) {
             t.InstrEdit = " ";
             t.MaskEdit1 = kUnfilledTuneDate;
         },
         TuneControl::InstrEdit, 0, kRequired},
        {"first bad row",
         [](TuneEntries& t) {
             // The later row is spoiled first, yet row 2 is expected, so the grid is scanned by
             // index.
             t.StringGrid1[6] = "x";
             t.StringGrid1[2] = "";
         },
         TuneControl::StringGrid1, 2, kEntry},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        TuneEntries tune = PassingTune();
        c.change(tune);
        ScriptedUi ui;
        const TuneCheck check = OkButtonClick(tune, ui);
        EXPECT_FALSE(check.passed);
        EXPECT_EQ(check.focus, c.focus);
        EXPECT_EQ(check.ion, c.ion);
        // Exactly one message shows that the checks stop at the first failure, and the assert
        // guards the index below.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, c.title);
    }
    // The unspoiled tune must pass in silence; otherwise a case above could fail for a reason
    // other than its own change.
    ScriptedUi ui;
    EXPECT_TRUE(OkButtonClick(PassingTune(), ui).passed);
    EXPECT_TRUE(ui.messages.empty());
}

TEST(TuneEntries, MessagesAreWordForWord) {
    ScriptedUi ui;
    TuneEntries tune = PassingTune();
    tune.SampleEdit.clear();
    OkButtonClick(tune, ui);
    tune = PassingTune();
    tune.StringGrid1[0].clear();
    OkButtonClick(tune, ui);
    // A passing exit adds no message, which is why four calls leave three at the count below.
    EXPECT_TRUE(ExitTuneDate(PassingTune(), TuneControl::MaskEdit2, ui));
    tune = PassingTune();
    tune.MaskEdit2 = kUnfilledTuneTime;
    EXPECT_FALSE(ExitTuneDate(tune, TuneControl::MaskEdit2, ui));
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text, "Please enter a value.");
    EXPECT_EQ(ui.messages[1].text, "Entry must be a valid real number.");
    EXPECT_EQ(ui.messages[2].text,
              "BFB Injection Time: nothing typed\nEnter the date/time format as\n HH:MI");
    tune = PassingTune();
    // The two trailing blanks of the half-filled mask are dropped from the text the message
    // quotes.
    tune.MaskEdit1 = "06/01/20  ";
    EXPECT_FALSE(ExitTuneDate(tune, TuneControl::MaskEdit1, ui));
    EXPECT_EQ(ui.messages.back().text,
              "BFB Injection Date: 06/01/20\nEnter the date/time format as\n MM/DD/YYYY");
}

TEST(TuneEntries, ShowRefillsTheInstrumentFromTheHeaderSample) {
    DataFileSet files = TunedFiles(3);
    (*files.sampleList)[2].field(instrumentId) = "MSD7";
    TuneEntries tune = PassingTune();
    // Tag indexes the sample list: of the three records, 2 is the last one, whose instrument was
    // changed to MSD7.
    tune.Tag = 2;
    ShowTuneForm(tune, files);
    EXPECT_EQ(tune.InstrEdit, "MSD7");

    // Without a sample at Tag the typed instrument stays.
    tune.Tag = 5;
    tune.InstrEdit = "typed";
    ShowTuneForm(tune, files);
    EXPECT_EQ(tune.InstrEdit, "typed");
}

TEST(TuneEntries, BatchLineKeepsEveryEntryAndAShortLineLeavesTheRestEmpty) {
    TuneEntries tune = PassingTune();
    const QStringList fields = TuneBatchFields(tune);
    // Five texts and nine abundances make 14 fields; the date sits at 3 and the first abundance at
    // 5.
    EXPECT_EQ(fields.size(), 14);
    EXPECT_EQ(fields[3], "05/10/2005");
    EXPECT_EQ(fields[5], "22.4");
    TuneEntries restored;
    RestoreTuneEntries(restored, fields);
    EXPECT_EQ(restored, tune);

    // restored still holds the full tune, so the values below show that a short line overwrites
    // what it does not supply. The two masks return to their unfilled texts.
    RestoreTuneEntries(restored, {"BFB02", "MSD6"});
    EXPECT_EQ(restored.SampleEdit, "BFB02");
    EXPECT_EQ(restored.FileEdit, "");
    EXPECT_EQ(restored.MaskEdit1, kUnfilledTuneDate);
    EXPECT_EQ(restored.MaskEdit2, kUnfilledTuneTime);
    for (const QString& cell : restored.StringGrid1) EXPECT_EQ(cell, "");

    // Clearing is limited to the grid here: the sample and the date survive.
    ClearTuneAbundances(tune);
    EXPECT_EQ(tune.SampleEdit, "BFB01");
    EXPECT_EQ(tune.MaskEdit1, "05/10/2005");
    for (const QString& cell : tune.StringGrid1) EXPECT_EQ(cell, "");
}
