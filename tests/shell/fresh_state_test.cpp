/*
 * Takes three states in turn from one FreshState and checks that what one run leaves behind is
 * gone in the next. A pass first compares its state with the restored one, then prints Form I,
 * then alters the state on purpose. That order matters: the changes closing one pass are what the
 * comparisons opening the following pass must find undone.
 */
#include "shell/fresh_state.h"

#include <gtest/gtest.h>

#include "forms/calibration/tune_entries.h"
#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "print/print_target.h"
#include "print/recording_canvas.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "shell/unchanged_dialogs.h"
#include "shell/unsaved_work.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Gathers the header texts by control index, so that two sets of entries can be compared in one
// step and a mismatch shows the texts.
QStringList headerControls(const Form1HeaderEntries& entries) {
    QStringList texts;
    for (int index = 0; index < kHeaderFieldCount; ++index) texts << HeaderControl(entries, index);
    return texts;
}

}  // namespace

// A run prints Form I and writes a header control into its sample's record,
// and changes a dialog's entry and the flags; the next run still starts
// from the batch as restored, and the sample list is not copied for it.
TEST(FreshState, EachRunStartsFromTheBatchAsRestored) {
    ScriptedUi ui;
    AppState restored{QString()};
    ASSERT_TRUE(RestoreBatch(restored, QString(KVR_EXAMPLE) + "/example.kvf", ui));
    const QString asRestored = BatchText(restored);
    FreshState fresh(restored);
    // Null on the first pass, when there is no earlier address to compare with. Later passes
    // expect the same address, since a copied list would have storage of its own.
    const SampleRecord* records = nullptr;
    for (const int sample : {3, 1, 2}) {
        SCOPED_TRACE(sample);
        AppState& state = fresh.next();
        EXPECT_EQ(BatchText(state), asRestored);
        EXPECT_EQ(headerControls(state.entries.of<Form1HeaderEntries>()),
                  headerControls(restored.entries.of<Form1HeaderEntries>()));
        EXPECT_EQ(state.entries.of<Form1HeaderEntries>().currentSample,
                  restored.entries.of<Form1HeaderEntries>().currentSample);
        EXPECT_EQ(state.initCalConfirmed, restored.initCalConfirmed);
        EXPECT_EQ(state.missingSampleFile, restored.missingSampleFile);
        EXPECT_EQ(state.entries.of<Form1HeaderEntries>().ZRTItems,
                  QStringList({"VBLK01", "ZRT101", "ZRT102", "ZRT103"}));
        if (records) {
            EXPECT_EQ(state.files.sampleList->data(), records);
        }
        records = state.files.sampleList->data();

        RecordingCanvas canvas;
        FixedPrintTarget target(canvas, state.pageGrid);
        UnchangedDialogs dialogs(state, ui);
        FormRun run{state, dialogs, target, ui, sample, true};
        ASSERT_TRUE(RunForm(*FindForm("1"), run));
        state.entries.of<Form1HeaderEntries>().Edit1 = "Another Lab";
        SaveControl(state.entries.of<Form1HeaderEntries>(), state.files, labName);
        // Confirms that the edit reached the shared sample record, so the next pass really has
        // something to undo there.
        EXPECT_EQ(state.files.sampleList->at(size_t(sample)).field(labName), "Another Lab");
        state.entries.of<TuneEntries>().SampleEdit = "BFB99";
        // Negating the restored value guarantees a difference whichever way the batch had it set.
        state.initCalConfirmed = !restored.initCalConfirmed;
        state.missingSampleFile = true;
        // Guards the comparison at the top of the loop: if the batch text did not show these
        // changes, finding it equal on the next pass would prove nothing.
        EXPECT_NE(BatchText(state), asRestored);
    }
}
