/*
 * Checks when a batch counts as changed and what the offer to save does to the commands that would
 * discard it. Each test drives the shell functions on the fixture's state, with a scripted UI that
 * supplies queued answers and file picks and records the questions and dialogs requested. Answers
 * and picks therefore have to be queued before the command that uses them. Saving or restoring
 * sets the content that later edits are compared with.
 */
#include "shell/unsaved_work.h"

#include <gtest/gtest.h>

#include "forms/sample/form2_entries.h"
#include "loaded_batch.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/load_files.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

struct Fixture : LoadedBatch {
    // The pick is queued first because SaveFilesClick asks the UI for its target. A failed
    // ASSERT_EQ returns from this helper only, so the calling test runs on.
    void save(const QString& name) {
        ui.savePicks.push_back({true, folder.path(name)});
        ASSERT_EQ(SaveFilesClick(state, ui), SaveOutcome::Saved);
    }
};

}  // namespace

TEST(UnsavedWork, ChangedSinceLastSavedOrRestored) {
    Fixture f;
    EXPECT_TRUE(OfferToSave(f.state, f.ui));  // nothing loaded: no question
    f.load();
    EXPECT_TRUE(BatchChanged(f.state));  // never saved
    f.save("b.kvf");
    EXPECT_FALSE(BatchChanged(f.state));
    EXPECT_EQ(f.state.batchPath, f.folder.path("b.kvf"));
    EXPECT_TRUE(OfferToSave(f.state, f.ui));
    EXPECT_TRUE(f.ui.questions.empty());

    f.state.files.sampleList->at(1).field(labName) = "Lakeside";
    EXPECT_TRUE(BatchChanged(f.state));
    f.state.files.sampleList->at(1).field(labName) = "";
    EXPECT_FALSE(BatchChanged(f.state));  // typed back as it was saved
    f.state.entries.of<Form2Entries>().FileEdit =
        "ranges.txt";  // an entry dialog's value counts too
    EXPECT_TRUE(BatchChanged(f.state));

    // The FileEdit change above is still pending here, so the unchanged result below shows that
    // restoring replaces it and starts a new comparison point.
    ASSERT_TRUE(RestoreBatch(f.state, f.folder.path("b.kvf"), f.ui));
    EXPECT_FALSE(BatchChanged(f.state));
    ASSERT_TRUE(RestoreBatch(f.state, kExample + "/example.kvf", f.ui));
    EXPECT_FALSE(BatchChanged(f.state));
    EXPECT_EQ(f.state.batchPath, kExample + "/example.kvf");
    f.state.files.sampleList->at(1).ticList->pop_back();
    EXPECT_TRUE(BatchChanged(f.state));

    // The callback reports Saved without writing a file, so clearing depends on the reported
    // outcome alone.
    ASSERT_TRUE(ClearAll(f.state, f.ui, [] { return SaveOutcome::Saved; }));
    EXPECT_TRUE(f.state.batchPath.isEmpty());
}

// Exit, Clear All and Restore Batch with a changed batch: Cancel, and Yes
// followed by a cancelled save dialog, go back with nothing changed.
TEST(UnsavedWork, CancelAndACancelledSaveGoBackWithNothingChanged) {
    enum class Command { Exit, ClearAll, Restore };
    const struct {
        Command command;
        Answer answer;
    } cases[] = {{Command::Exit, Answer::Cancel},     {Command::Exit, Answer::Yes},
                 {Command::ClearAll, Answer::Cancel}, {Command::ClearAll, Answer::Yes},
                 {Command::Restore, Answer::Cancel},  {Command::Restore, Answer::Yes}};
    for (const auto& c : cases) {
        // Tells the cases apart in a failure message: the tens digit is the command, so Restore
        // gives 20 plus the answer's value.
        SCOPED_TRACE(int(c.command) * 10 + int(c.answer));
        Fixture f;
        f.load();
        f.save("b.kvf");
        f.state.files.sampleList->at(1).field(labName) = "Lakeside";
        f.state.initCalConfirmed = true;
        // Taken after the edit, so the later comparison proves that the unsaved "Lakeside"
        // survives, not that the saved text came back.
        const QString before = BatchText(f.state);
        // The fixture's own save went through the save dialog; without clearing, its request would
        // be counted with the command's.
        f.ui.saveRequests.clear();
        f.ui.threeWayAnswers = {c.answer};
        // Yes: the save dialog is cancelled (no pick scripted). Restore's file
        // pick would restore the example if it were reached.
        f.ui.openPicks.push_back({true, {kExample + "/example.kvf"}, 4});
        bool goesOn = true;
        switch (c.command) {
            case Command::Exit:
                goesOn = OfferToSave(f.state, f.ui);
                break;
            case Command::ClearAll:
                goesOn = ClearAll(f.state, f.ui, [&] { return SaveFilesClick(f.state, f.ui); });
                break;
            case Command::Restore:
                RestoreFilesClick(f.state, f.ui);
                // Restore's progress is read from the UI: a requested open dialog means it got
                // past the question.
                goesOn = !f.ui.openRequests.empty();
                break;
        }
        EXPECT_FALSE(goesOn);
        // Stops here on a wrong count, since the next line indexes the first question.
        ASSERT_EQ(f.ui.questions.size(), 1u);
        EXPECT_EQ(f.ui.questions[0].buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(f.ui.saveRequests.size(), c.answer == Answer::Yes ? 1u : 0u);
        EXPECT_EQ(BatchText(f.state), before);
        EXPECT_TRUE(f.state.initCalConfirmed);
        EXPECT_TRUE(BatchChanged(f.state));
        EXPECT_EQ(f.state.batchPath, f.folder.path("b.kvf"));
        EXPECT_TRUE(QFile::exists(f.folder.path("b.kvf")));
    }
}

TEST(UnsavedWork, NoGoesOnAndYesSavesFirst) {
    Fixture f;
    f.load();
    // Used in order: No for OfferToSave, which leaves the batch unsaved, so ClearAll asks again
    // and gets Yes.
    f.ui.threeWayAnswers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(OfferToSave(f.state, f.ui));
    EXPECT_TRUE(f.ui.saveRequests.empty());
    f.ui.savePicks.push_back({true, f.folder.path("c.kvf")});
    EXPECT_TRUE(ClearAll(f.state, f.ui, [&] { return SaveFilesClick(f.state, f.ui); }));
    EXPECT_TRUE(QFile::exists(f.folder.path("c.kvf")));
    EXPECT_FALSE(f.state.files.filesSpecified());
}
