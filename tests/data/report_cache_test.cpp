#include "data/report_cache.h"

#include <gtest/gtest.h>

#include "data/data_file_set.h"
#include "data/quant_report.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

QByteArray report(const QByteArray& sampleId, const QByteArray& date = "04/15/2009 09:12",
                  const QByteArray& version = "4.2") {
    return "Quant Version " + version + "\nAcquisition Date: " + date + "\nSample ID: " + sampleId +
           "\nCompound#\n1;A;1.2;;;;1\n2;B;U1;;;;2\n3;C;0.4;;;J;3\n";
}

struct Fixture {
    TestFolder folder;
    ScriptedUi ui;
    ExpectedNames names;
    ReportCache cache;

    bool check(const QString& path, ReportRole role = ReportRole::Sample) {
        return CheckQuantReport(path, names, ui, &cache, role);
    }
};

}  // namespace

// The check's reading serves the record and the flags: a report changed on
// disk after its check still gives what the check read.
TEST(ReportCache, AnAcceptedReportIsNotReadAgain) {
    Fixture f;
    const QString path = f.folder.write("s1.prn", report("S1"));
    const SampleRecord fresh = ReadSampleRecord(path);
    const std::vector<char> freshFlags = ReadBlankDetected(path);
    ASSERT_TRUE(f.check(path, ReportRole::LabBlank));
    f.folder.write("s1.prn", "Quant Version 4.2\nSample ID: OTHER\nCompound#\n");

    const SampleRecord kept = f.cache.record(path);
    EXPECT_EQ(kept.fileName, fresh.fileName);
    EXPECT_EQ(kept.headerFields, fresh.headerFields);
    EXPECT_EQ(kept.compoundCount, 3);
    EXPECT_EQ(f.cache.blankDetected(path), freshFlags);
    EXPECT_EQ(freshFlags, (std::vector<char>{1, 0, 0}));
}

// A date that does not convert is told when the record is taken, as a fresh read tells it.
TEST(ReportCache, KeepsTheDateErrorForWhenTheRecordIsTaken) {
    Fixture f;
    const QString path = f.folder.write("bad.prn", report("S1", "4/31/2009"));
    ASSERT_TRUE(f.check(path));
    QString freshMessage;
    try {
        ReadSampleRecord(path);
    } catch (const ConversionError& error) {
        freshMessage = error.message();
    }
    ASSERT_FALSE(freshMessage.isEmpty());
    try {
        f.cache.record(path);
        ADD_FAILURE() << "no ConversionError";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), freshMessage);
    }
}

// Only accepted reports are kept; anything else is read from its file.
TEST(ReportCache, RefusedAndUnpickedReportsAreReadFromTheirFiles) {
    Fixture f;
    const QString refused = f.folder.write("old.prn", report("OLD", "04/15/2009 09:12", "4.1"));
    EXPECT_FALSE(f.check(refused, ReportRole::LabBlank));
    f.folder.write("old.prn", report("NEW"));
    EXPECT_EQ(f.cache.record(refused).field(zrtSampleNo), "NEW");

    const QString sample = f.folder.write("s2.prn", report("S2"));
    ASSERT_TRUE(f.check(sample));  // a sample keeps no flags
    f.folder.write("s2.prn", "Quant Version 4.2\nCompound#\n1;A;9;;;;1\n");
    EXPECT_EQ(f.cache.blankDetected(sample), (std::vector<char>{1}));
    EXPECT_EQ(f.cache.record(f.folder.path("gone.prn")).fileName, "");
}
