#include "forms/continuing/art_summ_entries.h"

#include <gtest/gtest.h>

#include "forms/continuing/form8_fixtures.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Expected when no concentration can be read from the id; a readable number that is not a level
// gets the "was not found" message instead.
const QString kFormatMessage =
    "The sample ID format appears to be incorrect.\n\nThe format should be VSTD***## where:\n"
    "  *** represents the standard concentration and\n  ## is one or two unique characters.\n"
    "(See 'Statement of Work for Organics Analysis'\nPage B-40)";

// Mode 1 over the five-level calibration; the 50 ug/L standard's raw data
// file is there (named in other letters than the report writes it).
struct ArtSummModeOne : ::testing::Test {
    TestFolder folder;
    ArtSummEntries entries;
    ScriptedUi ui;
    StandardLevels levels;

    void SetUp() override {
        levels = {folder.write("ical.cal", FiveLevelCalibration()), 5};
        folder.write("std050.txt", StandardRawData());
        entries.mode = ArtSummMode::CalibrationLevel;
        // Comes last because showing reads the labels from the calibration report and depends on
        // the mode set above.
        OnShow(entries, {}, {}, levels);
    }
};

TEST_F(ArtSummModeOne, ShowingListsTheFiveLevelLabels) {
    EXPECT_EQ(entries.ConcCombo, QStringList({"5", "10", "20", "50", "200"}));
    EXPECT_EQ(entries.focusRequest, "SampleEdit");
    // Beyond the level count the entries are empty.
    OnShow(entries, {}, {}, {levels.calibrationReport, 3});
    // The list keeps five places, so an index still names the same level when the count is 3.
    EXPECT_EQ(entries.ConcCombo, QStringList({"5", "10", "20", "", ""}));
}

