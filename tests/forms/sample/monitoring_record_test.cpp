#include "forms/sample/monitoring_record.h"

#include <gtest/gtest.h>

#include "forms/sample/recovery_ranges.h"
#include "platform/conversion.h"
#include "test_files.h"

using namespace kvr;

namespace {

std::optional<MonitoringRecord> read(const QByteArray& text, bool withNames = true) {
    TextReader report = TextReader::fromBytes(text);
    return ReadMonitoringRecord(report, "ZRT1", withNames);
}

QByteArray section(int compounds) {
    QByteArray text = "Volatile Monitoring Compounds\nNo.;Compound;%Rec\n";
    for (int i = 1; i <= compounds; ++i)
        text += QByteArray::number(i) + ";C" + QByteArray::number(i) + ";" + QByteArray::number(i) +
                ".4\n";
    return text;
}

SampleRecord sample(const QString& path, const QString& number) {
    SampleRecord record;
    record.fileName = path;
    record.field(zrtSampleNo) = number;
    return record;
}

}  // namespace

TEST(ReadMonitoringRecord, NamesAndWholeRecoveriesUpToTheBlankLine) {
    const auto record = read(
        "Quant Version 4.2\n1;volatile in the compound table;1\n\n"
        "Volatile Monitoring Compounds\nNo.;Compound;%Rec;Spike\n"
        "1; Toluene-D8 ;80.6;5\nsubtotal line without fields\n2;Benzene-d6;80.4;5\n  \n"
        "3;After-the-blank;1;1\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sampleNo, "ZRT1");
    ASSERT_EQ(record->count, 2);
    EXPECT_EQ(record->names[0], "toluene-d8");
    EXPECT_EQ(record->names[1], "benzene-d6");
    EXPECT_EQ(record->values[0], "81");
    EXPECT_EQ(record->values[1], "80");
    EXPECT_EQ(read(section(2), false)->names[0], "");
}

TEST(ReadMonitoringRecord, SectionsEmptyTooLongOrMissing) {
    EXPECT_EQ(read("volatile\n\n1;a;1\n")->count, 0);
    EXPECT_EQ(read(section(25))->count, kMaxMonitoringCompounds);
    EXPECT_EQ(read(section(25))->values[20], "21");
    EXPECT_EQ(read("Volatile\nheading\n1;a;2")->count, 1);  // ends with the file
    EXPECT_FALSE(read("Quant Version 4.2\n 1;Volatile;1\n"));
    EXPECT_THROW(read("volatile\nheading\n1;a;n/a\n"), ConversionError);
}

TEST(BuildMonitoringRecords, TheFirstReadableReportNamesTheColumnsAndTheOthersAreTold) {
    TestFolder folder;
    const std::vector<SampleRecord> samples = {
        sample(folder.path("gone.prn"), "VBLK01"),
        sample(folder.write("none.prn", "Quant Version 4.2\n"), "ZRT1"),
        sample(folder.write("a.prn", section(2)), "ZRT2"),
        sample(folder.write("b.prn", section(3)), "ZRT3"),
        sample(QString(), "ZRT4"),
    };
    const MonitoringRecords built = BuildMonitoringRecords(samples);
    ASSERT_EQ(built.records.size(), 2u);
    EXPECT_EQ(built.records[0].sampleNo, "ZRT2");
    EXPECT_EQ(built.records[0].names[1], "c2");
    EXPECT_EQ(built.records[1].names[0], "");
    EXPECT_EQ(built.records[1].count, 3);
    ASSERT_EQ(built.skipped.size(), 3u);
    using Reason = SkippedSample::Reason;
    EXPECT_EQ(built.skipped[0].position, 0);
    EXPECT_EQ(built.skipped[0].reason, Reason::CannotOpen);
    EXPECT_EQ(built.skipped[1].position, 1);
    EXPECT_EQ(built.skipped[1].reason, Reason::NoVolatileSection);
    EXPECT_EQ(built.skipped[2].position, 4);
    EXPECT_EQ(built.skipped[2].reason, Reason::CannotOpen);
}

// Empty, binary or one-long-line files end the readers, at worst with a conversion error.
TEST(HostileFiles, MonitoringAndRangesReadersEnd) {
    for (const QByteArray& title : {QByteArray("Volatile"), QByteArray("recovery ranges\n2")}) {
        for (const QByteArray& content : HostileContents(title)) {
            TextReader file = TextReader::fromBytes(content);
            try {
                ReadMonitoringRecord(file, "S", true);
            } catch (const ConversionError&) {
            }
            try {
                ReadRecoveryRanges(file, LimitKind::Oil);
            } catch (const ConversionError&) {
            }
        }
    }
    TextReader huge = TextReader::fromBytes("recovery ranges\n2000000000\nC1;1;2;3;4;5;6\n");
    EXPECT_THROW(ReadRecoveryRanges(huge, LimitKind::Water), ConversionError);
}
