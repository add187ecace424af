/*
 * Checks how the report list, the lab blank and the sample records stay in step while files are
 * added, deleted and replaced. The Fixture writes small reports whose sample ID tells them apart,
 * so the order of the records can be read from sampleIds. Adding reports alone makes no sample
 * list; BuildSampleList does, and later changes to the reports or the lab blank then update it.
 */
#include "data/data_file_set.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// A report with two compounds, the first with an amount of 1.2 and the second with "U1".
QByteArray report(const QByteArray& sampleId, const QByteArray& date = "04/15/2009 09:12") {
    return "Quant Version 4.2\nAcquisition Date: " + date + "\nSample ID: " + sampleId +
           "\nCompound#\n1;A;1.2;;;;1\n2;B;U1;;;;2\n";
}

struct Fixture {
    TestFolder folder;
    ScriptedUi ui;
    DataFileSet set;

    QString file(const QString& name, const QByteArray& id) {
        return folder.write(name, report(id));
    }
    // The sample list must exist; it is read without a check.
    QStringList sampleIds() const {
        QStringList ids;
        for (const auto& record : *set.sampleList) ids << record.field(zrtSampleNo);
        return ids;
    }
};

}  // namespace

TEST(DataFileSet, AddsSortedWithoutDuplicatesComparedWithoutCase) {
    Fixture f;
    const QString a = f.file("a.prn", "A"), b = f.file("B.prn", "B"), c = f.file("c.prn", "C");
    AddQuantReports(f.set, {c, a}, f.ui);
    // A.PRN is taken for the a.prn already listed, so B.prn is the one addition and goes between
    // the other two.
    AddQuantReports(f.set, {QString(a).replace("a.prn", "A.PRN"), b}, f.ui);
    EXPECT_EQ(f.set.QFilesList, (QStringList{a, b, c}));
    EXPECT_FALSE(f.set.filesSpecified());
}

TEST(DataFileSet, SampleListFollowsTheListWithTheLabBlankFirst) {
    Fixture f;
    const QString blank = f.file("blank.prn", "VBLK");
    TakeLabBlank(f.set, blank);
    AddQuantReports(f.set, {f.file("s1.prn", "S1"), f.file("s3.prn", "S3"), f.file("s2.prn", "S2")},
                    f.ui);
    BuildSampleList(f.set, f.ui);
    EXPECT_EQ(f.sampleIds(), (QStringList{"VBLK", "S1", "S2", "S3"}));
    // One flag per compound of the blank: 1.2 counts as detected, U1 does not.
    EXPECT_EQ(f.set.blankDetected, (std::vector<char>{1, 0}));

    f.set.sampleList->at(2).field(labName) = "typed";
    // The index counts reports without the lab blank, so 1 is S2, whose record stands at 2.
    DeleteQuantReports(f.set, {1});
    EXPECT_EQ(f.sampleIds(), (QStringList{"VBLK", "S1", "S3"}));
    AddQuantReports(f.set, {f.file("s0.prn", "S0")}, f.ui);
    EXPECT_EQ(f.sampleIds(), (QStringList{"VBLK", "S0", "S1", "S3"}));

    TakeLabBlank(f.set, f.file("blank2.prn", "VBLK2"));
    EXPECT_EQ(f.sampleIds(), (QStringList{"VBLK2", "S0", "S1", "S3"}));
    f.set.sampleList->front().field(labName) = "kept";
    // Taking the same blank again must not read its record anew, which would lose the typed lab
    // name.
    TakeLabBlank(f.set, f.set.LabBlankEdit);
    EXPECT_EQ(f.set.sampleList->front().field(labName), "kept");

    BuildSampleList(f.set, f.ui);  // OK again keeps the list
    EXPECT_EQ(f.set.sampleList->size(), 4u);
}

TEST(DataFileSet, FirstLabBlankIsInsertedAtTheFront) {
    Fixture f;
    AddQuantReports(f.set, {f.file("s1.prn", "S1")}, f.ui);
    BuildSampleList(f.set, f.ui);
    TakeLabBlank(f.set, f.file("blank.prn", "VBLK"));
    EXPECT_EQ(f.sampleIds(), (QStringList{"VBLK", "S1"}));
}

TEST(DataFileSet, OkWithNothingLoadedLeavesNoSampleList) {
    Fixture f;
    BuildSampleList(f.set, f.ui);
    EXPECT_FALSE(f.set.filesSpecified());
}

TEST(DataFileSet, ReportWithABadDateIsLeftOutOfListAndSamples) {
    Fixture f;
    const QString bad = f.folder.write("b.prn", report("B", "13/45/2009"));
    AddQuantReports(f.set, {f.file("a.prn", "A"), bad, f.file("c.prn", "C")}, f.ui);
    BuildSampleList(f.set, f.ui);
    EXPECT_EQ(f.sampleIds(), (QStringList{"A", "C"}));
    EXPECT_EQ(f.set.QFilesList.size(), 2);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text, "'13/45/2009' is not a valid date and time");

    // The bad report is refused again, but it does not stop the one after it.
    AddQuantReports(f.set, {bad, f.file("d.prn", "D")}, f.ui);
    EXPECT_EQ(f.sampleIds(), (QStringList{"A", "C", "D"}));
    EXPECT_EQ(f.set.QFilesList.size(), 3);
}

TEST(DataFileSet, AddingToAShortRestoredListAppends) {
    Fixture f;
    f.set.QFilesList = {f.file("a.prn", "A"), f.file("b.prn", "B"), f.file("c.prn", "C")};
    // Three reports with a single record: z.prn belongs at place 3, beyond the end of the records,
    // so its record is appended.
    f.set.sampleList = std::vector<SampleRecord>(1);
    AddQuantReports(f.set, {f.file("z.prn", "Z")}, f.ui);
    EXPECT_EQ(f.set.QFilesList.size(), 4);
    EXPECT_EQ(f.set.sampleList->size(), 2u);
    EXPECT_EQ(f.set.sampleList->back().field(zrtSampleNo), "Z");
}

TEST(SamePath, TwoFilesAlikeButForCaseAreTwo) {
    TestFolder folder;
    const QString upper = folder.write("A.prn", "a");
    const QString lower = folder.write("a.prn", "b");
    // Asks the file system itself, since the second write may have gone to the same file as the
    // first.
    const bool caseSensitive =
        QFileInfo(upper).canonicalFilePath() != QFileInfo(lower).canonicalFilePath();
    EXPECT_EQ(SamePath(upper, lower), !caseSensitive);
    EXPECT_TRUE(SamePath(upper, upper));
    // Neither file exists, so the names alone are compared, without case.
    EXPECT_TRUE(SamePath(folder.path("gone.prn"), folder.path("GONE.PRN")));
    EXPECT_FALSE(SamePath(upper, folder.path("b.prn")));
}
