/*
 * Tests how recovery limits are read from a semicolon-separated text, and how they are then used
 * to flag and print a recovery. The kind of limits chosen decides which pair of a row becomes low
 * and high, and the count on the second line decides how many rows are read. Flag and range text
 * take a pointer to a range, null meaning that the compound has no limits. The file check looks at
 * the first line alone.
 */
#include "forms/sample/recovery_ranges.h"

#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "test_files.h"

using namespace kvr;

namespace {

RecoveryRanges read(const QByteArray& text, LimitKind kind) {
    TextReader file = TextReader::fromBytes(text);
    return ReadRecoveryRanges(file, kind);
}

// After the name, a row holds the low and high limits for water, then soil, then oil. The blanks
// around the count, the first name and the last number must not matter. The count is 2, so the
// Chloroform-d row stays unread.
const QByteArray kRanges =
    "Recovery Ranges 2009\n"
    " 2 \n"
    " Toluene-d8 ;81;117;84;138;70;130\n"
    "Benzene-d6;77;124;75;125;60.5;140.5 \n"
    "Chloroform-d;1;2;3;4;5;6\n";

}  // namespace

TEST(ReadRecoveryRanges, EachKindTakesItsPairAndTheLinesTheCountNames) {
    struct Case {
        LimitKind kind;
        double low, high;
    };
    for (const Case& c : {Case{LimitKind::Water, 81, 117}, Case{LimitKind::Soil, 84, 138},
                          Case{LimitKind::Oil, 70, 130}}) {
        const RecoveryRanges ranges = read(kRanges, c.kind);
        ASSERT_EQ(ranges.size(), 2u);  // the line after the counted ones is not read
        EXPECT_EQ(ranges[0].name, "Toluene-d8");
        EXPECT_EQ(ranges[0].low, c.low);
        EXPECT_EQ(ranges[0].high, c.high);
    }
    // The text of this last field is "140.5 " with a blank at its end, which must still convert.
    EXPECT_EQ(read(kRanges, LimitKind::Oil)[1].high, 140.5);
}

TEST(ReadRecoveryRanges, ACountOrNumberThatDoesNotConvertThrows) {
    const QByteArray cases[] = {
        "recovery ranges\ntwo\n",
        "recovery ranges\n1\nToluene-d8;81;x;84;138;70;130\n",
        // The water pair must convert even when soil limits are chosen.
        "recovery ranges\n1\nToluene-d8;;;84;138;70;130\n",
        // The oil high value is everything after the sixth ";".
        "recovery ranges\n1\nToluene-d8;81;117;84;138;70;130;9\n",
        // A file shorter than its count.
        "recovery ranges\n3\nToluene-d8;81;117;84;138;70;130\n",
    };
    // Matched to the texts above by index, so a text added there needs its kind at the same place
    // here. Oil goes with the fourth text because only its high value takes in "130;9".
    const LimitKind kinds[] = {LimitKind::Water, LimitKind::Water, LimitKind::Soil, LimitKind::Oil,
                               LimitKind::Water};
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THROW(read(cases[i], kinds[i]), ConversionError) << cases[i].toStdString();
}

TEST(RecoveryFlag, OutsideTheRangeOnlyAndLimitsAreInside) {
    const RecoveryRange range{"Toluene-d8", 81, 117};
    struct Case {
        const char* value;
        const char* flag;
    };
    // With limits 81 to 117, the values 80 and 118 get the star while 81 and 117 do not.
    for (const Case& c :
         {Case{"80", "*"}, Case{"81", ""}, Case{"117", ""}, Case{"118", "*"}, Case{"-3", "*"}})
        EXPECT_EQ(RecoveryFlag(&range, c.value), c.flag) << c.value;
    // Without a range there is nothing to be outside of, so even 0 gets no flag.
    EXPECT_EQ(RecoveryFlag(nullptr, "0"), "");
}

TEST(RangeText, ShortestNumbersAndNoneWithoutARange) {
    const RecoveryRange whole{"toluene-d8", 81, 117};
    EXPECT_EQ(RangeText(&whole), "(81-117)");
    const RecoveryRange fractional{"x", 60.5, 140.25};
    EXPECT_EQ(RangeText(&fractional), "(60.5-140.25)");
    EXPECT_EQ(RangeText(nullptr), "");
}

TEST(CheckRecoveryRangesFile, TheFirstLineDecidesInAnyCase) {
    TestFolder folder;
    // Text after the title is allowed, and a count of 0 does not matter to the check. In the next
    // file a single blank before the title is enough to refuse it.
    EXPECT_EQ(CheckRecoveryRangesFile(folder.write("a.txt", "RECOVERY RANGES, soil\n0\n")),
              RangesFileCheck::Ok);
    EXPECT_EQ(CheckRecoveryRangesFile(folder.write("b.txt", " recovery ranges\n")),
              RangesFileCheck::WrongType);
    // An empty file can be opened, so it counts as the wrong type and not as unreadable like the
    // missing one below.
    EXPECT_EQ(CheckRecoveryRangesFile(folder.write("c.txt", "")), RangesFileCheck::WrongType);
    EXPECT_EQ(CheckRecoveryRangesFile(folder.path("gone.txt")), RangesFileCheck::CannotOpen);
}
