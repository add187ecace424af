#include "forms/sample/form1_printer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

QByteArray reportWith(const QStringList& names) {
    // The rows count as compounds because the Compound# heading stands above them; a file without
    // it prints none, as the h.prn check below shows.
    QByteArray text = "Quant Version 4.2\nSample ID: ZRT7\n\nCompound#;Name;Conc;;;Q;CAS\n";
    for (int i = 0; i < names.size(); ++i)
        text += QByteArray::number(i + 1) + ";" + names[i].toUtf8() + ";1.0;a;b;;CAS" +
                QByteArray::number(i + 1) + "\n";
    // A blank line and another word follow the table, so reading on past its end would meet lines
    // that are no compounds.
    return text + "\nVolatile\n";
}

QStringList numbered(int count, const QString& stem = "Compound ") {
    QStringList names;
    for (int i = 1; i <= count; ++i) names << stem + QString::number(i);
    return names;
}

struct Printed {
    RecordingCanvas canvas;
    ScriptedUi ui;
    bool ok = false;

    // The blank vector holds one flag per compound, and an empty one marks none. Position 0 is the
    // lab blank itself, so the default of 1 prints an ordinary sample.
    Printed(const QString& path, int compoundCount, const std::vector<char>& blank = {},
            int position = 1) {
        // Grid and page are needed only while printing. The canvas and ui are members because the
        // checks read them afterwards.
        PageGrid grid;
        Page page(canvas, grid);
        page.setupPage();
        SampleRecord record;
        record.fileName = path;
        record.compoundCount = compoundCount;
        record.field(zrtSampleNo) = "ZRT7";
        record.field(labName) = "Lakeside Environmental";
        ok = PrintForm1(page, record, position, blank, ui);
    }

