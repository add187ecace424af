#include "shell/batch_commands.h"

#include <gtest/gtest.h>

#include "loaded_batch.h"
#include "platform/scripted_ui.h"
#include "shell/load_files.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

struct Fixture : LoadedBatch {
    const ScriptedUi::Message& lastMessage() const { return ui.messages.back(); }
};

}  // namespace

TEST(SaveBatch, SavesRemembersTheFolderAndSaysSo) {
    Fixture f;
    f.load();
    f.ui.savePicks.push_back({true, f.folder.path("b.kvf")});
    EXPECT_EQ(SaveFilesClick(f.state, f.ui), SaveOutcome::Saved);
    // No paths file yet: the save reads none, so the only message is its own.
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.lastMessage().title, "");
    EXPECT_EQ(f.lastMessage().text, "File information saved.");
    EXPECT_EQ(f.ui.saveRequests.back().filter, kSaveDialogFilter);
    EXPECT_EQ(f.state.folders.folder(RememberedFolders::BatchFiles), f.folder.folder());
    const QString app = f.folder.folder() + "/";
    QFile paths(f.state.folders.pathsFile());
    ASSERT_TRUE(paths.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(paths.readAll()),
              app + "\n" + app + "\n" + app + "\n" + f.folder.folder() + "\n");
    EXPECT_EQ(SaveFilesClick(f.state, f.ui), SaveOutcome::Cancelled);
}

TEST(SaveBatch, ExitStaysAfterAFailedSaveOnly) {
    Fixture f;
    EXPECT_TRUE(OfferToSave(f.state, f.ui));  // no sample list: no question
    EXPECT_TRUE(f.ui.questions.empty());
    f.load();
    f.state.files.sampleList->at(1).field(labName) = "Smith; Jones";
    f.ui.threeWayAnswers = {Answer::Yes, Answer::No, Answer::Yes};
    f.ui.savePicks.push_back({true, f.folder.path("b.kvf")});
    EXPECT_FALSE(OfferToSave(f.state, f.ui));
    EXPECT_TRUE(f.lastMessage().text.startsWith("Batch file could not be saved: "));
    EXPECT_FALSE(QFile::exists(f.folder.path("b.kvf")));
    EXPECT_TRUE(OfferToSave(f.state, f.ui));   // No: the program may end
    EXPECT_FALSE(OfferToSave(f.state, f.ui));  // Yes, then the save dialog cancelled: stay
}

TEST(RestoreBatch, AsksFirstOnlyWithASampleListAndSwapsInTheWholeBatch) {
    Fixture f;
    f.ui.openPicks.push_back({true, {kExample + "/example.kvf"}, 4});
    RestoreFilesClick(f.state, f.ui);
    EXPECT_TRUE(f.ui.questions.empty());
    EXPECT_EQ(f.ui.openRequests.back().filterIndex, 4);
    ASSERT_TRUE(f.state.files.filesSpecified());
    EXPECT_EQ(f.state.files.sampleList->size(), 4u);
    EXPECT_EQ(f.state.files.sampleList->at(1).field(labName), "Lakeside Environmental Laboratory");
    EXPECT_EQ(f.state.files.sampleList->at(1).ticList->size(), 2u);

    // A refused batch leaves everything as it was. The batch is as restored:
    // no question until it changes.
    const QString notBatch = f.folder.write("x.kvf", "kvrforms\n");
    f.ui.openPicks.push_back({true, {notBatch}, 4});
    RestoreFilesClick(f.state, f.ui);
    EXPECT_TRUE(f.ui.questions.empty());
    f.state.files.sampleList->at(1).field(labName) = "Hillside";
    f.ui.openPicks.push_back({true, {notBatch}, 4});
    RestoreFilesClick(f.state, f.ui);
    EXPECT_EQ(f.ui.questions.size(), 1u);
    EXPECT_EQ(f.lastMessage().title, "Improper File Type");
    EXPECT_EQ(f.state.files.sampleList->size(), 4u);
}

// Saved again, the batch is offered under its own name in its own folder;
// a batch never saved starts in the person's home, not the program's folder.
TEST(SaveBatch, OffersTheBatchsOwnNameInItsFolder) {
    Fixture f;
    f.load();
    SaveFilesClick(f.state, f.ui);  // cancelled
    EXPECT_EQ(f.ui.saveRequests.back().initialFolder, QDir::homePath());
    EXPECT_TRUE(f.ui.saveRequests.back().fileName.isEmpty());

    const QString batch = f.folder.path("batches/week51.kvf");
    QDir().mkpath(QFileInfo(batch).path());
    f.ui.savePicks.push_back({true, batch});
    ASSERT_EQ(SaveFilesClick(f.state, f.ui), SaveOutcome::Saved);
    SaveFilesClick(f.state, f.ui);
    EXPECT_EQ(f.ui.saveRequests.back().initialFolder, QFileInfo(batch).absolutePath());
    EXPECT_EQ(f.ui.saveRequests.back().fileName, "week51.kvf");

    AppState restored(f.folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(restored, kExample + "/example.kvf", f.ui));
    SaveFilesClick(restored, f.ui);
    EXPECT_EQ(f.ui.saveRequests.back().initialFolder, QFileInfo(kExample).absoluteFilePath());
    EXPECT_EQ(f.ui.saveRequests.back().fileName, "example.kvf");
}
