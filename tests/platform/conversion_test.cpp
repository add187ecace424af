/*
 * Pins down how text becomes numbers and dates and how numbers are written back. The StrTo
 * functions throw a ConversionError that quotes the refused text, while ToFloat returns an empty
 * optional for the same input. Most tests walk a table of texts and expected results, with the
 * limits of the type or format among them. The locale test changes a setting of the whole process
 * and has to put it back.
 */
#include "platform/conversion.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>

#include "test_files.h"

using namespace kvr;

TEST(StrToFloat, AcceptsUsNumbersWithBlanksSignAndExponent) {
    const std::pair<const char*, double> cases[] = {
        {"12.5", 12.5},    {"  -3 ", -3}, {"+0.25", 0.25}, {"1e3", 1000},
        {"2.5E-2", 0.025}, {".5", 0.5},   {"5.", 5},       {"0", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(StrToFloat(text), value) << text;
        // An exact comparison, unlike the one above, which allows a few units in the last place.
        // An empty optional fails it too.
        EXPECT_EQ(ToFloat(text), value) << text;
    }
}

// Values out of range are refused like malformed text: "1e999" and "-1.8e308" do not become
// infinities, nor "1e-400" a zero.
TEST(StrToFloat, RefusesAnythingElseWithThePlatformMessage) {
    for (const char* text :
         {"",      "abc",      "1,5",    "1.2.3",    "12a",  "U5",  "nan",  "inf",
          "1e",    ".",        "+",      "-.",       "1e+",  "e5",  "0x10", "1 5",
          "1e999", "\xd9\xa3", "1e-400", "-1.8e308", "1.2-", "--1", "1..5"}) {
        EXPECT_FALSE(ToFloat(text)) << text;
        try {
            StrToFloat(text);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << text;
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), QString("'%1' is not a valid floating point value").arg(text));
        }
    }
}

// The nearest double, to the last bit and the sign of a zero, for short and long texts alike.
TEST(StrToFloat, ReadsTheNearestDouble) {
    // 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even one, ...992.
    // 1e22 is the largest power of ten a double holds exactly, so 1e-22 and 1e-23 lie on either
    // side of what one exact division can give. 4.9e-324 and 1.7976931348623157e308 are the
    // smallest and largest positive doubles.
    const std::pair<const char*, double> cases[] = {
        {"0.1", 0.1},
        {"-0.00", -0.0},
        {"+0", 0.0},
        {" -12.50 ", -12.5},
        {"000123.4500", 123.45},
        {"0.125", 0.125},
        {"123456789012345", 123456789012345.0},
        {"999999999999999.9", 999999999999999.9},
        {"1234567890123456789", 1234567890123456789.0},
        {"9007199254740993", 9007199254740992.0},
        {"0.30000000000000004", 0.30000000000000004},
        {"0.0000000000000000000001", 1e-22},
        {"0.00000000000000000000001", 1e-23},
        {"-2.5e-3", -0.0025},
        {"4.9e-324", 4.9e-324},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& [text, value] : cases) {
        const auto read = ToFloat(text);
        ASSERT_TRUE(read) << text;
        // The bits are compared because == holds -0.0 and 0.0 equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(StrToInt, ConvertsWholeNumbersOnly) {
    EXPECT_EQ(StrToInt(" 42 "), 42);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("+007"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so its negative would have
    // a wider type.
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
    // "4.0" is refused although its value is whole, and 2147483648, one past the largest int, is
    // refused rather than wrapped.
    for (const char* text : {"4.0", "x", "", "99999999999", "-", "1 2", "+-1", "2147483648"})
        EXPECT_THROW(StrToInt(text), ConversionError) << text;
    try {
        StrToInt("x");
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), "'x' is not a valid integer value");
    }
}

