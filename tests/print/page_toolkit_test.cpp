/*
 * Tests the drawing helpers of Page against what a RecordingCanvas recorded: the grid from inches
 * to pixels, texts and rules, labelled fields, wrapping and the sample number box. Toolkit gives a
 * test a canvas, a grid and a page that is already set up. The recording canvas has a fixed width
 * for each character at a given size, so expected positions can be worked out by hand. The last
 * test covers the canvas's own counting of pages and documents.
 */
#include "print/page_toolkit.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "print/recording_canvas.h"

namespace kvr {
namespace {

// The recording canvas at its defaults: 600 px a grid inch both ways,
// 41 px a character and a 91 px cell at 10 pt.
struct Toolkit {
    // The page is built from the canvas and the grid, so both have to be declared before it:
    // members are constructed in the order of their declaration.
    RecordingCanvas canvas;
    PageGrid grid;
    Page page{canvas, grid};
    Toolkit() { page.setupPage(); }
};

double inchesX(int px) {
    return px / 600.0;
}
double inchesY(int px) {
    return px / 600.0;
}

struct GridCase {
    const char* name;
    int width, height;
    int perInchX, perInchY;
    double x, y;
    QPoint pixel;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class PageGridTest : public ::testing::TestWithParam<GridCase> {};

// Truncation happens twice: 4800 / 8.5 = 564.7 gives 564 px an inch, and 6350 / 11 = 577.3 gives
// 577. Then 2.5 in down is 1442.5, which lands on 1442.
TEST_P(PageGridTest, TruncatesTheGridAndThePoint) {
    const GridCase& c = GetParam();
    RecordingCanvas canvas(c.width, c.height);
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    EXPECT_EQ(grid.pixelsPerInchX, c.perInchX);
    EXPECT_EQ(grid.pixelsPerInchY, c.perInchY);
    EXPECT_EQ(page.toPixel(c.x, c.y), c.pixel);
}

// A rounding error must not cost a pixel, as with 1.425 x 600 = 855. Negative points are cut
// toward zero and not downward: -0.5 x 577 = -288.5 gives -288.
INSTANTIATE_TEST_SUITE_P(
    Printers, PageGridTest,
    ::testing::Values(GridCase{"Truncated", 4800, 6350, 564, 577, 1.0, 2.5, {564, 1442}},
                      GridCase{
                          "ExactOnPaper", 5100, 6600, 600, 600, 0.9, 1.425, {540, 855}},  // not 854
                      GridCase{"PdfLetter", 10200, 13200, 1200, 1200, 7.025, 0.333, {8430, 399}},
                      GridCase{"TowardZero", 4800, 6350, 564, 577, -0.5, -0.5, {-282, -288}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageTest, SetupRestoresPenAndFont) {
    Toolkit t;
    // Every setting is moved off its default first, so the checks below can only pass if setupPage
    // puts it back.
    t.canvas.setPenWidth(12);
    t.canvas.setFontName("Courier");
    t.canvas.setFontSize(8);
    t.canvas.setFontBold(true);
    t.page.setupPage();
    EXPECT_EQ(t.canvas.penWidth(), 6);
    EXPECT_EQ(t.canvas.fontName(), "Times");
    EXPECT_EQ(t.canvas.fontSize(), 10);
    EXPECT_FALSE(t.canvas.fontBold());
    // 10 pt at 600 px an inch is 10 x 600 / 72 = 83.3, cut to 83. The height is negative, as in
    // Windows fonts, where that stands for the em without the leading.
    EXPECT_EQ(t.canvas.fontHeight(), -83);
}

TEST(PageTest, TextAndLinesLandOnTheGrid) {
    Toolkit t;
    t.page.drawText("CAS NO.", 0.5, 2.0);
    // Drawing a text moves the pen to its end: 300 + 287 = 587 px.
    EXPECT_EQ(t.canvas.penPosition(), QPoint(300 + 7 * 41, 1200));
    EXPECT_DOUBLE_EQ(t.page.penX(), 0.5 + 7 * 41 / 600.0);
    t.page.drawTextRight("12", 4.0, 2.0);
    // A right-aligned text ends at the given point, so it starts two characters, 82 px, before
    // 2400.
    EXPECT_EQ(t.canvas.penPosition().x(), 2400);
    t.canvas.setPenWidth(12);
    t.page.drawLine(0.5, 3.0, 8.0, 3.0);
    // Starts where drawLine left the pen, at (4800, 1800), and keeps the 12 px pen.
    t.page.lineToPoint(8.0, 4.0);

    ASSERT_EQ(t.canvas.texts().size(), 2u);
    EXPECT_EQ(t.canvas.texts()[0].at, QPoint(300, 1200));
    EXPECT_EQ(t.canvas.texts()[1].at, QPoint(2400 - 82, 1200));
    ASSERT_EQ(t.canvas.lines().size(), 2u);
    EXPECT_EQ(t.canvas.lines()[0].from, QPoint(300, 1800));
    EXPECT_EQ(t.canvas.lines()[0].to, QPoint(4800, 1800));
    EXPECT_EQ(t.canvas.lines()[1].from, QPoint(4800, 1800));
    EXPECT_EQ(t.canvas.lines()[1].penWidth, 12);
    EXPECT_DOUBLE_EQ(t.page.charHeight(), 91 / 600.0);
}

struct NamedText {
    const char* name;
    QString text;
};

void PrintTo(const NamedText& c, std::ostream* os) {
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<NamedText>& info) {
    return info.param.name;
}

class LabelledFieldTest : public ::testing::TestWithParam<NamedText> {};

// For "Lab Name:" the label ends at 540 + 369 = 909 px. The underline starts 0.1 in further, at
// 969, and is 2.3 in or 1380 px long, so it ends at 2349.
TEST_P(LabelledFieldTest, LabelStandsOnTheLineAndValueIsCentred) {
    const QString value = GetParam().text;
    Toolkit t;
    t.page.drawLabelledField("Lab Name:", value, 0.9, 1.425, 2.3);

    const RecordingCanvas::Text* label = t.canvas.findText("Lab Name:");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->at, QPoint(540, 855 - 83));  // one em above the line

    ASSERT_EQ(t.canvas.lines().size(), 1u);
    const RecordingCanvas::Line& line = t.canvas.lines()[0];
    const int labelEnd = 540 + 9 * 41;
    // One pixel of tolerance, as the points are cut to whole pixels.
    EXPECT_NEAR(inchesX(line.from.x()), inchesX(labelEnd) + 0.1, 1 / 600.0);
    EXPECT_NEAR(inchesX(line.to.x() - line.from.x()), 2.3, 1 / 600.0);
    EXPECT_EQ(line.from.y(), 855);
    EXPECT_EQ(line.to.y(), 855);

    if (value.isEmpty()) {
        // With no value the label and its line are still drawn, but no empty text is recorded.
        EXPECT_EQ(t.canvas.texts().size(), 1u);
        return;
    }
    const RecordingCanvas::Text* drawn = t.canvas.findText(value);
    ASSERT_NE(drawn, nullptr);
    // Holds for a value wider than the line too: 68 characters are 2788 px over a line of 1380, so
    // the value sticks out equally on both sides.
    const double middle = inchesX(drawn->at.x() + t.canvas.textWidth(value) / 2);
    EXPECT_NEAR(middle, inchesX(line.from.x() + line.to.x()) / 2, 1.5 / 600.0);
    // The value stands 0.05 in, or 30 px, higher than the label.
    EXPECT_NEAR(inchesY(drawn->at.y()), inchesY(label->at.y()) - 0.05, 1 / 600.0);
}

INSTANTIATE_TEST_SUITE_P(Values, LabelledFieldTest,
                         ::testing::Values(NamedText{"Short", "ACME"},
                                           NamedText{"TwiceTheUnderline",
                                                     QString(68, u'W')},  // 4.65 in
                                           NamedText{"Empty", QString()}),
                         caseName);

struct WrapCase {
    const char* name;
    QString text;
    double width;
    QStringList lines;
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAfterHyphens) {
    const WrapCase& c = GetParam();
    Toolkit t;
    // wrapText adds to the list it is given, so the line already there has to stay in front.
    QStringList lines{"earlier"};
    t.page.wrapText(c.text, lines, c.width);
    EXPECT_EQ(lines, QStringList{"earlier"} + c.lines);
}

// 65 characters. The first 34, up to "1,1,2-", take 1394 px of the 1560 in 2.6 in; with
// "trichloro-" they would take 1804, so the line breaks there.
const QString kLongName = "1,2-Dibromo-3-chloropropane-1,1,2-trichloro-1,2,2-trifluoroethane";
const QString kLongPiece(50, u'x');

// A line has to be narrower than the width, not just as wide: ten characters of 41 px in exactly
// 410 px still break. A piece with no hyphen is cut after a blank if it has one, and otherwise at
// the last character that fits, as 38 x 41 = 1558 is under 1560 and 39 x 41 = 1599 is over.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(
        WrapCase{"Fits", "Benzene", 2.6, {"Benzene"}},
        WrapCase{"Hyphenated",
                 kLongName,
                 2.6,
                 {"1,2-Dibromo-3-chloropropane-1,1,2-", "trichloro-1,2,2-trifluoroethane"}},
        WrapCase{"AsWideAsWidthBreaks", "abcd-efghi", 410 / 600.0, {"abcd-", "efghi"}},
        // 2.6 in holds 38 characters of 41 px.
        WrapCase{"UnbreakableAlone", kLongPiece, 2.6, {QString(38, u'x'), QString(12, u'x')}},
        WrapCase{"UnbreakableInside",
                 "ab-" + kLongPiece + "-cd",
                 2.6,
                 {"ab-", QString(38, u'x'), QString(12, u'x') + "-cd"}},
        WrapCase{
            "TrailingHyphen", kLongPiece + "-", 2.6, {QString(38, u'x'), QString(12, u'x') + "-"}},
        WrapCase{"WideWordsCutAfterABlank",
                 "Polychlorinated dibenzo para dioxin equivalents",
                 2.6,
                 {"Polychlorinated dibenzo para dioxin ", "equivalents"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WrapTextTest, LinesAreNarrowerAndSpellTheName) {
    Toolkit t;
    // As long as a report line lets a name be: hyphens, blanks and a word wider than any column.
    QString longest = QString(60, u'W') + "-";
    while (longest.size() < 1000) longest += kLongName + " equivalent ";
    for (const QString& name : {kLongName, longest}) {
        for (double width : {1.7, 2.6, 3.3}) {
            QStringList lines;
            t.page.wrapText(name, lines, width);
            // Even the shorter name is 65 x 41 = 2665 px, about 4.4 in, and so wider than the
            // widest column here.
            EXPECT_GE(lines.size(), 2) << width;
            // Joined with nothing between them, the lines have to give back each character,
            // including the blank or hyphen at a break.
            EXPECT_EQ(lines.join(QString()), name) << width;
            for (const QString& line : lines)
                EXPECT_LT(t.page.textWidth(line), width) << line.toStdString();
        }
    }
}

// A name of hundreds of thousands of hyphens wraps in time proportional to its length.
TEST(WrapTextTest, AVeryLongNameWrapsInLinearTime) {
    Toolkit t;
    // Every character is a place to break. Measuring the rest of the name anew for each of the
    // more than 5,000 lines would make the time grow with the square of the length.
    const QString name(200000, u'-');
    QElapsedTimer clock;
    clock.start();
    QStringList lines;
    t.page.wrapText(name, lines, 2.6);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_EQ(lines.join(QString()), name);
    EXPECT_LT(t.page.textWidth(lines.front()), 2.6);
}

class SampleNumberBoxTest : public ::testing::TestWithParam<NamedText> {};

TEST_P(SampleNumberBoxTest, SameBoxWhateverTheNumber) {
    const QString number = GetParam().text;
    Toolkit t;
    t.page.drawSampleNumberBox(number);

    // The box runs from (6.2, 0.85) to (7.85, 1.2) in and is drawn clockwise from its top left
    // corner. Its middle is (4215, 615) px.
    const std::vector<std::pair<QPoint, QPoint>> box{{{3720, 510}, {4710, 510}},
                                                     {{4710, 510}, {4710, 720}},
                                                     {{4710, 720}, {3720, 720}},
                                                     {{3720, 720}, {3720, 510}}};
    ASSERT_EQ(t.canvas.lines().size(), box.size());
    for (size_t i = 0; i < box.size(); ++i) {
        EXPECT_EQ(t.canvas.lines()[i].from, box[i].first) << i;
        EXPECT_EQ(t.canvas.lines()[i].to, box[i].second) << i;
    }

    const RecordingCanvas::Text* caption = t.canvas.findText("ZRT SAMPLE NO.");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->at, QPoint(3930, 390));
    EXPECT_EQ(caption->fontSize, 10);

    if (number.isEmpty()) {
        EXPECT_EQ(t.canvas.texts().size(), 1u);
    } else {
        const RecordingCanvas::Text* drawn = t.canvas.findText(number);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->fontSize, 14);
        EXPECT_TRUE(drawn->bold);
        // At 14 pt a character is 58 px wide and the cell 128 px high. "VBLK01" is 348 px wide, so
        // it starts near 4215 - 174 = 4041.
        EXPECT_NEAR(drawn->at.x() + number.size() * 58 / 2.0, 4215, 1.0);
        EXPECT_NEAR(drawn->at.y() + 128 / 2.0, 615, 1.0);
    }
    // The large bold font is for the number alone: whatever is drawn next finds the page's own
    // font again.
    EXPECT_EQ(t.canvas.fontSize(), 10);
    EXPECT_FALSE(t.canvas.fontBold());
}

INSTANTIATE_TEST_SUITE_P(Numbers, SampleNumberBoxTest,
                         ::testing::Values(NamedText{"Blank", "VBLK01"},
                                           NamedText{"Long", "ABC1234567"},
                                           NamedText{"Empty", QString()}),
                         caseName);

TEST(RecordingCanvasTest, CountsPagesOfEachDocument) {
    RecordingCanvas canvas;
    EXPECT_EQ(canvas.pageNumber(), 0);
    canvas.setOrientation(Orientation::Landscape);
    EXPECT_EQ(canvas.pageWidth(), 6600);
    canvas.beginDocument();
    canvas.textOut(0, 0, "one");
    canvas.newPage();
    canvas.newPage();
    canvas.textOut(0, 0, "three");
    canvas.endDocument();
    // Page 2 counts although nothing was drawn on it, and the count can still be read after the
    // document has ended.
    EXPECT_EQ(canvas.pageCount(), 3);
    EXPECT_EQ(canvas.findText("three")->page, 3);
    canvas.beginDocument();
    // Page numbers start again with each document, while the numbers of documents begun and ended
    // go on counting.
    EXPECT_EQ(canvas.pageNumber(), 1);
    EXPECT_EQ(canvas.documentsBegun(), 2);
    EXPECT_EQ(canvas.documentsEnded(), 1);
}

}  // namespace
}  // namespace kvr
