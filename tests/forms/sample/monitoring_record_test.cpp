/*
 * Tests the reader of the volatile monitoring section on texts held in memory, and the builder
 * that runs over a whole sample list on report files written to a temporary folder. The reader
 * yields nothing when a report has no section and throws when a recovery is not a number. The
 * builder sorts samples into records and skipped ones, both carrying the sample's position in the
 * list it was given. A last test feeds damaged files to this reader and to the recovery ranges
 * reader.
 */
#include "forms/sample/monitoring_record.h"

#include <gtest/gtest.h>

#include "forms/sample/recovery_ranges.h"
#include "platform/conversion.h"
#include "test_files.h"

using namespace kvr;

namespace {

std::optional<MonitoringRecord> read(const QByteArray& text) {
    TextReader report = TextReader::fromBytes(text);
    return ReadMonitoringRecord(report, "ZRT1");
}

// Row i holds the name C followed by i and the recovery i.4, so row 25 is "25;C25;25.4" and must
// come back as "c25" with "25".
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
    // The first "volatile" stands inside a table row and must not open the section. Names come
    // back trimmed and in lower case, recoveries rounded: 80.6 gives "81" and 80.4 gives "80". The
    // line without fields is passed over, while the line of two blanks ends the section before row
    // 3.
    const auto record = read(
        "Quant Version 4.2\n1;volatile in the compound table;1\n\n"
        "Volatile Monitoring Compounds\nNo.;Compound;%Rec;Spike\n"
        "1; Toluene-D8 ;80.6;5\nsubtotal line without fields\n2;Benzene-d6;80.4;5\n  \n"
        "3;After-the-blank;1;1\n");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sampleNo, "ZRT1");
    const std::vector<Recovery> expected = {{"toluene-d8", "81"}, {"benzene-d6", "80"}};
    EXPECT_EQ(record->recoveries, expected);
}

TEST(ReadMonitoringRecord, SectionsEmptyLongOrMissing) {
    // A blank line right under the title already ends the section, so the row after it is not
    // read.
    EXPECT_TRUE(read("volatile\n\n1;a;1\n")->recoveries.empty());
    // No compound of a long section is dropped.
    ASSERT_EQ(read(section(25))->recoveries.size(), 25u);
    EXPECT_EQ(read(section(25))->recoveries[24], (Recovery{"c25", "25"}));
    EXPECT_EQ(read("Volatile\nheading\n1;a;2")->recoveries.size(), 1u);  // ends with the file
    EXPECT_FALSE(read("Quant Version 4.2\n 1;Volatile;1\n"));
    EXPECT_THROW(read("volatile\nheading\n1;a;n/a\n"), ConversionError);
}

TEST(BuildMonitoringRecords, EveryReadableReportGivesARecordAndTheOthersAreTold) {
    TestFolder folder;
    const std::vector<SampleRecord> samples = {
        sample(folder.path("gone.prn"), "VBLK01"),
        sample(folder.write("none.prn", "Quant Version 4.2\n"), "ZRT1"),
        sample(folder.write("a.prn", section(2)), "ZRT2"),
        sample(folder.write("b.prn", section(3)), "ZRT3"),
        sample(QString(), "ZRT4"),
    };
    // Positions count from 0 in the list passed in. Samples 2 and 3 give records, 0 and 4 cannot
    // be opened, and 1 opens but has no section.
    const MonitoringRecords built = BuildMonitoringRecords(samples);
    ASSERT_EQ(built.records.size(), 2u);
    EXPECT_EQ(built.records[0].sampleNo, "ZRT2");
    EXPECT_EQ(built.records[0].position, 2);
    EXPECT_EQ(built.records[0].recoveries[1].name, "c2");
    EXPECT_EQ(built.records[1].recoveries.size(), 3u);
    EXPECT_TRUE(built.records[1].fileName.endsWith("b.prn"));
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
                ReadMonitoringRecord(file, "S");
            } catch (const ConversionError&) {
            }
            // The second reader has its own try, so a conversion error in the first one does not
            // keep it from running.
            try {
                ReadRecoveryRanges(file, LimitKind::Oil);
            } catch (const ConversionError&) {
            }
        }
    }
    // The count claims two billion rows and one is there. The reader has to stop with an error at
    // the missing row.
    TextReader huge = TextReader::fromBytes("recovery ranges\n2000000000\nC1;1;2;3;4;5;6\n");
    EXPECT_THROW(ReadRecoveryRanges(huge, LimitKind::Water), ConversionError);
}
