#include "shell/deliverable_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>

#include "forms/calibration/tune_entries.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "test_files.h"

using namespace kvr;

// Ctrl+E in a dialog writes its form's table where the analyst picks, as
// the entries stand at that moment.
TEST(ExportKey, WritesTheDialogsFormAsItsEntriesStand) {
    ScriptedUi ui;
    AppState state{QString()};
    ASSERT_TRUE(RestoreBatch(state, QString(KVR_EXAMPLE) + "/example.kvf", ui));
    TestFolder folder;
    QWidget dialog;
    InstallExportKey(
        &dialog, []() -> const FormRow& { return *FindForm("5"); }, state, ui);
    auto* action = dialog.findChild<QAction*>("ExportFormCsvKey");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));

    state.entries.of<TuneEntries>().StringGrid1[0] = "14.9";  // typed, not yet confirmed
    ui.savePicks.push_back({true, folder.path("form5.csv")});
    action->trigger();
    QFile csv(folder.path("form5.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    csv.readLine();
    EXPECT_EQ(csv.readLine(),
              "50,15.0 - 40.0% of mass 95,14.9,*,15.0 - 40.0% of mass 95,,,,,,,,\r\n");

    // A cancelled pick writes nothing.
    action->trigger();
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files), QStringList{"form5.csv"});
}
