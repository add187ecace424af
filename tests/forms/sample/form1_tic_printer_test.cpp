#include "forms/sample/form1_tic_printer.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

// Grid inches on the recording canvas: 600 px an inch both ways.
constexpr int px(double inches) {
    return int(inches * 600 + 1e-6);
}

std::vector<TicEntry> numberedTics(int count) {
    std::vector<TicEntry> tics;
    for (int i = 1; i <= count; ++i)
        tics.push_back(TicEntry{
            {"CAS" + QString::number(i), "tic " + QString::number(i), "1.25", "3.5", "JN"}});
    return tics;
}

struct TicPrint {
    RecordingCanvas canvas;
    ScriptedUi ui;
    bool ok = false;

    explicit TicPrint(std::optional<std::vector<TicEntry>> tics) {
        PageGrid grid;
        Page page(canvas, grid);
        SampleRecord record;
        record.fileName = "/data/zrt103.prn";
        record.field(zrtSampleNo) = "ZRT103";
        record.field(labName) = "Lakeside";
        record.field(purgeVolume) = "25";
        record.field(concUnits) = "ug/kg";
        record.ticList = std::move(tics);
        ok = PrintForm1Tic(page, record, 2, ui);
    }

    QRect rectOf(const RecordingCanvas::Text& text) const {
        const int em = int(std::lround(text.fontSize * 600 / 72.0));
        return {text.at, QSize(int(text.text.size()) * (em / 2), em * 11 / 10)};
    }
    // Covered whole by a text drawn later on the same page: opaque text hides it.
    bool hidden(size_t index) const {
        const auto& texts = canvas.texts();
        const QRect rect = rectOf(texts[index]);
        for (size_t later = index + 1; later < texts.size(); ++later)
            if (texts[later].page == texts[index].page && rectOf(texts[later]).contains(rect))
                return true;
        return false;
    }
    std::multiset<QString> hiddenTexts(int page) const {
        std::multiset<QString> result;
        for (size_t i = 0; i < canvas.texts().size(); ++i)
            if (canvas.texts()[i].page == page && !canvas.texts()[i].text.trimmed().isEmpty() &&
                hidden(i))
                result.insert(canvas.texts()[i].text);
        return result;
    }
    std::vector<RecordingCanvas::Text> textsAt(int page, int x) const {
        std::vector<RecordingCanvas::Text> result;
        for (const auto& text : canvas.textsOnPage(page))
            if (text.at.x() == x) result.push_back(text);
        return result;
    }
    int tableRules(int page) const {
        int rules = 0;
        for (const auto& line : canvas.lines())
            if (line.page == page && line.from.y() == line.to.y() && line.from.x() == px(0.9) &&
                line.to.x() == px(7.8) && line.from.y() > px(4.125))
                ++rules;
        return rules;
    }
};

}  // namespace

TEST(PrintForm1Tic, NoTicsPrintsNothing) {
    TicPrint print(std::nullopt);
    EXPECT_FALSE(print.ok);
    EXPECT_EQ(print.canvas.documentsBegun(), 0);
    ASSERT_EQ(print.ui.messages.size(), 1u);
    EXPECT_EQ(print.ui.messages[0].title, "TIC Compounds Not Entered");
    EXPECT_EQ(print.ui.messages[0].text, "There are no TIC compounds listed\nfor this sample.");
}