    // Horizontal full-width rules below the heading on a page: one per table row.
    int rowRules(int page) const {
        // At 600 pixels an inch, 540 and 4680 are 0.9 and 7.8 inches across, and 2550 is 4.25
        // inches down, which leaves out the rules of the heading.
        int rules = 0;
        for (const auto& line : canvas.lines())
            if (line.page == page && line.from.y() == line.to.y() && line.from.x() == 540 &&
                line.to.x() == 4680 && line.from.y() > 2550)
                ++rules;
        return rules;
    }
    int casTexts(int page) const {
        int count = 0;
        for (const auto& text : canvas.textsOnPage(page))
            count += text.text.startsWith("CAS") && text.text != "CAS NO." ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST(PrintForm1, EmptyTableIsOnePageOfBlankRows) {
    TestFolder folder;
    Printed printed(folder.write("r.prn", reportWith({})), 0);
    ASSERT_TRUE(printed.ok);
    EXPECT_EQ(printed.canvas.pageCount(), 1);
    EXPECT_EQ(printed.rowRules(1), 25);
    EXPECT_NE(printed.canvas.findText("1A - FORM I VOA-1"), nullptr);
    EXPECT_NE(printed.canvas.findText("Lakeside Environmental"), nullptr);
    EXPECT_NE(printed.canvas.findText("QRT07.3 (5/2005)"), nullptr);
    EXPECT_NE(printed.canvas.findText("ZRT7"), nullptr);
    EXPECT_EQ(printed.canvas.documentsEnded(), 1);
}

TEST(PrintForm1, ThirtyCompoundsMakeTwoPagesOfTwentyFiveRows) {
    TestFolder folder;
    Printed printed(folder.write("r.prn", reportWith(numbered(30))), 30);
    EXPECT_EQ(printed.canvas.pageCount(), 2);
    EXPECT_EQ(printed.casTexts(1), 25);
    EXPECT_EQ(printed.casTexts(2), 5);
    // The second page is ruled in full although five rows are filled, which leaves 20 blank ones.
    EXPECT_EQ(printed.rowRules(2), 25);
    const auto* title = printed.canvas.findText("1B - FORM I VOA-2");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->page, 2);
    EXPECT_EQ(title->at, QPoint(2160, 420));
    const auto* cas26 = printed.canvas.findText("CAS26");
    ASSERT_NE(cas26, nullptr);
    EXPECT_EQ(cas26->page, 2);
}

TEST(PrintForm1, WrappedNamesPushRowsDownAndStopAtTheLimit) {
    TestFolder folder;
    // With the hyphen and its number a name has 56 or 57 characters. At 41 pixels each, 56 take
    // 2296 pixels, more than the 1560 of the 2.6 inch column, where 38 fit, so each name needs at
    // least two lines.
    const QString longName = "1,1,2-Trichloro-1,2,2-trifluoro-ethane-technical-grade";
    Printed printed(folder.write("r.prn", reportWith(numbered(30, longName + "-"))), 30);
    ASSERT_GE(printed.canvas.pageCount(), 2);
    EXPECT_LT(printed.casTexts(1), 25);
    int totalCas = 0;
    for (int page = 1; page <= printed.canvas.pageCount(); ++page)
        totalCas += printed.casTexts(page);
    // Rows pushed off the first page must turn up on a later one, none lost and none printed
    // twice.
    EXPECT_EQ(totalCas, 30);
    for (const auto& text : printed.canvas.texts())
        if (text.at.x() == 1380) {
            EXPECT_LT(text.text.size() * 41, 2.6 * 600) << text.text.toStdString();
        }
}

TEST(PrintForm1, MissingReportPrintsNothing) {
    TestFolder folder;
    Printed printed(folder.path("gone.prn"), 3);
    EXPECT_FALSE(printed.ok);
    // The report is looked for before the document is begun, so a missing file leaves no empty
    // page.
    EXPECT_EQ(printed.canvas.documentsBegun(), 0);
    ASSERT_EQ(printed.ui.messages.size(), 1u);
    EXPECT_EQ(printed.ui.messages[0].title, "File Not Found");
    EXPECT_EQ(printed.ui.messages[0].text,
              folder.path("gone.prn") +
                  "\ncould not be found.  Use Data Files|Load Files menu option\nto relocate file");
}

TEST(PrintForm1, ShrunkReportPrintsTheRowsItStillHas) {
    TestFolder folder;
    // The record claims 40 compounds, which would need two pages, but the file has four, and the
    // pages follow the file.
    Printed printed(folder.write("r.prn", reportWith(numbered(4))), 40);
    EXPECT_EQ(printed.canvas.pageCount(), 1);
    EXPECT_EQ(printed.casTexts(1), 4);
    EXPECT_EQ(printed.canvas.documentsEnded(), 1);
    Printed headingless(folder.write("h.prn", "Quant Version 4.2\n1;a;1;;;;x\n"), 1);
    EXPECT_EQ(headingless.casTexts(1), 0);
}

TEST(PrintForm1, BlankQualifierOnlyOnOtherSamples) {
    TestFolder folder;
    const QString path = folder.write("r.prn", reportWith(numbered(2)));
    // The flags say that the first compound was found in the blank. The sample at position 1 gets
    // a B for it, while the blank at position 0 is not marked against itself.
    Printed sample(path, 2, {1, 0}, 1);
    Printed blankItself(path, 2, {1, 0}, 0);
    EXPECT_NE(sample.canvas.findText("B"), nullptr);
    EXPECT_EQ(blankItself.canvas.findText("B"), nullptr);
}

// An untouched date box prints nothing, not its separators.
TEST(PrintForm1, AnUntouchedDateBoxPrintsEmpty) {
    TestFolder folder;
    RecordingCanvas canvas;
    PageGrid grid;
    Page page(canvas, grid);
    page.setupPage();
    SampleRecord record;
    record.fileName = folder.write("r.prn", reportWith({}));
    record.field(dateReceived) = "  /  /       :  ";
    record.field(dateAnalyzed) = "04/13/2009 09:00";
    ScriptedUi ui;
    ASSERT_TRUE(PrintForm1(page, record, 1, {}, ui));
    // This date must be there, or the check below could pass just because no dates were printed.
    EXPECT_NE(canvas.findText("04/13/2009 09:00"), nullptr);
    const QRegularExpression separatorsOnly(R"(^[ /:]+$)");
    for (const auto& text : canvas.textsOnPage(1))
        EXPECT_FALSE(separatorsOnly.match(text.text).hasMatch()) << text.text.toStdString();
}
