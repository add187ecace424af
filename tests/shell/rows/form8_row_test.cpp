/*
 * Tests Form VIII, which compares internal standards with a 12-hour standard, here taken from a
 * level of the initial calibration. The fixture writes the reports, calibration and standard raw
 * data into a temporary folder and fills AppState by hand instead of restoring a batch. One test
 * prints and reads the standard's row from the recorded texts; the other takes the dialog's
 * entries through their batch line and back.
 */
#include <gtest/gtest.h>

#include "forms/continuing/art_summ_entries.h"
#include "forms/continuing/form8_fixtures.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "shell/form_table.h"
#include "shell/unchanged_dialogs.h"
#include "test_files.h"

using namespace kvr;

namespace {

// No check report: a level of the five-level calibration is the 12-hour standard.
struct Form8Row : ::testing::Test {
    TestFolder folder;
    AppState state{QString()};
    ScriptedUi ui;

    void SetUp() override {
        const QByteArray report = IsSection("chlorobenzene-d5;4001;8.60\n");
        state.files.LabBlankEdit = folder.write("blank.prn", report);
        state.files.QFilesList = {folder.write("s1.prn", report)};
        state.files.CalibEdit = folder.write("ical.cal", FiveLevelCalibration());
        folder.write("std050.txt", StandardRawData());
        // Record 0 is the lab blank and record 1 the only sample, matching the file names set
        // above. Each header field gets a filler so that none is empty.
        state.files.sampleList.emplace(2);
        for (size_t i = 0; i < 2; ++i) {
            SampleRecord& record = (*state.files.sampleList)[i];
            for (QString& field : record.headerFields) field = "x";
            record.fileName = i == 0 ? state.files.LabBlankEdit : state.files.QFilesList[0];
        }
        state.initCalConfirmed = true;  // the other standards' files are not there
        RestoreArtSummEntries(state.entries.of<ArtSummEntries>(),
                              {"VSTD05012", "vs0415a.d", "04/15/2009 08:05", "04/14/2009",
                               "04/14/2009", "", "", "", ""});
    }

    bool print(RecordingCanvas& canvas) {
        UnchangedDialogs dialogs(state, ui);
        FixedPrintTarget target(canvas, state.pageGrid);
        FormRun run{state, dialogs, target, ui};
        return RunForm(*FindForm("8"), run);
    }
};

TEST_F(Form8Row, TheSampleNumbersLevelGivesTheAreasAndItsFileTheRts) {
    RecordingCanvas canvas;
    ASSERT_TRUE(print(canvas)) << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
    // The fourth level's areas (50 ug/L), not those of the second entry selected at first.
    const auto& texts = canvas.texts();
    // The six texts after the label are area and retention time for three internal standards in
    // turn.
    const auto standardRow = std::find_if(texts.begin(), texts.end(),
                                          [](const auto& t) { return t.text == "12 HOUR STD"; });
    ASSERT_LT(standardRow + 6, texts.end());
    QStringList values;
    for (auto t = standardRow + 1; t != standardRow + 7; ++t) values << t->text;
    EXPECT_EQ(values, QStringList({"4001", "8.61", "4002", "6.54", "4003", "12.12"}));
    // The index counts from zero: the 050 in VSTD05012 matches the 50 ug/L level, the fourth, so
    // 3.
    EXPECT_EQ(state.entries.of<ArtSummEntries>().selectionIndex, 3);
}

TEST_F(Form8Row, TheBatchLineKeepsTheDialog) {
    state.entries.of<ArtSummEntries>().RTEdit2 = "6.54";
    state.entries.of<ArtSummEntries>().selectionIndex = 3;
    const ArtSummEntries saved = state.entries.of<ArtSummEntries>();
    state.batchDialogs = DialogLinesToSave(state);
    EXPECT_EQ(state.batchDialogs.line(*FindForm("8")->batchLine),
              "VSTD05012;vs0415a.d;04/15/2009 08:05;04/14/2009;04/14/2009;;6.54;;3;");
    // The lines are copied out and put back around resetEntries, so the restore has them whatever
    // the reset does to batchDialogs.
    const BatchDialogLines lines = state.batchDialogs;
    state.resetEntries();
    EXPECT_EQ(state.entries.of<ArtSummEntries>(), ArtSummEntries{});
    state.batchDialogs = lines;
    // Hides the fixture's ui and serves both restores, so the single message counted at the end
    // also shows that the first restore raised none.
    ScriptedUi ui;
    RestoreDialogLines(state, ui);
    EXPECT_EQ(state.entries.of<ArtSummEntries>(), saved);

    // A selection that is no number ends the restore with the conversion error.
    state.resetEntries();
    // The selection is the ninth and last field, after three empty retention times.
    state.batchDialogs.setLine(*FindForm("8")->batchLine, "VSTD05012;vs0415a.d;;;;;;;N/A;");
    RestoreDialogLines(state, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "'N/A' is not a valid integer value");
    // Fields ahead of the bad number are already stored when the conversion fails, and they stay.
    EXPECT_EQ(state.entries.of<ArtSummEntries>().SampleEdit, "VSTD05012");
}

}  // namespace
