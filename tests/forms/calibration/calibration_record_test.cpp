/*
 * Builds small calibration reports in memory, has them read into compound records, and compares
 * names, kinds, amounts, response factors, mean and RSD with values worked out by hand. The blocks
 * come from the shared fixtures, so each one carries its levels, a string of use flags and a kind
 * letter. Later tests skip the report and set up records directly, to check how one label per
 * level is derived from the amounts of the compounds.
 */
#include "forms/calibration/calibration_record.h"

#include <gtest/gtest.h>

#include "calibration_fixtures.h"
#include "platform/conversion.h"

using namespace kvr;

namespace {

// The blocks are wrapped in a full report, so the reader has to find its own way past the headings
// to them. The level count is passed separately and should match the levels written in the blocks
// wherever values are compared.
std::vector<CalibrationRecord> Read(const QByteArray& blocks, int levelCount) {
    TextReader report = TextReader::fromBytes(CalibrationReport(blocks));
    return ReadCalibrationRecords(report, levelCount);
}

// Fills level 0 alone, so a label test built on these records has to ask for level 0.
CalibrationRecord WithAmount(const QString& amount, QChar kind = 'A') {
    CalibrationRecord record;
    record.levelAmount[0] = amount;
    record.kind = kind;
    return record;
}

}  // namespace

// Used factors are rounded to whole numbers before the statistics, and the deviation divides by
// the number of used levels, not one less. For 10, 12, 14 the mean is 12 and the deviation
// sqrt(8/3) = 1.633, so the RSD is 13.61. In the second case 9.6, 11.5, 12.4, 14.49 become 10, 12,
// 12, 14, giving sqrt(8/4) / 12 = 11.79, and the unflagged 99 is left out. An unused "x" is not
// converted, and a mean of 0 leaves the RSD empty because it cannot be divided by.
TEST(ReadCalibrationRecords, StatisticsOverTheUsedRoundedLevels) {
    struct Case {
        std::vector<Level> levels;
        QByteArray flags;
        std::vector<QString> rfs;
        QString mean, rsd;
    } cases[] = {
        {{{"20.000", "10"}, {"50.000", "12"}, {"100.00", "14"}},
         "111",
         {"10", "12", "14"},
         "12",
         "13.61"},
        {{{"1", "9.6"}, {"2", "11.5"}, {"3", "99"}, {"4", "12.4"}, {"5", "14.49"}},
         "11011",
         {"10", "12", "", "12", "14"},
         "12",
         "11.79"},
        {{{"1", "5"}, {"2", "x"}}, "10", {"5", ""}, "5", "0.00"},
        {{{"1", "5"}, {"2", "6"}}, "00", {"", ""}, "", ""},
        {{{"1", "0.2"}, {"2", "-0.3"}}, "11", {"0", "0"}, "0", ""},
    };
    for (const Case& c : cases) {
        const auto records =
            Read(CompoundBlock(" Benzene ", c.levels, c.flags), int(c.levels.size()));
        ASSERT_EQ(records.size(), 1u) << c.flags.toStdString();
        const CalibrationRecord& r = records[0];
        EXPECT_EQ(r.name, "benzene");
        EXPECT_EQ(r.kind, 'A');
        for (size_t level = 0; level < c.levels.size(); ++level) {
            // The amount stays as the report writes it, trailing zeros included, even for a level
            // whose flag is 0; the factor of such a level is empty.
            EXPECT_EQ(r.levelAmount[level], c.levels[level].first);
            EXPECT_EQ(r.levelRF[level], c.rfs[level])
                << c.flags.toStdString() << " level " << level;
        }
        EXPECT_EQ(r.levelAmount[c.levels.size()], "");
        EXPECT_EQ(r.meanRF, c.mean) << c.flags.toStdString();
        EXPECT_EQ(r.rsd, c.rsd) << c.flags.toStdString();
    }
}

