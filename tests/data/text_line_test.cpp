#include "data/text_line.h"

#include <gtest/gtest.h>

using namespace kvr;

TEST(FieldN, CountsFromOneAndTrims) {
    const QString line = "12;Benzene ; 1234.6;x;50.000;y;z";
    EXPECT_EQ(FieldN(line, 1), "12");
    EXPECT_EQ(FieldN(line, 2), "Benzene");
    EXPECT_EQ(FieldN(line, 3), "1234.6");
    EXPECT_EQ(FieldN(line, 7), "z");
    // Past the last ";" nothing more is removed: the last field answers.
    EXPECT_EQ(FieldN("a;b", 5), "b");
    EXPECT_EQ(FieldN("", 2), "");
    EXPECT_EQ(FieldN("a;;c", 2), "");
}

TEST(BeginsWith, ComparesTheLowerCasedStart) {
    EXPECT_TRUE(BeginsWith(u"Quantitation Report", "quant"));
    EXPECT_FALSE(BeginsWith(u" Quantitation Report", "quant"));
    EXPECT_FALSE(BeginsWith(u"Qu", "quant"));
    // Beyond ASCII the whole lower-cased start counts: a dotted capital I
    // lower-cases to two characters, so it is no "i".
    EXPECT_TRUE(BeginsWith(QString::fromUtf8("\xC3\x84rger"), QString::fromUtf8("\xC3\xA4r")));
    EXPECT_FALSE(BeginsWith(QString::fromUtf8("\xC4\xB0nternal Std File"), "inte"));
}

TEST(MatchListedFile, FillsAnEmptyNameThenRequiresTheSame) {
    QString expected;
    EXPECT_TRUE(MatchListedFile("  Compound Library : C:\\QVX\\LIB\\VOA524.LIB  ", expected));
    EXPECT_EQ(expected, "voa524.lib");
    EXPECT_TRUE(MatchListedFile("Compound Library : D:\\OTHER\\voa524.lib", expected));
    EXPECT_FALSE(MatchListedFile("Compound Library : C:\\QVX\\LIB\\VOA525.LIB", expected));
    EXPECT_EQ(expected, "voa524.lib");
}

// A path ending in "\" names no file: refused whether or not a name is known
// yet, so the order in which reports are picked cannot let it through.
TEST(MatchListedFile, APathThatNamesNoFileNeverPasses) {
    for (const QString known : {"", "voa0415.cal"}) {
        QString expected = known;
        EXPECT_FALSE(MatchListedFile("Calibration File: C:\\QVX\\CAL\\  ", expected));
        EXPECT_EQ(expected, known);
    }
}

TEST(FindLineByField, PositionsOnTheFirstMatchingLineFromTheTop) {
    TextReader report = TextReader::fromBytes(
        "title\nx; Chlorobenzene-d5 ;100;5.2\ny;1,4-Difluorobenzene;200;4.1\n");
    report.seek(3);
    ASSERT_TRUE(FindLineByField("1,4-difluorobenzene", 2, report));
    EXPECT_EQ(FieldN(report.readLine(), 3), "200");
    ASSERT_TRUE(FindLineByField("chlorobenzene-d5", 2, report));
    EXPECT_EQ(FieldN(report.readLine(), 4), "5.2");
    EXPECT_FALSE(FindLineByField("1,2-dichlorobenzene-d4", 2, report));
    EXPECT_TRUE(report.atEnd());
}

TEST(TextBeforeSemicolon, IsEmptyWhenNoSemicolonIsLeft) {
    EXPECT_EQ(TextBeforeSemicolon(" a ;b"), " a ");
    EXPECT_EQ(TextBeforeSemicolon(";b"), "");
    EXPECT_EQ(TextBeforeSemicolon("last"), "");
}

TEST(SkipPast, StopsAfterTheWantedLineOrAtTheEnd) {
    TextReader report = TextReader::fromBytes("a\nwanted\nafter\n");
    const auto wanted = [](QStringView line) { return line == u"wanted"; };
    EXPECT_TRUE(SkipPast(report, wanted));
    EXPECT_EQ(report.readLine(), "after");
    EXPECT_FALSE(SkipPast(report, wanted));
    EXPECT_TRUE(report.atEnd());
}
