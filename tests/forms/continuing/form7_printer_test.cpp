/*
 * Checks Form VII in two stages: MakeForm7Rows joins calibration records, check report lines and
 * criteria into rows, and PrintForm7 draws such rows on pages. The row tests compare texts, flags
 * and the list of values that could not be checked. The printing tests go through Printed, which
 * runs both stages in its constructor and leaves the result on a recording canvas. Positions are
 * computed from inches on the form, at 600 pixels an inch.
 */
#include "forms/continuing/form7_printer.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

// The recording canvas is 600 px a grid inch both ways.
constexpr int kPx = 600;

// Uses the slots that the check report's reader fills: level 0 takes the mean RF and the amount,
// level 1 the check RF and the %D. The values stay texts, so a test can pass "n/a" or an empty
// field.
CalibrationRecord checkRecord(const QString& name, const QString& meanRF = "1234.6",
                              const QString& checkRF = "1301.2", const QString& percentD = "5.4",
                              const QString& amount = "50.000") {
    CalibrationRecord record;
    record.name = name;
    record.kind = 'A';
    record.levelRF[0] = meanRF;
    record.levelAmount[0] = amount;
    record.levelRF[1] = checkRF;
    record.levelAmount[1] = percentD;
    return record;
}

std::vector<CalibrationRecord> numbered(int count, const QString& stem = "compound ") {
    std::vector<CalibrationRecord> records;
    for (int i = 1; i <= count; ++i) records.push_back(checkRecord(stem + QString::number(i)));
    return records;
}

// The check report's lines of these records, in their order.
std::vector<CheckCompoundLine> linesOf(const std::vector<CalibrationRecord>& records) {
    std::vector<CheckCompoundLine> lines;
    for (const CalibrationRecord& record : records) {
        CheckCompoundLine line;
        line.lineNumber = int(lines.size()) + 10;
        line.record = record;
        // The kind is blanked, so a row's kind can come only from the calibration record of the
        // same name.
        line.record.kind = ' ';
        lines.push_back(line);
    }
    return lines;
}

// These names appear in the texts of DescribeNotChecked: the calibration, the check report and the
// criteria file, in that order.
const Form7Sources kFiles{"ical.cal", "ccv.check", "rf.txt"};

// The same records serve as calibration and as check report, so each row finds its check line and
// only the criteria can be lacking.
Form7Rows rowsOf(const std::vector<CalibrationRecord>& records,
                 const std::vector<RfCriterion>& criteria) {
    return MakeForm7Rows(records, linesOf(records), criteria, kFiles);
}

// The order of the members matters: page is constructed from canvas and grid, which must therefore
// be declared before it.
struct Printed {
    RecordingCanvas canvas;
    ScriptedUi ui;
    PageGrid grid;
    Page page{canvas, grid};
    bool ok = false;

    explicit Printed(const std::vector<CalibrationRecord>& records,
                     const std::vector<RfCriterion>& criteria = {}) {
        page.setupPage();
        SampleRecord header;
        header.field(labName) = "Lakeside";
        header.field(instrumentId) = "MSD5";
        ChkCalEntries entries;
        entries.MaskEdit1 = "04/15/2009 08:05";
        entries.LabFileEdit = "vc0415a.d";
        // Set to a text that must not appear, so a test can tell the dialog's instrument from the
        // header's "MSD5".
        entries.InstrEdit = "not printed";
        ok = PrintForm7(page, rowsOf(records, criteria), header, entries, ui);
    }

    // Texts drawn in the compound column of a page.
    int compoundRows(int onPage) const {
        // Counts lines of text at 1 inch from the left and below 3.7 inches (y over 2220), not
        // compounds: a name wrapped in two counts as two.
        int rows = 0;
        for (const auto& text : canvas.textsOnPage(onPage))
            if (text.at.x() == kPx && text.at.y() > 3.7 * kPx) ++rows;
        return rows;
    }
    // Full-width rules below the heading.
    int rowRules(int onPage) const {
        // Only horizontal lines from 0.9 to 7.6 inches count, so shorter rules and the column
        // lines are left out.
        int rules = 0;
        for (const auto& line : canvas.lines())
            if (line.page == onPage && line.from.y() == line.to.y() &&
                line.from.x() == int(0.9 * kPx) && line.to.x() == int(7.6 * kPx) &&
                line.from.y() > 3.7 * kPx)
                ++rules;
        return rules;
    }
    bool hasText(const QString& text, int onPage) const {
        for (const auto& t : canvas.textsOnPage(onPage))
            if (t.text == text) return true;
        return false;
    }
};

}  // namespace

