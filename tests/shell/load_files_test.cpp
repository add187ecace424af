/*
 * Drives the Load Files operations against a scripted Ui: opening, clearing and deleting files,
 * and taking a typed path. A test queues picks and answers before the call that uses them, then
 * reads the outcome from the state and from the requests, questions and messages the Ui recorded.
 * Short made-up reports serve where contents must conflict, the example batch where real files are
 * wanted. Opening files does not by itself give a sample list, so tests that need one call
 * BuildSampleList afterwards.
 */
#include "shell/load_files.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <algorithm>

#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"
#include "shell/printer_choice.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Builds a minimal quant report. The calibration and internal standard paths are fixed, so two
// reports differ only in sample ID and library, and a refusal can be traced to the library.
QByteArray report(const QByteArray& id, const QByteArray& library = "C:\\LIB\\VOA.LIB") {
    return "Quant Version 4.2\nSample ID: " + id + "\nCompound Library: " + library +
           "\nCalibration File: C:\\CAL\\VOA.CAL\nInternal Std: "
           "C:\\IS\\VOA.IS\nCompound#\n1;A;1;;;;1\n";
}

struct Fixture {
    TestFolder folder;
    ScriptedUi ui;
    AppState state{folder.folder() + "/"};

    // Queues the answer to one open dialog, so it must come before the OpenFiles call it serves. A
    // dialog with nothing queued counts as cancelled.
    void pick(QStringList files, int filterIndex = 1) {
        ui.openPicks.push_back({true, files, filterIndex});
    }
};

}  // namespace

TEST(OpenFiles, RefusedReportLeavesTheSetAsItWas) {
    Fixture f;
    f.pick({f.folder.write("a.prn", report("A"))});
    OpenFiles(f.state, f.ui, FileKind::Quant);
    f.pick({f.folder.write("b.prn", report("B", "C:\\LIB\\OTHER.LIB"))});
    OpenFiles(f.state, f.ui, FileKind::Quant);
    EXPECT_EQ(f.state.files.QFilesList.size(), 1);
    // The name is kept without its folder and in lower case: "C:\LIB\VOA.LIB" becomes "voa.lib".
    // The refused second report named other.lib and must not have replaced it.
    EXPECT_EQ(f.state.files.LibFileEdit, "voa.lib");

    // A report refused after it named its files leaves the names empty, so the
    // next good report is taken.
    Fixture g;
    // "Compound#" occurs once in the report, so the extra line lands just before the compound
    // table, after the lines naming the files.
    g.pick({g.folder.write(
        "x.prn",
        report("X", "C:\\LIB\\OTHER.LIB").replace("Compound#", "MDL Limit: 1\nCompound#"))});
    OpenFiles(g.state, g.ui, FileKind::Quant);
    EXPECT_TRUE(g.state.files.LibFileEdit.isEmpty());
    // This report names VOA.LIB. Had other.lib stayed behind from the refused one, it would be
    // refused too, as b.prn was above.
    g.pick({g.folder.write("y.prn", report("Y"))});
    OpenFiles(g.state, g.ui, FileKind::Quant);
    EXPECT_EQ(g.state.files.QFilesList.size(), 1);
    const auto refusals = std::count_if(g.ui.messages.begin(), g.ui.messages.end(),
                                        [](const auto& m) { return m.title == "File Error"; });
    EXPECT_EQ(refusals, 1);
}

TEST(OpenFiles, UsesTheFolderAndFilterOfTheKind) {
    Fixture f;
    const struct {
        FileKind kind;
        int filter;
        bool multiple;
    } cases[] = {{FileKind::LabBlank, 1, false},
                 {FileKind::Quant, 1, true},
                 {FileKind::Calibration, 2, false},
                 {FileKind::CheckCalibration, 3, false}};
    for (const auto& c : cases) {
        // Even a cancelled dialog leaves its request recorded, which is all that the checks below
        // need.
        OpenFiles(f.state, f.ui, c.kind);  // cancelled: nothing changes
        EXPECT_EQ(f.ui.openRequests.back().filterIndex, c.filter);
        EXPECT_EQ(f.ui.openRequests.back().multipleSelection, c.multiple);
        EXPECT_EQ(f.ui.openRequests.back().filter, kOpenDialogFilter);
    }
    EXPECT_FALSE(f.state.files.filesSpecified());
}

TEST(ClearAll, AsksOnlyWhileASampleListExists) {
    Fixture f;
    int saves = 0;
    // Stands in for saving the batch: it counts its calls and reports success, so that ClearAll
    // goes on to clear.
    const auto save = [&] {
        ++saves;
        return SaveOutcome::Saved;
    };
    ClearAll(f.state, f.ui, save);
    EXPECT_TRUE(f.ui.questions.empty());

    f.pick({f.folder.write("a.prn", report("A"))});
    OpenFiles(f.state, f.ui, FileKind::Quant);
    BuildSampleList(f.state.files, f.ui);
    // Set beforehand so that the last check shows ClearAll resetting it, not merely finding it
    // false.
    f.state.initCalConfirmed = true;
    f.ui.threeWayAnswers = {Answer::Yes};
    ClearAll(f.state, f.ui, save);
    // Questions are counted from the start of the test, so one in total also means the first
    // ClearAll asked nothing. ASSERT protects the indexing that follows.
    ASSERT_EQ(f.ui.questions.size(), 1u);
    EXPECT_EQ(f.ui.questions[0].text,
              "There is file information which may\nneed to be saved. Save it now?");
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(f.state.files.filesSpecified());
    EXPECT_TRUE(f.state.files.QFilesList.isEmpty());
    EXPECT_FALSE(f.state.initCalConfirmed);
}

