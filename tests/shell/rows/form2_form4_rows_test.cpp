/*
 * Tests how the Form II and Form IV dialog entries travel through a saved batch file. Batch writes
 * a real file with WriteBatchFile, optionally swaps its two dialog lines for hand-written ones,
 * and the tests restore the result into a separate AppState and compare the entries. Both lines
 * are found by counting back from the end of the file, so the helpers depend on the six dialog
 * lines staying last.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "forms/sample/form2_entries.h"
#include "forms/sample/form4_entries.h"
#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/load_files.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

struct Batch {
    TestFolder folder;
    ScriptedUi ui;

    // A saved batch with one report and the Form II and Form IV entries given.
    QString save(const Form2Entries& form2, const QString& comment) {
        // This state ends with the call, so whatever a test restores later can have come only from
        // the file.
        AppState state(folder.folder() + "/");
        TakePickedFiles(state.files, ui, FileKind::Quant, {kExample + "/zrt101.prn"});
        BuildSampleList(state.files, ui);
        state.entries.of<Form2Entries>() = form2;
        state.entries.of<MBSHeaderEntries>().RichEdit1 = comment;
        const QString path = folder.path("b.kvf");
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and this
        // function returns a string.
        EXPECT_TRUE(WriteBatchFile(state, path, ui));
        return path;
    }
    QStringList lines(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll()).split('\n');
    }
    // The batch's Form II and Form IV lines: the first two of the six dialog lines.
    QString replaceDialogLines(const QString& path, const QString& form2, const QString& form4) {
        QStringList text = lines(path);
        // The file ends with a newline, so split leaves an empty last element after the six dialog
        // lines. With 20 elements that one is index 19, the dialog lines are 13 to 18, and 20 - 7
        // = 13 is Form II's.
        const qsizetype first = text.size() - 7;
        text[first] = form2;
        text[first + 1] = form4;
        return folder.write("edited.kvf", text.join('\n').toUtf8());
    }
};

}  // namespace

TEST(Form2And4BatchLines, SavedAndRestoredThenClearedWithTheFiles) {
    Batch batch;
    const QString ranges = batch.folder.write("ranges.txt", "recovery ranges\n0\n");
    const QString path = batch.save({3, ranges, true}, "first\n\n third ");
    const QStringList written = batch.lines(path);
    EXPECT_EQ(written[written.size() - 7], ranges + ";3;");
    // Each comment line becomes one trimmed field, and the blank line stays as an empty field, so
    // the restore can rebuild "first\n\nthird" without the outer spaces.
    EXPECT_EQ(written[written.size() - 6], "first;;third;");

    AppState state(batch.folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, path, batch.ui));
    EXPECT_EQ(state.entries.of<Form2Entries>().FileEdit, ranges);
    EXPECT_EQ(state.entries.of<Form2Entries>().Tag, 3);
    EXPECT_EQ(state.entries.of<MBSHeaderEntries>().RichEdit1, "first\n\nthird");

    ClearAll(state, batch.ui, {});
    EXPECT_EQ(state.entries.of<Form2Entries>(), (Form2Entries{1, "", false}));
    EXPECT_TRUE(state.entries.of<MBSHeaderEntries>().RichEdit1.isEmpty());
}

TEST(Form2And4BatchLines, RelativeRangesFileBlankLinesAndAKindThatIsNoNumber) {
    Batch batch;
    const QString ranges = batch.folder.write("ranges.txt", "recovery ranges\n0\n");
    const QString saved = batch.save({2, "/elsewhere.txt", false}, "kept");
    struct Case {
        const char* form2;
        const char* form4;
        Form2Entries expected2;
        const char* expected4;
    };
    // A bare file name comes back as the full path in the test folder. A kind that is no number
    // gives Tag 0, whereas a blank line gives the cleared value 1.
    const Case cases[] = {
        {"ranges.txt;2;", "one;", {2, ranges, false}, "one"},
        {"", "  ", {1, "", false}, ""},  // blank lines leave both dialogs as cleared
        {"ranges.txt;soil;", "", {0, ranges, false}, ""},
    };
    for (const Case& c : cases) {
        AppState state(batch.folder.folder() + "/");
        // Starting from filled entries shows that the restore replaces old values, also where the
        // line is blank; the flag set to true here comes back false in all three cases.
        state.entries.of<Form2Entries>() = {3, "/before.txt", true};
        state.entries.of<MBSHeaderEntries>().RichEdit1 = "before";
        ASSERT_TRUE(
            RestoreBatch(state, batch.replaceDialogLines(saved, c.form2, c.form4), batch.ui))
            << c.form2;
        EXPECT_EQ(state.entries.of<Form2Entries>(), c.expected2) << c.form2;
        EXPECT_EQ(state.entries.of<MBSHeaderEntries>().RichEdit1, c.expected4) << c.form4;
    }
}