// A double ends near 1.8e308, so squaring 1e200 overflows, and so does adding 1e308 to itself. The
// mean must still come out finite and correct in both cases.
TEST(ReadCalibrationRecords, RfsTooLargeForTheSumsLeaveTheRsdEmpty) {
    struct Case {
        QByteArray first, second;
        double mean;
    } cases[] = {
        {"1e200", "3e200", 2e200},  // the squares overflow
        {"1e308", "1e308", 1e308},  // the sum overflows as well
    };
    for (const Case& c : cases) {
        const auto records =
            Read(CompoundBlock("Benzene", {{"1", c.first}, {"2", c.second}}, "11"), 2);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].rsd, "") << c.first.toStdString();
        EXPECT_DOUBLE_EQ(StrToFloat(records[0].meanRF), c.mean) << c.first.toStdString();
    }
}

// The block after the 'I' block is a valid 'A' block, yet it is not read: the first other kind
// ends the section instead of being skipped.
TEST(ReadCalibrationRecords, TheSectionEndsAtABlockThatIsNotAOrS) {
    const std::vector<Level> one = {{"20.000", "10"}};
    const auto records =
        Read(CompoundBlock("Chloromethane", one, "1") + CompoundBlock("Toluene-d8", one, "1", 'S') +
                 CompoundBlock("Internal std", one, "1", 'I') + CompoundBlock("After", one, "1"),
             1);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].name, "toluene-d8");
    EXPECT_EQ(records[1].kind, 'S');
}

TEST(ReadCalibrationRecords, AUsedRFThatIsNotANumberThrows) {
    try {
        Read(CompoundBlock("Benzene", {{"1", "10"}, {"2", "n/a"}}, "11"), 2);
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'n/a' is not a valid floating point value");
    }
}

TEST(ReadCalibrationRecords, ShortOrSectionlessReportsGiveWhatTheyHave) {
    const std::pair<QByteArray, size_t> cases[] = {
        {"Date Version 4.2\nData File(s):\nA;\n", 0},
        {CalibrationReport(""), 0},
        // The report ends inside the second block.
        {CalibrationReport(CompoundBlock("A", {{"1", "1"}}, "1") + "B;1;a;b;1;c;d;1;x\n"), 1},
        // Fewer fields than levels: the missing amounts are empty, unused RFs not read.
        {CalibrationReport("Benzene;5;a;b;6;c;d;10;x\n\nA\n"), 1},
    };
    for (const auto& [content, count] : cases) {
        TextReader report = TextReader::fromBytes(content);
        const auto records = ReadCalibrationRecords(report, 3);
        EXPECT_EQ(records.size(), count) << content.right(40).toStdString();
    }
}

// In the first case four of six records say 20.000, which is more than three, so that amount wins.
// In the third, two of four is no majority and the last analyte's 10 answers. A lone surrogate
// still supplies a label. Blanks and zeros after the decimal point are dropped, while the zeros of
// "100" stay.
TEST(GetLevelLabel, TheAmountMoreThanHalfShareAmongAnalytes) {
    struct Case {
        std::vector<CalibrationRecord> records;
        QString label;
    } cases[] = {
        {{WithAmount("20.000"), WithAmount("20.000"), WithAmount("100.00"), WithAmount("20.000"),
          WithAmount("20.000"), WithAmount("100.00", 'S')},
         "20"},
        // No majority: the last analyte's amount.
        {{WithAmount("1.0"), WithAmount("2.0"), WithAmount("0.500")}, "0.5"},
        // Surrogates count in the half but do not vote.
        {{WithAmount("5", 'S'), WithAmount("5", 'S'), WithAmount("10"), WithAmount("10")}, "10"},
        {{WithAmount(" 8.0 ", 'S')}, "8"},
        {{WithAmount("100")}, "100"},
        {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetLevelLabel(c.records, 0), c.label);
}

// Slot 2 lies past the count of 2, so its amount must not become a label and its earlier label
// must go.
TEST(SetLevelLabels, LabelsTheCountedLevelsAndClearsTheRest) {
    CalibrationRecord record = WithAmount("10.0");
    record.levelAmount[1] = "50.00";
    record.levelAmount[2] = "stale";
    CalibrationLevels levels{2, {}};
    levels.levelLabels[2] = "old";
    SetLevelLabels({record}, levels);
    EXPECT_EQ(levels.levelLabels[0], "10");
    EXPECT_EQ(levels.levelLabels[1], "50");
    EXPECT_EQ(levels.levelLabels[2], "");
}