TEST(Form7Rows, RoundTheResponseFactorsKeepPercentDAndTakeCriteriaByName) {
    // Halves go up and not to the even digit: 1234.5 gives 1235 and 2.5 gives 3, while 1234.49
    // gives 1234. The %D keeps its text, including the last zero of "-12.30".
    const std::vector<CalibrationRecord> records = {
        checkRecord("benzene", "1234.5", "1234.49", "-12.30"),
        checkRecord("toluene", "2.5", "0.6", "5.4"),
        checkRecord("styrene", "", "n/a", "9"),  // a short line: kept as read
    };
    // Only benzene has a criterion; the other two rows must say so through hasCriterion and leave
    // both limits empty.
    const std::vector<RfCriterion> criteria = {{"benzene", "0.500", "20"}};
    const Form7Rows rows = rowsOf(records, criteria);
    ASSERT_EQ(rows.rows.size(), 3u);
    struct Expected {
        QString meanRF, checkRF, percentD, minRF, maxPercentD;
        bool criterion;
    } expected[] = {{"1235", "1234", "-12.30", "0.500", "20", true},
                    {"3", "1", "5.4", "", "", false},
                    {"", "n/a", "9", "", "", false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Form7Row& row = rows.rows[i];
        EXPECT_EQ(row.meanRF, expected[i].meanRF);
        EXPECT_EQ(row.checkRF, expected[i].checkRF);
        EXPECT_EQ(row.percentD, expected[i].percentD);
        EXPECT_EQ(row.hasCriterion, expected[i].criterion);
        EXPECT_EQ(row.minRF, expected[i].minRF);
        EXPECT_EQ(row.maxPercentD, expected[i].maxPercentD);
    }
}

TEST(Form7Printer, PlacesTheRoundedRFsByTheirUnroundedWidth) {
    Printed printed({checkRecord("benzene", "1234.6", "98.49", "-5.40")},
                    {{"benzene", "0.500", "20.0"}});
    ASSERT_TRUE(printed.ok);
    // The first row's text starts 0.025 inch below the 3.7 inch line: 3.725 * 600 = 2235.
    const int top = int((3.7 + 0.025) * kPx);
    // A character is 41 pixels wide here. The mean RF prints as "1235" but starts where the six
    // characters of "1234.6" would, at 2940 - 246 = 2694; aligned by its own four it would start
    // at 2776. The %D and the limits are shifted by the width of the text they print.
    struct Cell {
        QString text;
        int left;
    } cells[] = {
        {"1235", int((4.9 - 6 * 41.0 / kPx) * kPx)},   // "1234.6" is 6 characters
        {"98", int((5.6 - 5 * 41.0 / kPx) * kPx)},     // "98.49"
        {"-5.40", int((6.8 - 5 * 41.0 / kPx) * kPx)},  // right-aligned on 6.8
        {"0.500", int((6.1 - 5 * 41.0 / kPx) * kPx)},
        {"20.0", int((7.5 - 4 * 41.0 / kPx) * kPx)},
        {"benzene", kPx},
    };
    for (const Cell& cell : cells) {
        const auto* text = printed.canvas.findText(cell.text);
        ASSERT_NE(text, nullptr) << cell.text.toStdString();
        // One pixel of tolerance, since both sides cut fractions of a pixel to whole numbers.
        EXPECT_NEAR(text->at.x(), cell.left, 1) << cell.text.toStdString();
        EXPECT_EQ(text->at.y(), top) << cell.text.toStdString();
    }
}

TEST(Form7Printer, HeadingCarriesTheStandardAmountOverTheCheckRF) {
    // Five records have the amount 50.000 and one 500.00. The commonest amount becomes the label,
    // without its decimals: "50".
    std::vector<CalibrationRecord> records = numbered(5);
    records.push_back(checkRecord("ketone", "1", "1", "1", "500.00"));
    Printed printed(records);
    ASSERT_TRUE(printed.ok);
    const auto* heading = printed.canvas.findText("RF____");
    const auto* label = printed.canvas.findText("50");
    ASSERT_NE(heading, nullptr);
    ASSERT_NE(label, nullptr);
    // Centred on the end of "RF__", just above the heading's baseline row.
    const int centre = heading->at.x() + 4 * 41;
    // "50" is two characters of 41 pixels, so its middle lies 41 pixels right of its start.
    EXPECT_NEAR(label->at.x() + 41, centre, 1);
    EXPECT_EQ(label->at.y(), int(3.415 * kPx));
    EXPECT_TRUE(printed.hasText("7A - FORM VII VOA-1", 1));
    EXPECT_TRUE(printed.hasText("VOLATILE CONTINUING CALIBRATION DATA", 1));
    // The instrument printed is the header sample's, not the dialog's.
    EXPECT_TRUE(printed.hasText("MSD5", 1));
    EXPECT_FALSE(printed.hasText("not printed", 1));
    // The one entry "04/15/2009 08:05" is printed as two separate texts, the date and the time.
    EXPECT_TRUE(printed.hasText("04/15/2009", 1));
    EXPECT_TRUE(printed.hasText("08:05", 1));
}

TEST(Form7Printer, PagesFollowTheRowsThatFit) {
    // 46 characters with hyphens: two lines in the 2.5 inch compound column.
    const QString wrapped = "1,2-dibromo-3-chloropropane-technical-grade-x";
    // rowsPerPage gives both the number of pages and the rows on each. With no compounds one page
    // is still printed. For the wrapped names the 16th row ends at 3.7 + 16 * 0.378 = 9.748
    // inches, and a 17th would end at 10.126.
    struct Case {
        const char* what;
        std::vector<CalibrationRecord> records;
        std::vector<int> rowsPerPage;
    } cases[] = {
        {"none", {}, {0}},
        {"27 compounds", numbered(27), {27}},
        {"28 compounds", numbered(28), {27, 1}},
        {"55 compounds", numbered(55), {27, 27, 1}},
        // Two-line rows of 0.378 inch: 16 end above 9.9 inches, a 17th would
        // reach below the foot, towards the page line.
        {"27 wrapped names", numbered(27, wrapped), {16, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Printed printed(c.records);
        ASSERT_TRUE(printed.ok);
        const int total = int(c.rowsPerPage.size());
        // Must stop the case on a mismatch, because the loop below looks at each expected page.
        ASSERT_EQ(printed.canvas.pageCount(), total);
        for (int p = 1; p <= total; ++p) {
            SCOPED_TRACE(p);
            const int rows = c.rowsPerPage[size_t(p - 1)];
            // The comparison goes through std::string because what is a char pointer, and ==
            // between two of those would compare addresses.
            const int lines = c.what == std::string("27 wrapped names") ? 2 : 1;
            EXPECT_EQ(printed.compoundRows(p), rows * lines);
            EXPECT_TRUE(printed.hasText(QString("Page %1 of %2").arg(p).arg(total), p));
            // Character 64 + p is the page's letter: page 1 has "7A - FORM VII VOA-1", page 2 "7B
            // - FORM VII VOA-2".
            EXPECT_TRUE(printed.hasText(
                "7" + QString(QChar(64 + p)) + " - FORM VII VOA-" + QString::number(p), p));
            // Plain rows are filled up to 27 ruled rows; a page of tall rows stops at its foot.
            if (lines == 1) {
                // The ruled rows do not depend on the compounds: the page without any and the last
                // page with a single one have 27 as well.
                EXPECT_EQ(printed.rowRules(p), 27);
            }
        }
        // However many pages there are, they belong to one printed document.
        EXPECT_EQ(printed.canvas.documentsEnded(), 1);
    }
}

// The check records took their kinds and their count from the calibration
// by position: a short check report lost compounds silently, one in another
// order paired the wrong kinds.
TEST(Form7Rows, CheckValuesAndKindsAreMatchedToTheCalibrationByName) {
    std::vector<CalibrationRecord> calibration = {checkRecord("s"), checkRecord("a1"),
                                                  checkRecord("a2"), checkRecord("a3"),
                                                  checkRecord("gone")};
    // The only surrogate. linesOf blanks the kinds of the check lines, so the 'S' can be known
    // only from here.
    calibration[0].kind = 'S';
    // In another order than the calibration, with "A1" in capitals and "a3 " with a blank at its
    // end: both must still match. "gone" is lacking, and "extra" is unknown to the calibration.
    std::vector<CalibrationRecord> check = {
        checkRecord("A1", "10", "11", "1", "5.000"), checkRecord("a2", "20", "21", "2", "5.000"),
        checkRecord("a3 ", "30", "31", "3", "5.000"), checkRecord("s", "40", "41", "4", "50.000"),
        checkRecord("extra", "50", "51", "5", "5.000")};
    const Form7Rows rows = MakeForm7Rows(calibration, linesOf(check), {}, kFiles);
    QStringList printed;
    for (const Form7Row& row : rows.rows)
        printed << row.name + " " + row.meanRF + " " + row.checkRF;
    // Rows keep the calibration's order, and check lines without a partner follow at the end. The
    // RFs are those of the check report, so "gone" has a row with both of them empty instead of
    // its calibration values.
    EXPECT_EQ(printed, (QStringList{"s 40 41", "a1 10 11", "a2 20 21", "a3 30 31", "gone  ",
                                    "extra 50 51"}));
    // The surrogate's 50 does not vote for the standard's amount.
    EXPECT_EQ(rows.levelLabel, "5");
    QStringList gaps;
    // valueMissing picks out the gaps where a value is lacking. A compound that merely has no
    // criterion is a gap too, but without this mark.
    for (const NotChecked& gap : rows.notChecked)
        if (gap.valueMissing) gaps << DescribeNotChecked(gap);
    EXPECT_EQ(gaps, (QStringList{"gone: not in ccv.check", "extra: not in ical.cal"}));
}

// 1,2-dichlorobenzene-d4 is a monitoring compound and an internal standard:
// the internal standard's own line (no response factor) is no compound.
TEST(Form7Rows, InternalStandardLinesAreNoCompoundsAndTwiceIsNamed) {
    const std::vector<CalibrationRecord> calibration = {checkRecord("1,2-dichlorobenzene-d4"),
                                                        checkRecord("benzene")};
    // Five lines for two compounds: two internal standards' own lines, the monitoring compound's
    // line, and benzene twice in different capitals.
    std::vector<CheckCompoundLine> check =
        linesOf({checkRecord("chlorobenzene-d5", "", "", "", "50.000"),
                 checkRecord("1,2-dichlorobenzene-d4", "", "", "", "50.000"),
                 checkRecord("1,2-dichlorobenzene-d4", "1350.4", "1142.9", "-15.4"),
                 checkRecord("benzene", "1", "1", "1"), checkRecord("Benzene", "2", "2", "2")});
    // linesOf leaves the mark at its default, so it is set by hand here as the report's reader
    // would set it.
    check[0].internalStandard = check[1].internalStandard = true;
    const Form7Rows rows = MakeForm7Rows(calibration, check, {}, kFiles);
    // chlorobenzene-d5 is not in the calibration, yet adds no row at the end as "extra" does
    // above, because its line is marked as an internal standard's.
    ASSERT_EQ(rows.rows.size(), 2u);
    EXPECT_EQ(rows.rows[0].checkRF, "1143");
    // Of two lines for one compound neither is chosen: the value stays empty and the compound is
    // listed as a gap.
    EXPECT_EQ(rows.rows[1].checkRF, "");
    ASSERT_FALSE(rows.notChecked.empty());
    EXPECT_EQ(DescribeNotChecked(rows.notChecked[0]), "benzene: listed 2 times in ccv.check");
}

TEST(Form7Rows, TheQcSummaryChecksTheCheckRFAndPercentDAgainstTheCriteria) {
    const std::vector<CalibrationRecord> records = {
        checkRecord("low rf", "1", "99.6", "5"),  // below 100 as read, 100 as printed
        checkRecord("at limits", "1", "100", "-25.0"), checkRecord("high %d", "1", "500", "-25.1"),
        checkRecord("no number", "1", "n/a", "x"), checkRecord("no criterion", "1", "1", "99")};
    // The limits count as met. 100 against a minimum of 100 passes, and the %D is compared without
    // its sign: -25.0 is within 25.0, while -25.1 is not.
    const std::vector<RfCriterion> criteria = {{"low rf", "100", "25.0"},
                                               {"at limits", "100", "25.0"},
                                               {"high %d", "100", "25.0"},
                                               {"no number", "100", "25.0"}};
    const Form7Rows rows = rowsOf(records, criteria);
    QStringList flags;
    for (const Form7Row& row : rows.rows) flags << row.checkRFFlag + "|" + row.percentDFlag;
    // Each text is the RF flag, a bar and the %D flag. "low rf" is flagged though it prints as
    // 100, because 99.6 is compared before rounding. Values that are not numbers get no flag and
    // are listed as gaps instead.
    EXPECT_EQ(flags, (QStringList{"*|", "|", "|*", "|", "|"}));
    QStringList gaps;
    for (const NotChecked& gap : rows.notChecked)
        gaps << DescribeNotChecked(gap) + (gap.valueMissing ? " (missing)" : "");
    EXPECT_EQ(gaps, (QStringList{"no number: the check RF 'n/a' is not a number (missing)",
                                 "no number: the %D 'x' is not a number (missing)",
                                 "no criterion: not in rf.txt"}));
    // The printed form marks none of them.
    Printed printed(records, criteria);
    ASSERT_TRUE(printed.ok);
    EXPECT_FALSE(printed.hasText("*", 1));
}
