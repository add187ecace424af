/*
 * Checks the entries behind the Form II dialog without showing a window: picking a recovery ranges
 * file, and accepting, reopening and clearing the entries. Browse supplies remembered folders, a
 * scripted file dialog and an earlier file name, so a test can see whether a pick replaced that
 * name and moved the text file folder. The OK tests need no files, since they work on the entries
 * alone.
 */
#include "forms/sample/form2_entries.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Filters count from 1 in pairs of label and pattern, so Text Files is number 5, the index the
// browse test expects.
const QString kFilter =
    "Quantitation Files (*.prn)|*.prn|Calibration Files (*.cal)|*.cal|Check "
    "Calib. Files (*.check)|*.check|KVRForm File (*.kvf)|*.kvf|Text Files "
    "(*.txt)|*.txt|All Files (*.*)|*.*";

// app must be declared before folders, whose initializer uses its path. picked is a separate
// folder, so a remembered change can be told from the starting value.
struct Browse {
    TestFolder app;
    TestFolder picked;
    RememberedFolders folders{app.folder() + "/", app.folder() + "/"};
    ScriptedUi ui;
    Form2Entries entries;

    Browse() {
        // The third line is the text files folder, which is why the tests expect "/texts" before a
        // successful pick.
        app.write("KVRpaths.txt", "/q\n/c\n/texts\n/b\n");
        entries.FileEdit = "/old/ranges.txt";
    }
    bool pick(const QString& path) {
        // An empty path queues no pick, which leaves the dialog without a chosen file.
        if (!path.isEmpty()) ui.openPicks.push_back({true, {path}, 5});
        return Form2BrowseClick(entries, folders, kFilter, ui);
    }
};

}  // namespace

TEST(Form2BrowseClick, ARangesFileIsShownAndItsFolderRemembered) {
    Browse browse;
    const QString path = browse.picked.write("soil.txt", "Recovery ranges\n0\n");
    EXPECT_FALSE(browse.pick(path));
    EXPECT_EQ(browse.entries.FileEdit, path);
    ASSERT_EQ(browse.ui.openRequests.size(), 1u);
    const OpenFileRequest& request = browse.ui.openRequests[0];
    EXPECT_EQ(request.filterIndex, 5);
    EXPECT_EQ(request.initialFolder, "/texts");
    EXPECT_FALSE(request.multipleSelection);
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(browse.folders.folder(RememberedFolders::TextFiles), browse.picked.folder());
    EXPECT_TRUE(browse.ui.messages.empty());
}

TEST(Form2BrowseClick, AnotherFileOrAFailedPickChangesNothing) {
    Browse refused;
    refused.entries.FileEdit = "/old/ranges.txt";
    const QString notes = refused.picked.write("notes.txt", "Lab notes\n");
    // True comes back only for the refused file; an accepted, absent or unreadable pick gives
    // false.
    EXPECT_TRUE(refused.pick(notes));
    EXPECT_EQ(refused.entries.FileEdit, "/old/ranges.txt");
    ASSERT_EQ(refused.ui.messages.size(), 1u);
    EXPECT_EQ(refused.ui.messages[0].title, "Incorrect File Type");
    EXPECT_EQ(refused.ui.messages[0].text,
              notes + " is not a recovery ranges file.\nPlease select another file.");
    EXPECT_EQ(refused.folders.folder(RememberedFolders::TextFiles), "/texts");

    // No pick and a file that does not exist both end silently, with the old name kept.
    for (const QString& path : {QString(), QString("/no/such/ranges.txt")}) {
        Browse unchanged;
        EXPECT_FALSE(unchanged.pick(path));
        EXPECT_EQ(unchanged.entries.FileEdit, "/old/ranges.txt");
        EXPECT_TRUE(unchanged.ui.messages.empty());
    }
}

TEST(Form2OkClick, AFileAndAKindOfLimitsAreNeeded) {
    struct Case {
        const char* file;
        int kind;
        const char* title;  // empty when accepted
    };
    // Kinds 0 and 4 lie just outside the accepted range, and a file name of spaces counts as none.
    for (const Case& c : {Case{"", 1, "No File Specified"}, Case{"  ", 2, "No File Specified"},
                          Case{"r.txt", 0, "No Limits Specified"},
                          Case{"r.txt", 4, "No Limits Specified"}, Case{"r.txt", 3, ""}}) {
        ScriptedUi ui;
        Form2Entries entries{c.kind, c.file, false};
        const bool accepted = Form2OkClick(entries, ui);
        EXPECT_EQ(accepted, QString(c.title).isEmpty()) << c.file << c.kind;
        EXPECT_EQ(entries.accepted, accepted);
        EXPECT_EQ(ui.messages.empty() ? QString() : ui.messages[0].title, c.title);
    }
    // Starts out accepted, so that the reset on showing is visible; clearing then puts the kind
    // back to 1, not 0.
    Form2Entries entries{3, "r.txt", true};
    Form2OnShow(entries);
    EXPECT_FALSE(entries.accepted);
    ClearForm2Entries(entries);
    EXPECT_EQ(entries, (Form2Entries{1, "", false}));
}