TEST(PrinterTest, AsksOnceUntilTheCurrentPrinterChanges) {
    // The dialog is skipped only when a printer was chosen and the remembered index equals the
    // current one. Equal indexes of 0 and 0 still bring it up if nothing was chosen, and 0 against
    // 1 brings it up again.
    const struct {
        bool chosen;
        int remembered, current;
        bool dialog;
    } cases[] = {{false, 0, 0, true}, {true, 0, 0, false}, {true, 0, 1, true}, {true, 2, -1, true}};
    for (const auto& c : cases)
        EXPECT_EQ(PrinterDialogNeeded(c.chosen, c.remembered, c.current), c.dialog);
}

// Before any folder is remembered the picks start in the person's home, or
// in the folder of the batch restored; never in the program's own folder.
TEST(OpenFiles, FirstStartsAtHomeOrInTheBatchsFolder) {
    Fixture f;
    OpenFiles(f.state, f.ui, FileKind::Quant);  // no paths file yet
    EXPECT_EQ(f.ui.openRequests.back().initialFolder, QDir::homePath());
    OpenFiles(f.state, f.ui, FileKind::Calibration);  // the fresh file holds the program's folder
    EXPECT_EQ(f.ui.openRequests.back().initialFolder, QDir::homePath());

    const QString example = KVR_EXAMPLE;
    ASSERT_TRUE(RestoreBatch(f.state, example + "/example.kvf", f.ui));
    OpenFiles(f.state, f.ui, FileKind::LabBlank);
    EXPECT_EQ(f.ui.openRequests.back().initialFolder, QFileInfo(example).absoluteFilePath());

    // A folder picked from is remembered and used.
    f.ui.openPicks.push_back({true, {example + "/zrt101.prn"}, 1});
    OpenFiles(f.state, f.ui, FileKind::Quant);
    // The first call used up the queued pick and stored its folder; this one is cancelled and only
    // records where the dialog would start.
    OpenFiles(f.state, f.ui, FileKind::Quant);
    // Comparing as QDir ignores differences in spelling, such as a trailing slash or a relative
    // path.
    EXPECT_EQ(QDir(f.ui.openRequests.back().initialFolder), QDir(example));
}

// Delete Files asks first when a sample to go holds typed values, which
// adding its report again would not bring back; No deletes nothing.
TEST(DeleteFiles, AsksFirstWhenASampleHoldsTypedValues) {
    const QString example = KVR_EXAMPLE;
    const struct {
        const char* what;
        // Alters the sample before the deletion. A date box holding nothing but its separators
        // counts as not typed in, so that row expects no question.
        void (*type)(SampleRecord& record);
        bool asked;
    } cases[] = {
        {"as loaded", [](SampleRecord&) {}, false},
        {"an unfilled date box",
         [](SampleRecord& r) { r.field(dateReceived) = "  /  /       :  "; }, false},
        {"a header field", [](SampleRecord& r) { r.field(labName) = "Lakeside"; }, true},
        {"a TIC", [](SampleRecord& r) { r.ticList = std::vector<TicEntry>(1); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each row keeps the question counts and scripted answers of one case
        // out of the next.
        Fixture f;
        TakePickedFiles(f.state.files, f.ui, FileKind::LabBlank, {example + "/blank.prn"});
        TakePickedFiles(f.state.files, f.ui, FileKind::Quant,
                        {example + "/zrt101.prn", example + "/zrt102.prn"});
        BuildSampleList(f.state.files, f.ui);
        // The two indexes differ by one: the sample list starts with the lab blank, so zrt102 is
        // sample 2, while DeleteFiles counts in the quant list, where it is file 1.
        c.type(f.state.files.sampleList->at(2));
        EXPECT_EQ(DeleteFiles(f.state, f.ui, {1}), !c.asked);  // unscripted: No
        EXPECT_EQ(f.ui.questions.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(f.state.files.QFilesList.size(), c.asked ? 2 : 1);
        if (!c.asked) continue;
        EXPECT_TRUE(f.ui.questions[0].text.contains("zrt102.prn"));
        // The refusal above left both files in place, so the same deletion can be repeated with
        // Yes. Of three samples, the blank and zrt101 remain.
        f.ui.answers = {true};
        EXPECT_TRUE(DeleteFiles(f.state, f.ui, {1}));
        EXPECT_EQ(f.state.files.sampleList->size(), 2u);
    }
}

// A path typed into the Continuing Cal box is checked as a picked one.
TEST(TakeTypedCheckCal, RefusesWhatAPickWouldRefuse) {
    const QString example = KVR_EXAMPLE;
    Fixture f;
    TakePickedFiles(f.state.files, f.ui, FileKind::Quant, {example + "/zrt101.prn"});
    const QString check = example + "/ccv0415.check";
    // The spaces around the path must be dropped before it is checked and stored.
    EXPECT_TRUE(TakeTypedCheckCal(f.state, f.ui, " " + check + " "));
    EXPECT_EQ(QFileInfo(f.state.files.CheckCalEdit), QFileInfo(check));
    EXPECT_TRUE(f.ui.messages.empty());

    // A quant report is no check calibration: it is refused with a message, and the path accepted
    // earlier stays.
    EXPECT_FALSE(TakeTypedCheckCal(f.state, f.ui, example + "/zrt101.prn"));
    EXPECT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(QFileInfo(f.state.files.CheckCalEdit), QFileInfo(check));

    // An emptied box is accepted as a choice of no file and clears the stored path.
    EXPECT_TRUE(TakeTypedCheckCal(f.state, f.ui, ""));
    EXPECT_TRUE(f.state.files.CheckCalEdit.isEmpty());
}
