/*
 * Prints Form 5 on a recording canvas and checks positions, texts, flags and rules in pixels.
 * PrintedForm5 turns the adjusted tune entries and samples into rows with ComputeForm5Rows and
 * prints them at once, so a test then only searches the recording. Texts are found by their exact
 * left edge, which picks out a table column, or by their exact wording. A change of layout, or of
 * the spacing inside a string, therefore shows up as a missing text.
 */
#include "forms/calibration/form5_printer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "tune_fixtures.h"

using namespace kvr;

namespace {

// The recording canvas: 600 px a grid inch, "I" 91 px high at 10 pt.
constexpr double kH = 91.0 / 600;

// Truncates to whole pixels; the small addend keeps a product that floating point puts just under
// a whole number from losing a pixel.
int px(double inches) {
    return int(inches * 600 + 1e-9);
}

struct PrintedForm5 {
    RecordingCanvas canvas;
    ScriptedUi ui;
    bool ok = false;

    // The page and its grid live only during construction; the canvas is a member because the
    // tests read it afterwards.
    explicit PrintedForm5(const DataFileSet& files, const TuneEntries& tune = PassingTune(),
                          int headerSample = 0) {
        PageGrid grid;
        Page page(canvas, grid);
        page.setupPage();
        ok = PrintForm5(page, ComputeForm5Rows(tune, files, headerSample), ui);
    }

    // Columns are told apart by x alone, so the match is exact. Empty strings are left out, so the
    // size of the result counts the filled cells.
    std::vector<RecordingCanvas::Text> textsAt(int page, int x) const {
        std::vector<RecordingCanvas::Text> found;
        for (const auto& text : canvas.textsOnPage(page))
            if (text.at.x() == x && !text.text.isEmpty()) found.push_back(text);
        return found;
    }
    // Gives the first match on the page, or nullptr, and points into the recording held by canvas.
    const RecordingCanvas::Text* onPage(int page, const QString& text) const {
        for (const auto& t : canvas.texts())
            if (t.page == page && t.text == text) return &t;
        return nullptr;
    }
    int rightEnd(const RecordingCanvas::Text& text) const {
        return text.at.x() + canvas.textWidth(text.text);
    }
};

}  // namespace

TEST(PrintForm5, TwentyTwoSamplesFillOnePage) {
    PrintedForm5 printed(TunedFiles(22));
    ASSERT_TRUE(printed.ok);
    EXPECT_EQ(printed.canvas.pageCount(), 1);
    EXPECT_EQ(printed.canvas.documentsEnded(), 1);
    const auto* title = printed.onPage(1, "5A - FORM V VOA-1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->at, QPoint(px(3.6), px(0.7)));
    EXPECT_NE(printed.onPage(1, "Page 1 of 1"), nullptr);
    EXPECT_NE(printed.onPage(1, "QRT07.3 (5/2005)"), nullptr);
    EXPECT_EQ(printed.textsAt(1, px(1.05)).size(), 22u);  // row numbers
    EXPECT_EQ(printed.textsAt(1, px(1.35)).size(), 22u);  // sample numbers
    EXPECT_EQ(printed.onPage(1, "23"), nullptr);
}

TEST(PrintForm5, TheTwentyThirdSampleOpensASecondPageOfNumberedRows) {
    PrintedForm5 printed(TunedFiles(23));
    ASSERT_EQ(printed.canvas.pageCount(), 2);
    EXPECT_NE(printed.onPage(2, "5B - FORM V VOA-2"), nullptr);
    EXPECT_NE(printed.onPage(2, "Page 2 of 2"), nullptr);
    EXPECT_NE(printed.onPage(1, "Page 1 of 2"), nullptr);
    // The tune's header and abundances stand on every page.
    EXPECT_NE(printed.onPage(2, "BFB01"), nullptr);
    EXPECT_NE(printed.onPage(2, "Base peak, 100% relative abundance"), nullptr);

    const auto numbers = printed.textsAt(2, px(1.05));
    // Row numbers are printed for the full page, 23 to 44, although only one sample falls on it.
    // That sample is ZRT122 because the list opens with the blank and ZRT101 comes second.
    ASSERT_EQ(numbers.size(), 22u);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(numbers[i].text, QString::number(23 + i));
    const auto samples = printed.textsAt(2, px(1.35));
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].text, "ZRT122");
    EXPECT_NEAR(samples[0].at.y(), numbers[0].at.y() + px(0.01), 1);
}