// Two-digit years up to 49 fall in the 2000s and from 50 in the 1900s. A time alone gets the date
// 12/30/1899. The written form drops seconds without rounding, so 14:05:59 gives 14:05.
TEST(StrToDateTime, ReadsDatesTimesAndTwoDigitYears) {
    const std::pair<const char*, const char*> cases[] = {
        {"4/15/2009 8:30", "04/15/2009 08:30"},
        {"04/15/09 14:05:59", "04/15/2009 14:05"},
        {"1/2/49", "01/02/2049 00:00"},
        {"1/2/50", "01/02/1950 00:00"},
        {"12/31/2008 12:15 AM", "12/31/2008 00:15"},
        {"12/31/2008 1:15 pm", "12/31/2008 13:15"},
        {"  3/9/2010  ", "03/09/2010 00:00"},
        {"10:45", "12/30/1899 10:45"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(DateTimeToText(StrToDateTime(text)), written) << text;
}

TEST(StrToDateTime, RefusesWhatIsNoDate) {
    for (const char* text : {"", "  /  /       :  ", "13/1/2009", "2/30/2009", "1/1/2009 25:00",
                             "Apr 15 2009", "1/1/2009 x"}) {
        try {
            StrToDateTime(text);
            ADD_FAILURE() << text;
        } catch (const ConversionError& e) {
            // The text is quoted as given, so an unfilled date mask keeps its blanks in the
            // message.
            EXPECT_EQ(e.message(), QString("'%1' is not a valid date and time").arg(text));
        }
    }
}

TEST(FormatNumbers, FixedAndShortestGeneral) {
    EXPECT_EQ(FormatFixed2(13.6083), "13.61");
    EXPECT_EQ(FormatFixed2(0), "0.00");
    // 0.1 + 0.2 is really 0.30000000000000004 and becomes 0.3 at fifteen figures. The fixed form
    // reaches down to 0.00001; 1e-6 and 1e15 already take an exponent.
    const std::pair<double, const char*> cases[] = {
        {81, "81"},           {0.5, "0.5"},       {1234.5, "1234.5"},
        {-2, "-2"},           {0.1 + 0.2, "0.3"}, {1200, "1200"},
        {0.00001, "0.00001"}, {1e-6, "1E-6"},     {1e15, "1E15"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text) << text;
}

// Fifteen significant figures, halves away from zero, at every magnitude and
// at the edges of the fixed form.
TEST(FormatNumbers, GeneralRoundsToFifteenFigures) {
    // 100000000000000.5 is an exact half at the fifteenth figure and goes up to ...001, where half
    // to even would give ...000. The double just below 1e15 carries over to 1E15, and a negative
    // zero loses its sign.
    const std::pair<double, const char*> cases[] = {
        {0.125, "0.125"},
        {2.5, "2.5"},
        {-0.5, "-0.5"},
        {-0.0, "0"},
        {99.95, "99.95"},
        {0.045, "0.045"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {123.456789012345678, "123.456789012346"},
        {100000000000000.5, "100000000000001"},
        {123456789012345, "123456789012345"},
        {999999999999999, "9.99999999999999E14"},
        {std::nextafter(1e15, 0.0), "1E15"},
        {1234567890123456, "1.23456789012346E15"},
        {1.5e-5, "0.000015"},
        {0.000099999999999999, "0.000099999999999999"},
        {7e-6, "7E-6"},
        {-1e-300, "-1E-300"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {4.9e-324, "4.94065645841247E-324"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text) << text;
}

// The desktop program runs in the user's locale, whose C library may write
// "," for the decimal point.
TEST(FormatNumbers, WriteAPointInACommaLocale) {
    TestFolder folder;
    const QString source =
        folder.write("comma.src",
                     "LC_NUMERIC\ndecimal_point \"<U002C>\"\n"
                     "thousands_sep \"<U002E>\"\ngrouping 3;3\nEND LC_NUMERIC\n");
    QProcess::execute("localedef", {"-c", "-i", source, folder.path("comma")});
    // LOCPATH tells the C library where to find the locale just built, so it must be set before
    // setlocale. It is needed only for that call.
    qputenv("LOCPATH", folder.folder().toLocal8Bit());
    const bool comma = std::setlocale(LC_NUMERIC, "comma") != nullptr;
    qunsetenv("LOCPATH");
    // A failed setlocale changes nothing, so there is no locale to restore here.
    if (!comma) GTEST_SKIP() << "no comma locale";
    const QString fixed = FormatFixed2(13.6083);
    const QString general = FormatGeneral(12.5);
    // The exponent form is tried as well, since it too has a decimal point to write.
    const QString small = FormatGeneral(1.5e-7);
    // The locale belongs to the whole process, so it goes back before the checks and before later
    // tests.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(fixed, "13.61");
    EXPECT_EQ(general, "12.5");
    EXPECT_EQ(small, "1.5E-7");
}

TEST(RoundToWhole, HalfUpThenTruncatesTowardZero) {
    // The results are those of adding 0.5 and cutting the fraction: 2.49 becomes 2.99 and then 2,
    // while -2.5 becomes -2.0, not the -3 of rounding away from zero.
    const std::pair<QString, QString> cases[] = {
        {"0.6", "1"},   {"2.5", "3"},  {"2.49", "2"},   {" 12.0 ", "12"},
        {"-2.5", "-2"}, {"-0.4", "0"}, {"1e3", "1000"},
    };
    for (const auto& [text, whole] : cases)
        EXPECT_EQ(RoundToWhole(text), whole) << text.toStdString();
    EXPECT_THROW(RoundToWhole("abc"), ConversionError);
}
