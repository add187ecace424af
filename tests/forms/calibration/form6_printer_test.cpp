#include "forms/calibration/form6_printer.h"

#include <gtest/gtest.h>

#include "forms/calibration/calibration_form_data.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

constexpr int kPx = 600;  // recording canvas pixels per grid inch

// Records the orientation each document begins in.
class OrientationCanvas : public RecordingCanvas {
  public:
    bool beginDocument() override {
        begunIn.push_back(orientation());
        return RecordingCanvas::beginDocument();
    }
    std::vector<Orientation> begunIn;
};

// Compounds named stem + number, every level used with RF 100 + level.
std::vector<CalibrationRecord> Records(int levels, int compounds, const QString& stem = "cmpd-") {
    std::vector<CalibrationRecord> records;
    for (int i = 1; i <= compounds; ++i) {
        CalibrationRecord record;
        record.name = stem + QString::number(i);
        record.kind = 'A';
        for (int level = 0; level < levels; ++level) {
            record.levelAmount[level] = QString::number(5 * (level + 1)) + ".000";
            record.levelRF[level] = QString::number(100 + level);
        }
        record.meanRF = "102";
        record.rsd = "1.41";
        records.push_back(record);
    }
    return records;
}

struct Printed {
    OrientationCanvas canvas;
    ScriptedUi ui;
    PageGrid grid;
    bool ok = false;

    explicit Printed(const std::vector<CalibrationRecord>& records, int levels) {
        CalibrationLevels calibration;
        calibration.levelCount = levels;
        SetLevelLabels(records, calibration);
        InitCalEntries entries;
        entries.CalStartMaskEdit = "04/14/2009 08:12";
        entries.CalEndMaskEdit = "04/14/2009 11:36";
        for (int level = 0; level < kMaxLevels; ++level)
            entries.CalFileEdit[level] = "STD" + QString::number(level + 1) + ".D";
        SampleRecord header;
        header.field(labName) = "Lakeside";
        Page page(canvas, grid);
        page.setupPage();
        ok = PrintForm6(page, Form6Rows(records, calibration, entries), header, ui);
    }

    const RecordingCanvas::Text* text(const QString& content, int page = 1) const {
        for (const auto& t : canvas.texts())
            if (t.page == page && t.text == content) return &t;
        return nullptr;
    }
    // The first lines of the compound names on a page, in 8-point type at x 1.0.
    QStringList names(int page) const {
        QStringList found;
        for (const auto& t : canvas.textsOnPage(page))
            if (t.fontSize == 8 && t.at.x() == kPx && t.text.startsWith("cmpd")) found << t.text;
        return found;
    }
    // The 8-point values drawn on the row line of the text.
    QStringList valuesBeside(const RecordingCanvas::Text& name) const {
        QStringList values;
        for (const auto& t : canvas.textsOnPage(name.page))
            if (t.fontSize == 8 && t.at.x() != kPx && std::abs(t.at.y() - name.at.y()) <= 8)
                values << t.text;
        return values;
    }
    // Rules across the table below the column headings.
    std::vector<int> rowRules(int page, double right) const {
        std::vector<int> ys;
        for (const auto& line : canvas.lines())
            if (line.page == page && line.from.y() == line.to.y() && line.from.x() == 540 &&
                line.to.x() == int(right * kPx) && line.from.y() > 2230 && line.penWidth == 6)
                ys.push_back(line.from.y());
        return ys;
    }
};

}  // namespace

