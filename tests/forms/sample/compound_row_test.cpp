/*
 * Checks the way from a semicolon-separated report line to a printed compound row.
 * RoundConcentration is tested first, since ReadCompoundRow puts the concentration it reads into
 * that rounded form, next to a qualifier drawn from the line and the blank's flags. A further test
 * reads the same lines with and without a store of rounded concentrations and expects equal
 * results. The last two build form data from rows without a name, which must be printed and also
 * reported as not checked.
 */
#include "forms/sample/compound_row.h"

#include <gtest/gtest.h>

#include "forms/sample/sample_form_data.h"
#include "platform/conversion.h"

using namespace kvr;

TEST(RoundConcentration, TwoFiguresAtMostOneDecimal) {
    const std::pair<const char*, const char*> cases[] = {
        {"153.4", "150"}, {"12.34", "12"},   {"5", "5.0"},   {"1.234", "1.2"},   {"0.1234", "0.1"},
        {"0.04", "0.0"},  {"0", "0.00"},     {"abc", "abc"}, {"99.96", "100"},   {"0.06", "0.1"},
        {"1234", "1200"}, {" 7.25 ", "7.3"}, {"", ""},       {"1e6", "1000000"},
    };
    for (const auto& [text, rounded] : cases)
        EXPECT_EQ(RoundConcentration(text, 2), rounded) << text;
}

// Halves go away from zero on both sides, so 0.05 gives 0.1 and -0.25 gives -0.3. Exponents are
// read in either case, and large results keep one only when very long: 2.5e9 is written out,
// 12345678901234567 becomes 1.2E16.
TEST(RoundConcentration, HalvesNegativesAndExponents) {
    const std::pair<const char*, const char*> cases[] = {
        {"0.05", "0.1"},
        {"0.049", "0.0"},
        {"0.95", "1.0"},
        {"-0.25", "-0.3"},
        {"-1.05", "-1.1"},
        {"149.5", "150"},
        {"1.5E2", "150"},
        {"2.5e-1", "0.3"},
        {"1e300", "1E300"},
        {"-7", "-7.0"},
        {"1e-20", "0.0"},
        {"-0.00", "0.00"},
        {"U3", "U3"},
        {"1,5", "1,5"},
        {"12345678901234567", "1.2E16"},
        // Beside a power of ten, where the magnitude is the logarithm's.
        {"9.9999999999999", "10"},
        {"0.099999999999999", "0.1"},
        {"100.00000000001", "100"},
        {"0.1", "0.1"},
        {"1e-7", "0.0"},
        {"2.5e9", "2500000000"},
    };
    for (const auto& [text, rounded] : cases)
        EXPECT_EQ(RoundConcentration(text, 2), rounded) << text;
}

// To two figures this number would be 1.8e308, more than a double can hold. The error must quote
// the text as it was given, not the rounded value.
TEST(RoundConcentration, ARoundingPastTheLargestNumberIsAConversionError) {
    try {
        RoundConcentration("1.7976931348623157e308", 2);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), "'1.7976931348623157e308' is not a valid floating point value");
    }
}

// A B is added when the flag at the compound's index is set and the position is not 0. Toluene at
// index 1 reads JB at position 1 but J at position 0, and index 7, past the three flags, adds
// nothing. A U before the concentration moves to the qualifier, replaces the J and takes no B.
TEST(ReadCompoundRow, QualifiersFromTheReportAndTheBlank) {
    const std::vector<char> blank = {0, 1, 1};
    const std::vector<char> none;
    struct Case {
        const char* line;
        int index;
        // A reference, so both flag vectors are declared before the cases and must outlive them.
        const std::vector<char>& flags;
        int position;
        CompoundRow row;
    } cases[] = {
        {"1;Benzene ;U5;x;y;J;71-43-2 ", 1, blank, 1, {"71-43-2", "Benzene ", "5.0", "U"}},
        {"2;Toluene;2.34;x;y;J;108-88-3", 1, blank, 1, {"108-88-3", "Toluene", "2.3", "JB"}},
        {"2;Toluene;2.34;x;y;J;108-88-3", 1, blank, 0, {"108-88-3", "Toluene", "2.3", "J"}},
        {"2;Toluene;2.34;x;y;;108-88-3", 1, none, 1, {"108-88-3", "Toluene", "2.3", ""}},
        {"2;Toluene;2.34;x;y;;108-88-3", 0, blank, 1, {"108-88-3", "Toluene", "2.3", ""}},
        {"2;Toluene;2.34;x;y;E;108-88-3", 7, blank, 2, {"108-88-3", "Toluene", "2.3", "E"}},
        {"3;Xylene;;x;y;X;1330-20-7", 2, blank, 1, {"1330-20-7", "Xylene", "", "XB"}},
        {"3;Xylene;n/a;x;y;;1330-20-7", 2, blank, 1, {"1330-20-7", "Xylene", "n/a", "B"}},
        // Lines cut short: each field missing reads what is left of the line.
        {"1;Benzene", 1, blank, 1, {"Benzene", "Benzene", "Benzene", "BenzeneB"}},
        {"4;Ethane;U;1", 1, blank, 1, {"1", "Ethane", "", "U"}},
        {"5;Propane;2.34;x", 1, none, 1, {"x", "Propane", "2.3", "x"}},
    };
    for (const Case& c : cases) {
        const CompoundRow row = ReadCompoundRow(c.line, c.index, {c.flags, c.position});
        EXPECT_EQ(row.casNumber, c.row.casNumber) << c.line;
        EXPECT_EQ(row.compoundName, c.row.compoundName) << c.line;
        EXPECT_EQ(row.concentration, c.row.concentration) << c.line;
        // The position is part of the message because two Toluene cases share the same line and
        // differ only in it.
        EXPECT_EQ(row.qualifier, c.row.qualifier) << c.line << " at " << c.position;
    }
}