TEST(PrintForm5, AbundanceValuesEndAtTheirColumnWithTheirFlags) {
    TuneEntries tune = PassingTune();
    tune.StringGrid1[0] = "14.9";
    tune.StringGrid1[4] = "2.01";
    tune.StringGrid1[8] = "6.5";
    PrintedForm5 printed(TunedFiles(1), tune);

    const auto* plain = printed.onPage(1, "14.9  *");
    ASSERT_NE(plain, nullptr);
    // An unbracketed value stops short of 7.4 in by the width of the closing bracket and footnote
    // number, so its digits line up with those of bracketed rows.
    EXPECT_EQ(printed.rightEnd(*plain) + printed.canvas.textWidth("   )1"), px(7.4));
    EXPECT_EQ(plain->at.y(), px(2.85 + 2 * kH));
    const auto* bracketed = printed.onPage(1, "(       2.01  *   )1");
    ASSERT_NE(bracketed, nullptr);
    EXPECT_EQ(printed.rightEnd(*bracketed), px(7.4));
    const auto* footnote2 = printed.onPage(1, "(       6.5       )2");
    ASSERT_NE(footnote2, nullptr);
    EXPECT_EQ(printed.rightEnd(*footnote2), px(7.4));
    EXPECT_NE(printed.onPage(1, "51.8    "), nullptr);

    // Three-digit masses stand further left; each row 0.025 in plus a text height below the last.
    const auto* m50 = printed.onPage(1, "50");
    const auto* m177 = printed.onPage(1, "177");
    ASSERT_TRUE(m50 && m177);
    EXPECT_EQ(m50->at.x(), px(1.25));
    EXPECT_EQ(m177->at.x(), px(1.15));
    // Mass 177 is eight rows below mass 50: 8 x (91 + 15) = 848 px, with one pixel a row allowed
    // for rounding.
    EXPECT_NEAR(m177->at.y() - m50->at.y(), 8 * (kH + 0.025) * 600, 8);
    EXPECT_EQ(printed.onPage(1, "1 - Value is %mass 174")->at.x(), px(0.9));
}

TEST(PrintForm5, TheHeadingRuleIsThickAndTheTablesEndAboveTheLegend) {
    PrintedForm5 printed(TunedFiles(22));
    int thick = 0;
    int lowest = 0;
    for (const auto& line : printed.canvas.lines()) {
        // Twelve pixels is 0.02 in, twice the normal pen; only the rule just above the first
        // abundance row may have it.
        if (line.penWidth == 12) {
            ++thick;
            EXPECT_EQ(line.from.y(), px(2.8375 + 2 * kH));
        }
        EXPECT_EQ(line.penWidth == 12 || line.penWidth == 6, true);
        // y grows downwards, so the largest value is the lowest line end.
        lowest = std::max({lowest, line.from.y(), line.to.y()});
    }
    EXPECT_EQ(thick, 1);
    const auto* legend = printed.onPage(1, "*   Value is outside acceptance criteria");
    ASSERT_NE(legend, nullptr);
    EXPECT_LT(lowest, legend->at.y());
    // The sample table's flag has a legend line of its own, below the first.
    const auto* sampleLegend = printed.onPage(1, "*   Sample time is outside acceptance criteria");
    ASSERT_NE(sampleLegend, nullptr);
    EXPECT_EQ(sampleLegend->at, QPoint(legend->at.x(), int(9.77 * 600)));
    // The thick pen must not stay set for whatever is drawn next.
    EXPECT_EQ(printed.canvas.penWidth(), 6);
}

TEST(PrintForm5, SamplesOutsideTheTuneCarryTheTimeFlag) {
    DataFileSet files = TunedFiles(4);
    (*files.sampleList)[1].field(dateAnalyzed) = "05/10/2005 07:55";
    (*files.sampleList)[2].field(dateAnalyzed) = "05/10/2005 20:00";
    (*files.sampleList)[3].field(dateAnalyzed) = "05/10/2005 20:01";
    PrintedForm5 printed(files);
    const auto flags = printed.textsAt(1, px(7.05));
    // The tune starts at 08:00 and its window includes its end: 07:55 is too early, 20:00 is
    // exactly twelve hours later and passes, 20:01 is too late. Rows 1 and 3 therefore get the
    // flag.
    ASSERT_EQ(flags.size(), 2u);
    const auto numbers = printed.textsAt(1, px(1.05));
    EXPECT_EQ(flags[0].text, "*");
    EXPECT_NEAR(flags[0].at.y(), numbers[1].at.y() + px(0.0275), 1);
    EXPECT_NEAR(flags[1].at.y(), numbers[3].at.y() + px(0.0275), 1);
    const auto times = printed.textsAt(1, px(6.35));
    ASSERT_EQ(times.size(), 4u);
    EXPECT_EQ(times[2].text, "20:00");
    EXPECT_EQ(printed.textsAt(1, px(5.1))[2].text, "05/10/2005");
}

// The Instrument ID box was editable but the header sample's value was printed.
TEST(PrintForm5, HeaderCarriesTheTuneAndTheInstrumentTheDialogHolds) {
    DataFileSet files = TunedFiles(2);
    (*files.sampleList)[1].field(labName) = "Lakeside";
    (*files.sampleList)[1].field(instrumentId) = "MSD9";
    TuneEntries tune = PassingTune();
    tune.InstrEdit = "MSD7 typed";
    // Sample 1 supplies the header, yet its MSD9 must not appear, as the dialog's instrument takes
    // its place.
    PrintedForm5 printed(files, tune, 1);
    for (const char* text : {"Lakeside", "MSD7 typed", "VT0510A.D", "05/10/2005", "08:00", "BFB01"})
        EXPECT_NE(printed.onPage(1, text), nullptr) << text;
    EXPECT_EQ(printed.onPage(1, "MSD9"), nullptr);
    const auto* box = printed.onPage(1, "BFB01");
    EXPECT_TRUE(box->bold);
}
