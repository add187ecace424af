#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/load_files.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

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
    EXPECT_EQ(state.chkCal.ZRT_IDEdit, "vstd05001");
    EXPECT_EQ(state.chkCal.LimitEdit, "rfcriteria.txt");
    EXPECT_EQ(state.chkCal.MaskEdit3, "04/14/2009 11:36");
    EXPECT_EQ(QFileInfo(state.chkCal.limitBatchFolder).canonicalFilePath(),
              QFileInfo(kExample).canonicalFilePath());

    // What the dialog holds is saved, not the line as it was read.
    state.chkCal.InstrEdit = "MSD7";
    const QString saved = folder.path("saved.kvf");
    ASSERT_TRUE(WriteBatchFile(state, saved, ui));
    EXPECT_EQ(form7Line(saved),
              "vstd05001;VC0415A.D;rfcriteria.txt;MSD7;04/15/2009 08:05;04/14/2009 "
              "08:12;04/14/2009 11:36;");

    ClearDataFileSet(state);
    EXPECT_EQ(state.chkCal, ChkCalEntries());
    ASSERT_TRUE(WriteBatchFile(state, saved, ui));
    EXPECT_EQ(form7Line(saved), ";;;;  /  /       :  ;  /  /       :  ;  /  /       :  ;");
}