TEST(PrintForm6, PortraitUpToFiveLevelsLandscapeFromSixAndPortraitAfterwards) {
    struct Case {
        int levels;
        Orientation printed;
        int headings;
        const char* footer;
    } cases[] = {{3, Orientation::Portrait, 5, "QRT07.3 (5/2005)"},
                 {5, Orientation::Portrait, 5, "QRT07.3 (5/2005)"},
                 {6, Orientation::Landscape, 10, "modification of QRT07.3 (5/2005)"},
                 {10, Orientation::Landscape, 10, "modification of QRT07.3 (5/2005)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Printed printed(Records(c.levels, 2), c.levels);
        ASSERT_TRUE(printed.ok);
        ASSERT_EQ(printed.canvas.begunIn.size(), 1u);
        EXPECT_EQ(printed.canvas.begunIn[0], c.printed);
        EXPECT_EQ(printed.canvas.orientation(), Orientation::Portrait);
        int headings = 0;
        for (const auto& t : printed.canvas.texts()) headings += t.text == "RF____" ? 1 : 0;
        EXPECT_EQ(headings, c.headings);
        EXPECT_NE(printed.text(c.footer), nullptr);

        // Lab file IDs and level labels for the levels there are, none past them.
        for (int level = 1; level <= c.headings; ++level) {
            const QString id = "STD" + QString::number(level) + ".D";
            const QString label = QString::number(5 * level);
            const bool exists = level <= c.levels;
            EXPECT_EQ(printed.text(id) != nullptr, exists) << level;
            EXPECT_EQ(printed.canvas.findText(label, 1) != nullptr, exists) << level;
            EXPECT_EQ(printed.canvas.findText(QString::number(99 + level)) != nullptr, exists)
                << level;
        }
    }
}

TEST(PrintForm6, HeaderBlockStandsWhereTheVariantPutsIt) {
    struct Case {
        int levels;
        QPoint title, labName, startTime, endDate, page, percentRsd, labFileIdSix;
    } cases[] = {
        // 5-level page; "6A - FORM VI VOA-1" is 18 characters of 41 px.
        {5, {2550 - 369, 420}, {0, 855}, {0, 1350}, {0, 1185}, {540, 6270}, {4260, 2112}, {}},
        // Landscape: the title is centred on the 11 inch page's middle, 5.5 inches.
        {6, {3300 - 369, 180}, {0, 615}, {0, 1110}, {0, 945}, {540, 4890}, {6060, 1872}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        Printed printed(Records(c.levels, 1), c.levels);
        const auto* title = printed.text("6A - FORM VI VOA-1");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->at, c.title);
        const auto* subtitle = printed.text("VOLATILE ORGANICS INITIAL CALIBRATION DATA");
        ASSERT_NE(subtitle, nullptr);
        EXPECT_EQ(subtitle->at.x() + 42 * 41 / 2, c.title.x() + 369);
        // Values stand 0.05 inch over their label's top, one character height above the line.
        EXPECT_EQ(printed.text("Lakeside")->at.y(), c.labName.y() - 83 - 30);
        EXPECT_EQ(printed.text("08:12")->at.y(), c.startTime.y() - 83 - 30);
        EXPECT_EQ(printed.text("04/14/2009", 1)->at.y(), c.endDate.y() - 83 - 30);
        EXPECT_EQ(printed.text("Page 1 of 1")->at, c.page);
        EXPECT_EQ(printed.text("%RSD")->at, c.percentRsd);
    }
}

TEST(PrintForm6, TwentySevenCompoundsFillOnePageTheTwentyEighthStartsAnother) {
    Printed one(Records(5, 27), 5);
    EXPECT_EQ(one.canvas.pageCount(), 1);
    EXPECT_EQ(one.names(1).size(), 27);
    EXPECT_NE(one.text("Page 1 of 1"), nullptr);
    EXPECT_EQ(one.rowRules(1, 7.6).size(), 27u);

    Printed two(Records(5, 28), 5);
    ASSERT_EQ(two.canvas.pageCount(), 2);
    EXPECT_EQ(two.names(1).size(), 27);
    EXPECT_EQ(two.names(2), QStringList{"cmpd-28"});
    EXPECT_NE(two.text("Page 1 of 2", 1), nullptr);
    EXPECT_NE(two.text("6B - FORM VI VOA-2", 2), nullptr);
    EXPECT_NE(two.text("Page 2 of 2", 2), nullptr);
    // The second page is filled out with blank rows.
    EXPECT_EQ(two.rowRules(2, 7.6).size(), 27u);

    Printed landscape(Records(6, 27), 6);
    EXPECT_EQ(landscape.canvas.pageCount(), 2);
    EXPECT_EQ(landscape.names(1).size(), 26);
}

TEST(PrintForm6, WrappedNamesEndThePageAtTheBottomLimit) {
    // 26 characters a piece at 33 px: three pieces never fit the 2.5 inch line.
    const QString stem =
        "cmpd-" + QString(20, 'x') + "-" + QString(25, 'y') + "-" + QString(25, 'z') + "-";
    Printed printed(Records(5, 20, stem), 5);
    ASSERT_EQ(printed.canvas.pageCount(), 2);
    const int first = int(printed.names(1).size());
    EXPECT_LT(first, 27);
    EXPECT_EQ(first + printed.names(2).size(), 20);
    EXPECT_NE(printed.text("Page 1 of 2", 1), nullptr);
    // No blank rows after a page that the names filled: every row ends above
    // the limit, and the next would have reached below it.
    const std::vector<int> rules = printed.rowRules(1, 7.6);
    ASSERT_EQ(int(rules.size()), first);
    const int row = rules.back() - rules[rules.size() - 2];
    EXPECT_LE(rules.back(), int(9.9 * kPx));
    EXPECT_GT(rules.back() + row, int(9.9 * kPx));
    // Names wrap to their column: from x 1.0 to 0.1 inch before the rule at 3.4.
    for (const auto& t : printed.canvas.texts())
        if (t.fontSize == 8 && t.at.x() == kPx) {
            EXPECT_LT(t.text.size() * 33, 2.3 * kPx);
        }
}

// On landscape pages a row that does not fit whole above 8.0 inches starts
// the next page, so no name line runs into the page line and the footer at
// 8.15, and the column rules end above them. Each lab file ID underline ends
// before the next field's "RF____" label.
TEST(PrintForm6, LandscapeRowsAndRulesStayAboveTheFooter) {
    const QString stem =
        "cmpd-" + QString(20, 'x') + "-" + QString(25, 'y') + "-" + QString(25, 'z') + "-";
    Printed printed(Records(6, 20, stem), 6);
    ASSERT_GE(printed.canvas.pageCount(), 2);
    for (int page = 1; page <= printed.canvas.pageCount(); ++page) {
        SCOPED_TRACE(page);
        for (const auto& t : printed.canvas.textsOnPage(page))
            if (t.fontSize == 8) {
                EXPECT_LE(t.at.y() + 73, 8 * kPx) << t.text.toStdString();
            }
        for (const auto& line : printed.canvas.lines())
            if (line.page == page && line.from.x() == line.to.x()) {
                EXPECT_LE(std::max(line.from.y(), line.to.y()), 8 * kPx);
            }
    }

    // "RF____ = " is 9 characters of 41 px; the fields stand 1.7 inch apart.
    std::vector<std::pair<int, int>> underlines;
    for (const auto& line : printed.canvas.lines())
        if (line.page == 1 && line.from.y() == int(2.79 * kPx) && line.to.y() == line.from.y())
            underlines.emplace_back(line.from.x(), line.to.x());
    const int labels[] = {int(1.9 * kPx), int(3.6 * kPx), int(5.3 * kPx), int(7.0 * kPx),
                          int(8.8 * kPx)};
    ASSERT_EQ(underlines.size(), 5u);
    for (size_t i = 0; i + 1 < underlines.size(); ++i)
        EXPECT_LT(underlines[i].second, labels[i + 1]) << i;
}

TEST(PrintForm6, ExcludedLevelPrintsAnEmptyCell) {
    std::vector<CalibrationRecord> records = Records(5, 2);
    records[1].levelRF[2].clear();
    Printed printed(records, 5);
    EXPECT_EQ(printed.valuesBeside(*printed.text("cmpd-1")),
              (QStringList{"100", "101", "102", "103", "104", "102", "1.41"}));
    EXPECT_EQ(printed.valuesBeside(*printed.text("cmpd-2")),
              (QStringList{"100", "101", "103", "104", "102", "1.41"}));
}

TEST(PrintForm6, DocumentThatCannotBeginLeavesThePrinterPortrait) {
    class Refusing : public OrientationCanvas {
      public:
        bool beginDocument() override { return false; }
    } canvas;
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    ScriptedUi ui;
    CalibrationLevels levels;
    levels.levelCount = 8;
    EXPECT_FALSE(PrintForm6(page, Form6Rows(Records(8, 3), levels, {}), {}, ui));
    EXPECT_EQ(canvas.orientation(), Orientation::Portrait);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Print Error");
}

TEST(Form6Data, ACompoundWithoutItsNameIsPrintedAndNamed) {
    std::vector<CalibrationRecord> records = Records(3, 3);
    records[1].name = " ";
    CalibrationLevels levels;
    levels.levelCount = 3;
    const FormData data = Form6Data(Form6Rows(records, levels, {}), "voa0415.cal");
    ASSERT_EQ(data.rows.size(), 3u);
    EXPECT_EQ(data.rows[1].cells[1].value, records[1].levelRF[0]);
    ASSERT_EQ(data.notChecked.size(), 1u);
    EXPECT_TRUE(data.notChecked.front().valueMissing);
    EXPECT_EQ(DescribeNotChecked(data.notChecked.front()),
              "compound 2: a compound without a name in voa0415.cal");
    EXPECT_EQ(data.rows[1].item, "compound 2");
}