TEST(ReadCompoundRow, ConcentrationsKeptForTheLinesThatFollowReadTheSame) {
    const char* const values[] = {"U1.00", "0.50", "U0.50", "2.34",  "153.4",  "abc",  "",
                                  "U",     "1e6",  "0.06",  "99.96", "U10.00", "-0.25"};
    const std::vector<char> blank = {0, 1, 1};
    std::vector<QString> lines;  // outlive the concentrations kept of them
    for (int i = 0; i < 60; ++i)
        lines.push_back(QString("%1;C%1;%2;x;y;J;1-%1").arg(i).arg(values[i * 7 % 13]));
    // Kept across the whole loop so that later lines meet values already rounded, and declared
    // after the lines so that it is destroyed before them.
    RoundedConcentrations rounded;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CompoundRow plain = ReadCompoundRow(lines[i], int(i % 3), {blank, 1});
        const CompoundRow kept =
            ReadCompoundRow(QStringView(lines[i]), int(i % 3), {blank, 1}, &rounded);
        EXPECT_EQ(kept.concentration, plain.concentration) << lines[i].toStdString();
        EXPECT_EQ(kept.qualifier, plain.qualifier) << lines[i].toStdString();
    }
}

// A name of one space counts as missing. The CAS number then stands for the compound, both in the
// row and in the report.
TEST(Form1Data, ACompoundLineWithoutItsNameIsPrintedAndNamed) {
    SampleRecord record;
    record.fileName = "/data/zrt102.prn";
    record.headerFields[zrtSampleNo] = "ZRT102";
    const std::vector<CompoundRow> rows = {{"74-83-9", "Bromomethane", "0.5", "U"},
                                           {"75-00-3", " ", "0.00", ""}};
    const FormData data = Form1Data(record, 2, rows);
    ASSERT_EQ(data.rows.size(), 2u);
    EXPECT_EQ(data.rows[1].cells[1].value, "75-00-3");
    // Only the second row may be reported. The size is asserted because front() on an empty list
    // is undefined.
    ASSERT_EQ(data.notChecked.size(), 1u);
    const NotChecked& gap = data.notChecked.front();
    EXPECT_EQ(gap.sample, "ZRT102");
    EXPECT_EQ(gap.position, 2);
    EXPECT_EQ(gap.item, "75-00-3");
    // The file is named without its directory, although the record holds the full path.
    EXPECT_EQ(gap.reason, "a compound line without a name in zrt102.prn");
}

TEST(Form1TicData, ATicEntryWithoutItsNameIsPrintedAndNamed) {
    SampleRecord record;
    record.headerFields[zrtSampleNo] = "ZRT101";
    TicRows rows;
    // A default entry has no name, so the report can only identify it by its number, 4, which it
    // gives as text.
    rows.rows.push_back({4, TicEntry{}});
    const FormData data = Form1TicData(record, 1, rows);
    ASSERT_EQ(data.rows.size(), 1u);
    ASSERT_EQ(data.notChecked.size(), 1u);
    EXPECT_EQ(data.notChecked.front().item, "4");
    EXPECT_EQ(data.notChecked.front().reason, "a TIC entry without a name");
}
