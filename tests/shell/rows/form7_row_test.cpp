/*
 * Tests the Form VII continuing calibration entries: their batch line read, saved and cleared, and
 * the search for the limit file that the line names. The first test compares the entries with the
 * text written to disk. The second spreads the example over separate folders and prints the form,
 * which succeeds only if the criteria file is found outside the batch's folder.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "forms/continuing/chk_cal_entries.h"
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

// Counts back from the end: the last element is the empty one after the final newline, so with 20
// elements index 18 is the last dialog line and 20 - 3 = 17 is the one taken here.
// QStringList::value gives an empty string for a file too short, so the comparison fails without a
// crash.
QString form7Line(const QString& batch) {
    QFile file(batch);
    file.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The Form VII line is the second of the six dialog lines that end the file.
    return lines.value(lines.size() - 3);
}

}  // namespace

TEST(Form7Row, BatchLineRestoresSavesAndClears) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    EXPECT_EQ(state.entries.of<ChkCalEntries>().ZRT_IDEdit, "VSTD05001");
    EXPECT_EQ(state.entries.of<ChkCalEntries>().LimitEdit, "rfcriteria.txt");
    EXPECT_EQ(state.entries.of<ChkCalEntries>().MaskEdit3, "04/14/2009 11:36");
    // Canonical paths are compared because the same folder may be spelled in different ways.
    EXPECT_EQ(QFileInfo(state.entries.of<ChkCalEntries>().limitBatchFolder).canonicalFilePath(),
              QFileInfo(kExample).canonicalFilePath());

    // What the dialog holds is saved, not the line as it was read.
    state.entries.of<ChkCalEntries>().InstrEdit = "MSD7";
    const QString saved = folder.path("saved.kvf");
    ASSERT_TRUE(WriteBatchFile(state, saved, ui));
    EXPECT_EQ(form7Line(saved),
              "VSTD05001;VC0415A.D;rfcriteria.txt;MSD7;04/15/2009 09:35;04/14/2009 "
              "08:12;04/14/2009 11:36;");

    ClearDataFileSet(state);
    EXPECT_EQ(state.entries.of<ChkCalEntries>(), ChkCalEntries());
    ASSERT_TRUE(WriteBatchFile(state, saved, ui));
    EXPECT_EQ(form7Line(saved), ";;;;  /  /       :  ;  /  /       :  ;  /  /       :  ;");
}

TEST(Form7Row, RestoredCriteriaNameIsFoundInTheFolderRememberedForTextFiles) {
    TestFolder app, batchFolder, texts;
    // Every example file goes to the batch's folder except rfcriteria.txt, which exists only in
    // texts.
    for (const QString& name : QDir(kExample).entryList(QDir::Files)) {
        const QString target = name == "rfcriteria.txt" ? texts.path(name) : batchFolder.path(name);
        QFile::copy(kExample + "/" + name, target);
    }
    // The third line is the remembered folder for text files; the others are fillers. It is
    // written before AppState is made on this folder.
    app.write("KVRpaths.txt", "a\nb\n" + texts.folder().toUtf8() + "\nd\n");
    ScriptedUi ui;
    AppState state(app.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, batchFolder.path("example.kvf"), ui));

    RecordingCanvas canvas;
    FixedPrintTarget target(canvas, state.pageGrid);
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui};
    ASSERT_TRUE(RunForm(*FindForm("7"), run));
    // gtest evaluates the streamed part only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text.toStdString();
    EXPECT_EQ(canvas.pageCount(), 3);
    ASSERT_NE(canvas.findText("benzene"), nullptr);
}