// The TIC header is drawn as it shows: no Form I text lies hidden beneath
// another, so a search or a copy of the PDF finds only what the page shows.
TEST(PrintForm1Tic, TheHeaderHoldsOnlyTheTextsItShows) {
    TicPrint print(numberedTics(31));
    ASSERT_TRUE(print.ok);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(print.hiddenTexts(page), std::multiset<QString>{});
        std::multiset<QString> texts;
        for (const auto& text : print.canvas.textsOnPage(page)) texts.insert(text.text);
        EXPECT_EQ(texts.count("VOLATILE ORGANICS ANALYSIS DATA SHEET"), 1u);
        EXPECT_EQ(texts.count("Purge Volume:"), 1u);
        EXPECT_EQ(texts.count("(mL)"), 1u);
        EXPECT_EQ(texts.count("1J - FORM I VOA-TIC"), 1u);
        for (const QString& text : texts)
            EXPECT_FALSE(text.contains(QRegularExpression("FORM I VOA-\\d"))) << text.toStdString();
        for (const QString& text : texts) EXPECT_FALSE(text.trimmed().isEmpty());
    }

    const auto* title = print.canvas.findText("1J - FORM I VOA-TIC");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->at, QPoint(px(3.5), px(0.7)));
    EXPECT_EQ(print.canvas.findText("VOLATILE ORGANICS ANALYSIS DATA SHEET")->at,
              QPoint(px(2.8), px(0.85)));
    EXPECT_EQ(print.canvas.findText("TENTATIVELY IDENTIFIED COMPOUNDS")->at,
              QPoint(px(3.05), px(1.0)));
    // The units stand on the purge volume's line, the purge volume moves right.
    const int labelTop = px(3.7 - 83.0 / 600);
    const QString unitsLabel = "Concentration Units: (ug/L or ug/kg) ";
    EXPECT_EQ(print.canvas.findText(unitsLabel)->at, QPoint(px(0.9), labelTop));
    const auto* units = print.canvas.findText("ug/kg");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->at.y(), px(3.7 - 83.0 / 600 - 0.05));
    EXPECT_EQ(print.canvas.findText("Purge Volume:")->at, QPoint(px(4.8), labelTop));
    EXPECT_EQ(print.canvas.findText("(mL)")->at, QPoint(px(7.2), labelTop));
    EXPECT_NE(print.canvas.findText("QRT07.3 (5/2005)"), nullptr);
    EXPECT_EQ(print.canvas.findText("ZRT103")->fontSize, 14);

    // On the line 3.7 only the two underlines of the TIC header: the units'
    // 0.3 inch after its label and the purge volume's 1.35 inch.
    std::vector<std::pair<int, int>> underlines;
    for (const auto& line : print.canvas.lines())
        if (line.page == 1 && line.from.y() == px(3.7) && line.to.y() == px(3.7))
            underlines.emplace_back(line.from.x(), line.to.x());
    const int unitsStart = px(0.9) + int(unitsLabel.size()) * 41 + px(0.1);
    const int purgeStart = px(4.8) + 13 * 41 + px(0.1);
    EXPECT_EQ(underlines, (std::vector<std::pair<int, int>>{{unitsStart, unitsStart + px(0.3)},
                                                            {purgeStart, purgeStart + px(1.35)}}));
}

TEST(PrintForm1Tic, ThirtyRowsAPageWithTheTotalAlkanesRowOnEach) {
    struct Case {
        int tics;
        std::vector<int> rowsOnPage;
    };
    for (const Case& c :
         {Case{0, {0}}, Case{1, {1}}, Case{30, {30}}, Case{31, {30, 1}}, Case{61, {30, 30, 1}}}) {
        SCOPED_TRACE(c.tics);
        TicPrint print(numberedTics(c.tics));
        ASSERT_TRUE(print.ok);
        ASSERT_EQ(print.canvas.pageCount(), int(c.rowsOnPage.size()));
        EXPECT_EQ(print.canvas.documentsEnded(), 1);
        int first = 1;
        for (int page = 1; page <= print.canvas.pageCount(); ++page) {
            const int rows = c.rowsOnPage[size_t(page - 1)];
            const auto numbers = print.textsAt(page, px(0.65));
            ASSERT_EQ(int(numbers.size()), rows);
            const auto cas = print.textsAt(page, px(1.0));
            // The heading "CAS NO.", the page's TICs, "Z966796" and the footnote mark "1".
            ASSERT_EQ(int(cas.size()), rows + 3);
            for (int r = 0; r < rows; ++r) {
                // Numbered on across pages, so that the pages go back in order.
                EXPECT_EQ(numbers[size_t(r)].text, QString::number(first + r));
                EXPECT_EQ(cas[size_t(r) + 1].text, "CAS" + QString::number(first + r));
                EXPECT_EQ(cas[size_t(r) + 1].at.y(), px(4.1 + 0.181 * r + 0.04));
            }
            first += rows;
            EXPECT_EQ(print.tableRules(page), 31);
            const QString pageLine =
                "Page " + QString::number(page) + " of " + QString::number(c.rowsOnPage.size());
            const auto texts = print.canvas.textsOnPage(page);
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                return t.text == pageLine && t.at == QPoint(px(0.9), px(10.45));
            })) << pageLine.toStdString();
            for (const char* text : {"Z966796", "Total Alkanes", "N/A"}) {
                const auto texts = print.canvas.textsOnPage(page);
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& t) {
                    return t.text == text && t.fontSize == 8;
                })) << text;
            }
        }
    }
}

