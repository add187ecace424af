/*
 * Draws small pages on a RecordingCanvas and compares the number of faults LayoutFaults finds with
 * the number each case expects. The cases come mostly in near pairs, one that collides and one
 * that just does not, so a change to the ink or rule rectangles shows up here. A last test checks
 * the wording of a fault. Pixel positions follow from 600 px an inch, and the default pen is 6 px
 * wide.
 */
#include "print/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "print/page_toolkit.h"

namespace kvr {
namespace {

struct LayoutCase {
    const char* name;
    std::function<void(Page&)> draw;
    int faults;
    Orientation orientation = Orientation::Portrait;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LayoutCase.
// It prints the case's name instead of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutCheckTest : public ::testing::TestWithParam<LayoutCase> {};

// One page of the recording canvas at 10 pt: 41 px (0.068 in) a character, a 91 px cell.
TEST_P(LayoutCheckTest, FindsWhatCollides) {
    const LayoutCase& c = GetParam();
    RecordingCanvas canvas;
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    // The canvas is turned before the document begins, so that its first page already has the
    // case's orientation.
    canvas.setOrientation(c.orientation);
    canvas.beginDocument();
    c.draw(page);
    canvas.endDocument();
    const QStringList faults = LayoutFaults(canvas);
    EXPECT_EQ(faults.size(), c.faults) << faults.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, LayoutCheckTest,
    ::testing::Values(
        LayoutCase{"RowsBetweenRules",
                   [](Page& p) {
                       p.drawLine(0.9, 4.0, 7.8, 4.0);
                       p.drawText("Benzene", 1.0, 4.025);
                       p.drawText("Toluene", 1.0, 4.2);
                       p.drawLine(0.9, 4.375, 7.8, 4.375);
                       p.drawLine(2.2, 4.0, 2.2, 4.375);
                   },
                   0},
        LayoutCase{"StackedTitleLines",
                   [](Page& p) {
                       p.drawText("PERFORMANCE CHECK", 3.0, 1.0);
                       // 90 px below the line above, while a cell is 91 px high. The cells overlap
                       // by a pixel but the ink does not: it ends at 675 above and starts at 702
                       // here.
                       p.drawText("BROMOFLUOROBENZENE (BFB)", 3.0, 1.15);
                   },
                   0},
        LayoutCase{"TextsOverlap",
                   [](Page& p) {
                       p.drawText("1,1,2-Trichloroethane", 1.0, 4.0);
                       p.drawText("76-13-1", 2.0, 4.05);
                   },
                   1},
        LayoutCase{"TrailingBlanksDoNotCount",
                   [](Page& p) {
                       // The ink ends after six characters, at 600 + 246 = 846 px, short of the
                       // 900 where "ug/L" starts. With its blanks the text would reach 1092.
                       p.drawText("Units:      ", 1.0, 4.0);
                       p.drawText("ug/L", 1.5, 4.0);
                   },
                   0},
        LayoutCase{"BlanksHideWhatIsBeneath",
                   [](Page& p) {
                       p.drawText("(mL)", 3.95, 3.55);
                       // Blanks at the end of a text are dropped, but a text of nothing but blanks
                       // keeps its cell and counts as an overlap.
                       p.drawText("        ", 3.95, 3.55);
                   },
                   1},
        LayoutCase{"ColumnRuleThroughAName",
                   [](Page& p) {
                       p.drawText("1,1,2,2-Tetrachloroethane", 1.0, 4.0);
                       // The name's 25 characters run from 600 to 1625 px, and the rule stands at
                       // 1320.
                       p.drawLine(2.2, 3.9, 2.2, 4.4);
                   },
                   1},
        LayoutCase{"RowRuleThroughAName",
                   [](Page& p) {
                       p.drawText("Benzene", 1.0, 4.0);
                       p.drawLine(0.9, 4.1, 7.8, 4.1);
                   },
                   1},
        LayoutCase{"RuleUnderTheBaseline",
                   [](Page& p) {
                       p.drawText("*", 7.05, 5.469);
                       // The star's ink ends at 3281 + 75 = 3356 px and the rule starts at 3361.
                       // The full cell, down to 3372, would touch it.
                       p.drawLine(1.25, 5.608, 7.25, 5.608);
                   },
                   0},
        LayoutCase{"WrittenOnItsLine",
                   [](Page& p) {
                       p.drawText("Polymer", 1.0, 5.469);
                       // The "y" carries the ink down to 3372, past the rule's top at 3361. For a
                       // level rule the descent is left out, so there is no fault.
                       p.drawLine(0.9, 5.608, 7.25, 5.608);
                   },
                   0},
        LayoutCase{"ColumnRuleThroughADescender",
                   [](Page& p) {
                       p.drawText("y", 1.0, 5.469);
                       // The rule starts at 3357 px, just below the baseline at 3356, so only the
                       // descender is hit. That is enough, because the rule is upright.
                       p.drawLine(1.02, 5.6, 1.02, 5.8);
                   },
                   1},
        LayoutCase{"OverlineAboveTheLetters",
                   [](Page& p) {
                       p.drawText("RF", 6.5, 3.52);
                       // The rule covers 2115 to 2122 px, inside the cell that starts at 2112 but
                       // above the ink, which starts at 2124.
                       p.drawLine(6.5, 3.53, 6.675, 3.53);
                   },
                   0},
        LayoutCase{"PastTheRightEdge",
                   [](Page& p) { p.drawText("a comment line that runs on", 7.0, 9.0); }, 1},
        LayoutCase{"NearTheBottomEdge", [](Page& p) { p.drawText("Page 1 of 1", 0.9, 10.75); }, 1},
        LayoutCase{"LandscapeFooterInside",
                   [](Page& p) { p.drawText("modification of QRT07.3 (5/2005)", 8.0, 8.15); }, 0,
                   Orientation::Landscape},
        LayoutCase{"LandscapeBelowThePaper", [](Page& p) { p.drawText("Page 1 of 1", 0.9, 10.45); },
                   1, Orientation::Landscape},
        LayoutCase{"LevelLabelOverTheUnderscores",
                   [](Page& p) {
                       p.drawText("RF____", 3.425, 3.52);
                       // The second "RF" balances the first, so half of this width is the middle
                       // of the underscores: 2055 + 164 = 2219 px, between 2137 and 2301.
                       const double middle = 3.425 + p.textWidth("RF____RF") / 2;
                       p.drawText("20", middle - p.textWidth("20") / 2, 3.49);
                   },
                   0},
        LayoutCase{"LevelLabelOverTheLetters",
                   [](Page& p) {
                       p.drawText("RF____", 3.425, 3.52);
                       // The label covers the letters, from 2055 to 2137 px, and the underscores
                       // start only at 2137.
                       p.drawText("20", 3.425, 3.49);
                   },
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

// Faults name the page and the texts, in inches.
TEST(LayoutCheckTest, SaysWhereTheFaultIs) {
    RecordingCanvas canvas;
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    canvas.beginDocument();
    // The fault has to be on page 2, to show that the page is counted and not just given as the
    // first.
    canvas.newPage();
    page.drawText("Benzene", 1.0, 4.0);
    page.drawLine(1.2, 3.9, 1.2, 4.4);
    EXPECT_EQ(LayoutFaults(canvas),
              QStringList{"document 1 page 2: \"Benzene\" at (1.000, 4.000) is crossed by the rule "
                          "(1.200, 3.900)-(1.200, 4.400)"});
}

}  // namespace
}  // namespace kvr
