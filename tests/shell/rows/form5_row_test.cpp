/*
 * Tests the Form V tune entries from batch file to printed page and back. Restored loads a batch
 * into its own AppState on construction, and print() runs the form's table row with
 * UnchangedDialogs standing in for the analyst. The canvas and the scripted ui live as long as the
 * fixture, so documents and messages add up over several prints.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "forms/calibration/tune_entries.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "shell/load_files.h"
#include "shell/unchanged_dialogs.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

QString formVLine(const QString& batch) {
    QFile file(batch);
    file.open(QIODevice::ReadOnly | QIODevice::Text);
    // Splitting leaves an empty element after the last newline, which the - 1 skips. With 20
    // elements the dialog lines are 13 to 18 and Form V's is 20 - 1 - 6 + 2 = 15.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The six dialog lines end the file; Form V's is the third.
    return lines.at(lines.size() - 1 - 6 + 2);
}

// Member order matters: target and dialogs are built from canvas, state and ui, which must
// therefore be declared before them.
struct Restored {
    TestFolder folder;
    ScriptedUi ui;
    AppState state{folder.folder() + "/"};
    RecordingCanvas canvas;
    FixedPrintTarget target{canvas, state.pageGrid};
    UnchangedDialogs dialogs{state, ui};

    explicit Restored(const QString& batch = kExample + "/example.kvf") {
        EXPECT_TRUE(RestoreBatch(state, batch, ui));
    }
    bool print() {
        FormRun run{state, dialogs, target, ui};
        return RunForm(*FindForm("5"), run);
    }
};

}  // namespace

TEST(Form5Row, TheBatchLineRestoresAndSavesTheTuneAsTyped) {
    Restored r;
    EXPECT_EQ(r.state.entries.of<TuneEntries>().SampleEdit, "BFB0415");
    EXPECT_EQ(r.state.entries.of<TuneEntries>().MaskEdit1, "04/15/2009");
    EXPECT_EQ(r.state.entries.of<TuneEntries>().StringGrid1[8], "6.5");

    r.state.entries.of<TuneEntries>().StringGrid1[0] = "23.456";
    // An unfilled time is saved as its bare mask, "  :  ", between the date and the nine
    // abundances.
    r.state.entries.of<TuneEntries>().MaskEdit2 = kUnfilledTuneTime;
    const QString saved = r.folder.path("saved.kvf");
    ASSERT_TRUE(WriteBatchFile(r.state, saved, r.ui));
    EXPECT_EQ(formVLine(saved),
              "BFB0415;MSD5;VT0415A.D;04/15/2009;  :  ;23.456;51.8;100;6.7;0.6;82.3;6.4;96.1;6.5;");
    Restored again(saved);
    EXPECT_EQ(again.state.entries.of<TuneEntries>(), r.state.entries.of<TuneEntries>());
}

TEST(Form5Row, ClearingTheFilesEmptiesOnlyTheAbundances) {
    Restored r;
    ClearAll(r.state, r.ui, nullptr);
    EXPECT_EQ(r.state.entries.of<TuneEntries>().SampleEdit, "BFB0415");
    EXPECT_EQ(r.state.entries.of<TuneEntries>().MaskEdit2, "09:05");
    for (const QString& cell : r.state.entries.of<TuneEntries>().StringGrid1) EXPECT_EQ(cell, "");
}

TEST(Form5Row, TheCommandLineDialogShowsThenChecksTheRestoredValues) {
    Restored r;
    // A wrong instrument shows that the dialog's showing step runs before the print: it overwrites
    // the value instead of printing it.
    r.state.entries.of<TuneEntries>().InstrEdit = "stale";
    ASSERT_TRUE(r.print());
    EXPECT_EQ(r.state.entries.of<TuneEntries>().InstrEdit,
              "MSD5");  // refilled from the header sample
    EXPECT_NE(r.canvas.findText("5A - FORM V VOA-1"), nullptr);
    EXPECT_NE(r.canvas.findText("VBLK01"), nullptr);

    // Emptying the sixth abundance makes the check fail before a document begins, so the count
    // below stays at the 1 of the first print.
    r.state.entries.of<TuneEntries>().StringGrid1[5].clear();
    EXPECT_FALSE(r.print());
    EXPECT_EQ(r.ui.messages.back().text, "Entry must be a valid real number.");
    EXPECT_EQ(r.canvas.documentsBegun(), 1);
}