TEST_F(ArtSummModeOne, SampleNumberOfTheFourthLevelReadsItsRawDataFile) {
    // Characters five to seven, 050, give 50, the fourth label, hence index 3 below; 12 is the
    // unique tail.
    entries.SampleEdit = "VSTD05012";
    ASSERT_TRUE(OnSampleExit(entries, levels, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(entries.MaskEdit1, "04/15/2009 08:05");
    EXPECT_EQ(entries.LabFileEdit, "VS0415A.D");
    // The RT after the last blank or tab; a trailing blank does not empty it.
    EXPECT_EQ(entries.RTEdit1, "8.61");
    EXPECT_EQ(entries.RTEdit2, "6.54");
    EXPECT_EQ(entries.RTEdit3, "12.12");
    // Form VIII prints the matched level's areas.
    EXPECT_EQ(entries.selectionIndex, 3);
    EXPECT_FALSE(entries.retentionTimeShown);
}

// VSTD050 is long enough without unique characters, and 030 is reported as 30. VSTD5A12 yields
// 5A1, which is no number, while VSTD05 stops a character short and is refused although 05 would
// be a level. Seven blanks have the length but no number.
TEST_F(ArtSummModeOne, SampleNumbersThatAreRefused) {
    struct Case {
        const char* sample;
        QString message;  // empty: accepted
    };
    const QString notFound =
        " was not found.\nPlease re-enter the sample ID with a calibration concentration.";
    const Case cases[] = {
        {"vstd05012", ""},  // the first four characters are not examined
        {"XXXX05012", ""},
        {"VSTD050", ""},
        {"VSTD0.512", "A calibration concentration of 0.5" + notFound},
        {"VSTD03012", "A calibration concentration of 30" + notFound},
        {"VSTD5A12", kFormatMessage},
        {"VSTD05", kFormatMessage},
        {"       ", kFormatMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        ui.messages.clear();
        // Showing already left SampleEdit here, so without the reset the focus check below would
        // pass on an old request.
        entries.focusRequest.reset();
        entries.SampleEdit = c.sample;
        EXPECT_EQ(OnSampleExit(entries, levels, ui), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "Warning");
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(entries.focusRequest, "SampleEdit");
    }
}

// The retention time is the text after the last blank or tab once trailing ones are gone, so a
// name, a tab, 8.61 and a tab give 8.61. The name matches in either letter case, and a line
// holding just the name leaves the entry alone.
TEST_F(ArtSummModeOne, RetentionTimeLines) {
    const struct {
        QByteArray line;
        const char* rt;
    } cases[] = {
        {"chlorobenzene-d5   8.61", "8.61"},
        {"chlorobenzene-d5   8.61 ", "8.61"},
        {"CHLOROBENZENE-D5\t8.61\t", "8.61"},
        {"chlorobenzene-d5", "kept"},  // no RT on the line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        folder.write("std050.txt", StandardRawData(c.line + "\n"));
        // A marker tells an untouched entry from one overwritten with empty text.
        entries.RTEdit1 = "kept";
        LookUpStandardDataFile(entries, 3, levels, ui);
        EXPECT_EQ(entries.RTEdit1, c.rt);
    }
}

TEST_F(ArtSummModeOne, AMissingRawDataFileShowsTheRetentionTimesUntilModeZero) {
    entries.SampleEdit = "VSTD20012";
    // 200 is a listed level, so the number is accepted although its file is missing; the message
    // asks for the values to be typed and is not a refusal.
    EXPECT_TRUE(OnSampleExit(entries, levels, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "The appropriate raw data file could not be found.\nPlease enter and check all data "
              "entries.");
    EXPECT_TRUE(entries.retentionTimeShown);
    // Showing again in mode 1 must not hide the section, since the times are still to be typed.
    OnShow(entries, {}, {}, levels);
    EXPECT_TRUE(entries.retentionTimeShown);
    entries.mode = ArtSummMode::CheckReport;
    OnShow(entries, {}, {}, levels);
    EXPECT_FALSE(entries.retentionTimeShown);
}

TEST(ArtSummEntries, ModeZeroRunsNoSampleCheck) {
    ArtSummEntries entries;
    ScriptedUi ui;
    // These four letters would fail the format check in mode 1.
    entries.SampleEdit = "junk";
    EXPECT_TRUE(OnSampleExit(entries, {}, ui));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ArtSummEntries, ShowingTakesTheOtherDialogsTexts) {
    ArtSummEntries entries;
    entries.SampleEdit = "VSTD01001";
    entries.MaskEdit2 = "01/01/2009";
    entries.MaskEdit3 = "01/02/2009";
    InitCalEntries initCal;
    initCal.CalStartMaskEdit = "04/14/2009 08:12";
    initCal.CalEndMaskEdit = "  /  /       :  ";
    // Blanks around the texts are cut and the lab file id is lowered, while the sample number
    // keeps its case. 04/10/2009 loses to the initial calibration's start date, but 04/11/2009 is
    // used because that dialog's end date is unfilled. MaskEdit2 and MaskEdit3 keep the date
    // alone, so 08:12 and 10:00 are dropped.
    ContinuingCalTexts continuing{" vstd05001 ", "VC0415A.D ", "04/15/2009 08:05", "04/10/2009",
                                  "04/11/2009 10:00"};
    OnShow(entries, continuing, initCal, {});
    EXPECT_EQ(entries.SampleEdit, "vstd05001");
    EXPECT_EQ(entries.LabFileEdit, "vc0415a.d");
    EXPECT_EQ(entries.MaskEdit1, "04/15/2009 08:05");
    EXPECT_EQ(entries.MaskEdit2, "04/14/2009");  // the initial calibration dialog first
    EXPECT_EQ(entries.MaskEdit3, "04/11/2009");  // then the continuing one

    // Blank texts change nothing.
    OnShow(entries, {"", " ", "  /  /       :  ", "  /  /    ", ""}, {}, {});
    EXPECT_EQ(entries.SampleEdit, "vstd05001");
    EXPECT_EQ(entries.MaskEdit1, "04/15/2009 08:05");
    EXPECT_EQ(entries.MaskEdit3, "04/11/2009");
}

// Entries that pass in mode 0 as they are; in mode 1 the empty retention times still make OK
// refuse them.
ArtSummEntries filled(ArtSummMode mode) {
    ArtSummEntries entries;
    entries.mode = mode;
    entries.SampleEdit = "VSTD05012";
    entries.LabFileEdit = "vs0415a.d";
    entries.MaskEdit1 = "04/15/2009 08:05";
    entries.MaskEdit2 = "04/14/2009";
    entries.MaskEdit3 = "04/14/2009";
    entries.ConcCombo = QStringList{"5", "10", "20", "50", "200"};
    return entries;
}

TEST(ArtSummEntries, OkChecksInOrder) {
    struct Case {
        const char* what;
        ArtSummMode mode;
        std::function<void(ArtSummEntries&)> change;
        const char* title;  // nullptr: accepted
        std::optional<QString> focus;
        bool rtShown = false;
    };
    const auto zero = ArtSummMode::CheckReport;
    const auto one = ArtSummMode::CalibrationLevel;
    const Case cases[] = {
        {"mode 0 needs no RT", zero, [](ArtSummEntries&) {}, nullptr, {}},
        {"lab file", zero, [](ArtSummEntries& e) { e.LabFileEdit = " "; }, "Required Input Missing",
         "LabFileEdit"},
        {"a refused date comes first", zero,
         [](ArtSummEntries& e) {
             e.SampleEdit.clear();
             e.MaskEdit2 = "13/45/2009";
         },
         "Incorrect Time Format", "MaskEdit2"},
        {"unfilled date", zero, [](ArtSummEntries& e) { e.MaskEdit1 = "  /  /       :  "; },
         "Incorrect Time Format", "MaskEdit1"},
        // Half filled, as a batch line can hold them.
        {"one minute digit", zero, [](ArtSummEntries& e) { e.MaskEdit1 = "04/15/2009 08:0 "; },
         "Incorrect Time Format", "MaskEdit1"},
        {"two-digit year", zero, [](ArtSummEntries& e) { e.MaskEdit3 = "04/14/09  "; },
         "Incorrect Time Format", "MaskEdit3"},
        {"hidden RT is shown", one,
         [](ArtSummEntries& e) {
             e.RTEdit1 = "9.4";
             e.RTEdit3 = "12.1";
         },
         "Required Input Missing", "RTEdit2", true},
        {"selection outside the list",
         one,
         [](ArtSummEntries& e) {
             e.RTEdit1 = e.RTEdit2 = e.RTEdit3 = "1";
             e.selectionIndex = 7;
         },
         "Required Input Missing",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArtSummEntries entries = filled(c.mode);
        c.change(entries);
        ScriptedUi ui;
        EXPECT_EQ(OkButtonClick(entries, ui), c.title == nullptr);
        ASSERT_EQ(ui.messages.size(), c.title ? 1u : 0u);
        if (c.title) {
            EXPECT_EQ(ui.messages[0].title, c.title);
        }
        EXPECT_EQ(entries.focusRequest, c.focus);
        EXPECT_EQ(entries.retentionTimeShown, c.rtShown);
    }
}

TEST(ArtSummEntries, BatchLineRoundTripAndClearing) {
    ArtSummEntries entries = filled(ArtSummMode::CalibrationLevel);
    entries.RTEdit2 = "6.54";
    entries.selectionIndex = 3;
    // A cleared mask is written as its unfilled text, so the round trip does not give back the
    // empty string.
    entries.MaskEdit3.clear();
    // Nine fields: sample, lab file, three dates, three retention times and the selection index.
    // The mode and the list labels are not among them.
    const QStringList fields = ArtSummBatchFields(entries);
    EXPECT_EQ(fields, QStringList({"VSTD05012", "vs0415a.d", "04/15/2009 08:05", "04/14/2009",
                                   "  /  /    ", "", "6.54", "", "3"}));
    ArtSummEntries restored;
    RestoreArtSummEntries(restored, fields);
    EXPECT_EQ(restored.RTEdit2, "6.54");
    EXPECT_EQ(restored.MaskEdit3, "  /  /    ");
    EXPECT_EQ(restored.selectionIndex, 3);
    // An empty or missing ninth field selects the second entry.
    RestoreArtSummEntries(restored, fields.mid(0, 8));
    // restored held 3 before, so the 1 is set by the restore and not left over.
    EXPECT_EQ(restored.selectionIndex, 1);
    // A ninth field that is present but no number throws instead of falling back to 1.
    EXPECT_THROW(RestoreArtSummEntries(restored, fields.mid(0, 8) << "x"), ConversionError);

    entries.retentionTimeShown = true;
    ClearArtSummEntries(entries);
    EXPECT_EQ(entries.SampleEdit, "");
    // The labels go too, so the list is empty until the dialog is shown with levels again.
    EXPECT_TRUE(entries.ConcCombo.isEmpty());
    EXPECT_EQ(entries.selectionIndex, 1);
    EXPECT_FALSE(entries.retentionTimeShown);
}

TEST(ArtSummEntries, BrowseTakesTheLabFileIdFromTheRawDataFile) {
    TestFolder folder;
    ArtSummEntries entries;
    entries.LabFileEdit = "old.d";
    ScriptedUi ui;
    const QString picked = folder.write("Picked.TXT", StandardRawData());
    ui.openPicks.push_back({true, {picked}, 1});
    BrowseButtonClick(entries, ui);
    EXPECT_EQ(entries.MaskEdit1, "04/15/2009 08:05");
    // The id comes from inside the file, not from its name Picked.TXT, and is in lower case here,
    // unlike after the level lookup.
    EXPECT_EQ(entries.LabFileEdit, "vs0415a.d");

    // Not a DATA FILE: said so, and its empty date does not convert.
    ui.openPicks.push_back({true, {folder.write("notes.txt", "notes\n")}, 1});
    // The throw comes after the message but before the lab file id is replaced, as the last check
    // shows.
    EXPECT_THROW(BrowseButtonClick(entries, ui), ConversionError);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Selected file\nnot a DATA FILE.");
    EXPECT_EQ(entries.LabFileEdit, "vs0415a.d");
}

}  // namespace