TEST(PrintForm1Tic, RowAndFootLayout) {
    TicPrint print({{TicEntry{{"78-78-4", "butane, 2-methyl-", "3.12", "6.2", "JN"}}}});
    ASSERT_TRUE(print.ok);
    const int top = px(4.14);
    const int em8 = 67 / 2;  // a character's width at 8 points
    struct Expected {
        const char* text;
        int x, y, size;
    };
    const double end = 4.1 + 31 * 0.181;  // the total alkanes rule
    const Expected expected[] = {
        {"1", px(0.65), top, 10},
        {"78-78-4", px(1.0), top, 8},
        {"butane, 2-methyl-", px(2.3), top, 8},
        {"3.12", px(5.7) - 4 * em8, top, 8},
        {"6.2", px(6.6 - 3 * 33 / 2.0 / 600), top, 8},
        {"JN", px(7.5) - em8, top, 8},
        {"CAS NO.", px(1.0), px(4.0125 - 83.0 / 1200), 10},
        {"EST. CONC.", px(6.1), px(4.0125 - 83.0 / 1200), 10},
        {"Total Alkanes", px(2.3), px(end - 73.0 / 600 - 0.01), 8},
        {"ZRT - designated Registry Number.", px(1.1), px(end + 0.02), 8},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.text);
        const auto* text = print.canvas.findText(e.text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->at, QPoint(e.x, e.y));
        EXPECT_EQ(text->fontSize, e.size);
    }
    // The footnote marks in 5 points: after the registry number, and before the note.
    std::vector<QPoint> marks;
    for (const auto& text : print.canvas.texts())
        if (text.fontSize == 5) marks.push_back(text.at);
    EXPECT_EQ(marks, (std::vector<QPoint>{{px(1.0 + 7 * 33 / 600.0 + 0.01), px(end - 0.171)},
                                          {px(1.0), px(end + 0.02)}}));
    EXPECT_EQ(print.canvas.fontSize(), 10);
    // Heading bottom with the double pen; column lines down to the total alkanes rule.
    int doubleRules = 0, columnLines = 0;
    for (const auto& line : print.canvas.lines()) {
        doubleRules += line.penWidth == 12 && line.from.y() == px(4.125) ? 1 : 0;
        columnLines +=
            line.from.x() == line.to.x() && line.from.y() == px(3.9) && line.to.y() == px(end) ? 1
                                                                                               : 0;
    }
    EXPECT_EQ(doubleRules, 1);
    EXPECT_EQ(columnLines, 6);
}

// Told before the printer is asked for, so that no file name is asked for
// a form that does not print.
TEST(PrintForm1Tic, NoTicsIsToldBeforeThePrinterIsAskedFor) {
    struct CountingTarget : PrintTarget {
        int asked = 0;
        Page* preparePage(Ui&) override {
            ++asked;
            return nullptr;
        }
    } target;
    DataFileSet files;
    files.sampleList.emplace(1);
    Form1HeaderEntries entries;
    entries.mode = Form1Mode::Tic;
    ScriptedUi ui;
    EXPECT_FALSE(PrintHeaderForm(entries, files, target, ui, PrintForm1Tic));
    EXPECT_EQ(target.asked, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "TIC Compounds Not Entered");
}

// A name wider than its column wraps as Form I's names do: the row grows by a
// line for each further line and the page ends sooner, above the foot where
// 30 one-line rows end.
TEST(PrintForm1Tic, LongNamesWrapInTheirColumn) {
    // 65 characters of 33 px at 8 points: two lines in the 2.8 inch column.
    const QString name = "cyclohexane, 1,2,3-trimethyl-, (1.alpha.,2.beta.,3.alpha.)-isomer";
    std::vector<TicEntry> tics = numberedTics(30);
    for (TicEntry& tic : tics) tic.cells[1] = name;
    TicPrint print(tics);
    ASSERT_TRUE(print.ok);

    const double line = 73 / 600.0 + 0.025;  // a line of 8-point type
    std::vector<RecordingCanvas::Text> nameLines;
    for (const auto& text : print.canvas.textsOnPage(1))
        if (text.at.x() == px(2.3) && text.fontSize == 8 && text.text != "Total Alkanes")
            nameLines.push_back(text);
    ASSERT_GE(nameLines.size(), 2u);
    EXPECT_EQ(nameLines[0].text, "cyclohexane, 1,2,3-trimethyl-");
    QString spelled;
    for (const auto& text : nameLines) {
        EXPECT_LT(int(text.text.size()) * 33, px(2.8)) << text.text.toStdString();
        if (text.at.y() < px(4.1 + 0.181 + line)) spelled += text.text;
    }
    EXPECT_EQ(spelled, name);
    EXPECT_EQ(nameLines[1].at.y(), px(4.14 + line));

    // Two lines a row: 0.181 + 0.147 inch, so 16 rows fill the table above 9.53.
    const double rowHeight = 0.181 + line;
    const int rowsOnPage1 = int((30 * 0.181) / rowHeight);
    EXPECT_EQ(int(print.textsAt(1, px(0.65)).size()), rowsOnPage1);
    ASSERT_EQ(print.canvas.pageCount(), 2);
    const auto page2 = print.textsAt(2, px(0.65));
    ASSERT_FALSE(page2.empty());
    EXPECT_EQ(page2.front().text, QString::number(rowsOnPage1 + 1));
    EXPECT_EQ(int(page2.size()), 30 - rowsOnPage1);
    EXPECT_NE(print.canvas.findText("Page 2 of 2"), nullptr);
    // The table's foot stays above where 30 one-line rows end.
    for (const auto& column : print.canvas.lines())
        if (column.from.x() == column.to.x() && column.from.x() == px(5.2)) {
            EXPECT_LE(column.to.y(), px(4.1 + 31 * 0.181));
        }
}
