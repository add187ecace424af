/*
 * Draws through PainterCanvas into PDF files and checks the result from outside, with pdftotext
 * and pdffonts, as well as through the canvas's own metrics. Setup comes first, then
 * beginDocument, drawing and endDocument; the file is read only after that. Positions are given to
 * Page in inches and turned into device units by the PageGrid that setupPage fills. The later
 * tests cover a document that cannot begin, text widths kept between canvases, and printing to a
 * file on a disk too small for it.
 */
#include "print/painter_canvas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include "print/page_toolkit.h"
#include "program_output.h"
#include "small_disk.h"

namespace kvr {
namespace {

// At 1200 units to the inch a 10 pt font is 10 * 1200 / 72 = 166.7, rounded to 167; the negative
// sign marks an em height rather than a cell height. The cell is taller: 167 * 2268 / 2048 gives
// 185.
TEST(PainterCanvasTest, PdfIsALetterPageOfPaperInches) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto canvas = PainterCanvas::pdf(dir.filePath("page.pdf"));
    PageGrid grid;
    Page page(*canvas, grid);
    page.setupPage();
    EXPECT_EQ(grid.pixelsPerInchX, 1200);
    EXPECT_EQ(grid.pixelsPerInchY, 1200);
    EXPECT_EQ(canvas->fontHeight(), -167);

    // The cell of Times New Roman metrics at 10 pt: 25 compound rows fit
    // between 4.25 and 9.9 inches.
    EXPECT_NEAR(canvas->textHeight("I"), 185, 1);
    // The 5.65 inches shared by 25 rows leave 0.226 each, so with the 0.05 gap charHeight may be
    // at most 0.176.
    EXPECT_LE(25 * (page.charHeight() + 0.05), 9.9 - 4.25);
    canvas->setFontSize(14);
    EXPECT_NEAR(canvas->textHeight("I"), 259, 1);  // round(233 * 2268 / 2048)
    // Back to 10 pt before drawing, since the position check at the end counts with the 167-unit
    // em of this size.
    canvas->setFontSize(10);

    ASSERT_TRUE(canvas->beginDocument());
    EXPECT_EQ(canvas->pageNumber(), 1);
    page.drawSampleNumberBox("VBLK01");
    page.drawLabelledField("Lab Name:", "ACME LABS", 0.9, 1.425, 2.3);
    page.drawText("Covered by the next text", 1.0, 3.0);
    page.drawText("On top", 1.0, 3.0);
    canvas->newPage();
    EXPECT_EQ(canvas->pageNumber(), 2);
    page.drawText("Second page", 1.0, 1.0);
    canvas->endDocument();

    const QString file = dir.filePath("page.pdf");
    const QString text = ProgramOutput("pdftotext", {"-layout", file, "-"});
    for (const char* expected :
         {"ZRT SAMPLE NO.", "VBLK01", "Lab Name:", "ACME LABS", "Second page"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // pdftotext ends each page with a form feed, so two pages give two.
    EXPECT_EQ(text.count(u'\f'), 2);

    const QString fonts = ProgramOutput("pdffonts", {file});
    EXPECT_TRUE(fonts.contains("LiberationSerif")) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains("LiberationSerif-Bold")) << fonts.toStdString();

    // The label's left edge at 0.9 in of paper, its cell top one em above 1.425 in.
    const QString boxes = ProgramOutput("pdftotext", {"-bbox", file, "-"});
    // The -bbox listing has one element per word, so the label "Lab Name:" is found by its first
    // word alone. The match is case-sensitive and skips "LABS".
    const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Lab</word>)re");
    const QRegularExpressionMatch m = word.match(boxes);
    ASSERT_TRUE(m.hasMatch()) << boxes.toStdString();
    // PDF positions are in points, 72 to the inch, measured by pdftotext from the top left: x is
    // 0.9 * 72 = 64.8 and y is 102.6 less the 10 pt em, about 92.6.
    EXPECT_NEAR(m.captured(1).toDouble(), 0.9 * 72, 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), (1.425 - 167 / 1200.0) * 72, 0.5);
}

TEST(PainterCanvasTest, LandscapeTurnsThePageAndAFailedBeginDrawsNothing) {
    auto canvas = PainterCanvas::pdf("/nonexistent/folder/page.pdf");
    canvas->setOrientation(Orientation::Landscape);
    EXPECT_EQ(canvas->orientation(), Orientation::Landscape);
    // Letter paper on its side: 11 * 1200 by 8.5 * 1200.
    EXPECT_EQ(canvas->pageWidth(), 13200);
    EXPECT_EQ(canvas->pageHeight(), 10200);
    EXPECT_FALSE(canvas->beginDocument());
    EXPECT_EQ(canvas->pageNumber(), 0);
    // Without a begun document textOut still advances the pen by the text's width, so code that
    // reads the pen position lays out the same way. endDocument may also be called then.
    canvas->textOut(100, 200, "nowhere");
    EXPECT_EQ(canvas->penPosition(), QPoint(100 + canvas->textWidth("nowhere"), 200));
    canvas->endDocument();
    canvas->setOrientation(Orientation::Portrait);
    EXPECT_EQ(canvas->pageWidth(), 10200);
}

// Widths are kept per font for the canvases that follow: what a later canvas
// gives, in any order of fonts, is what a canvas measuring afresh (on a
// thread of its own, which keeps its own) gives for the same font.
TEST(PainterCanvasTest, KeptWidthsAreThoseOfTheirOwnFont) {
    struct Font {
        int points;
        bool bold;
    };
    const std::vector<Font> fonts = {{10, false}, {10, true}, {14, true}, {14, false}};
    const QString name = "1,1,2,2-Tetrachloroethane";
    // Measures every font on one new canvas. Each result goes under the font's own index, so runs
    // in opposite order can be compared directly; reversed, k = 0 measures entry 3.
    const auto widths = [&](bool reversed) {
        auto canvas = PainterCanvas::pdf(QString());
        std::vector<int> measured(fonts.size());
        for (size_t k = 0; k < fonts.size(); ++k) {
            const size_t i = reversed ? fonts.size() - 1 - k : k;
            canvas->setFontSize(fonts[i].points);
            canvas->setFontBold(fonts[i].bold);
            measured[i] = canvas->textWidth(name);
        }
        return measured;
    };
    const std::vector<int> first = widths(false);
    std::vector<int> fresh;
    // The join must come before fresh is read, because the lambda writes it by reference from the
    // other thread.
    std::thread([&] { fresh = widths(true); }).join();
    EXPECT_EQ(widths(true), first);
    EXPECT_EQ(fresh, first);
    EXPECT_LT(first[0], first[1]);  // bold is wider
    EXPECT_LT(first[1], first[2]);
    EXPECT_LT(first[3], first[2]);
}

TEST(PainterCanvasTest, TimesIsLiberationSerif) {
    EXPECT_EQ(PainterCanvas::familyFor("Times"), "Liberation Serif");
    EXPECT_EQ(PainterCanvas::familyFor("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(PainterCanvas::familyFor("Courier New"), "Courier New");
}

}  // namespace
}  // namespace kvr

namespace kvr {
namespace {

// A printer's print to a file, as the desktop prints without a printer of the
// system: written whole through the one writer, or the old file kept.
bool printPageToFile(PainterCanvas& canvas, const QString& pdf) {
    // Format and file name have to be set before beginDocument starts painting on the printer.
    // Success is asked for only after endDocument, as a write can still fail while the document is
    // being finished.
    canvas.qprinter()->setOutputFormat(QPrinter::PdfFormat);
    canvas.qprinter()->setOutputFileName(pdf);
    if (!canvas.beginDocument()) return false;
    canvas.textOut(100, 100, "Form II");
    canvas.endDocument();
    return canvas.documentEnded();
}

TEST(PainterCanvasTest, APrintToAFileIsWholeOrLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("form2.pdf");
    auto canvas = PainterCanvas::printer({});
    ASSERT_TRUE(printPageToFile(*canvas, pdf)) << canvas->documentFailure().toStdString();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    // Hidden files are listed too, so a temporary file left beside the PDF would fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"form2.pdf"});
    EXPECT_EQ(canvas->qprinter()->outputFileName(), pdf);

    SmallDisk disk(8);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
    QFile old(disk.path("form2.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    // The canvas is the one that has just printed successfully, so its documentFailure must now
    // tell of this second print.
    EXPECT_FALSE(printPageToFile(*canvas, disk.path("form2.pdf")));
    EXPECT_TRUE(
        canvas->documentFailure().startsWith(disk.path("form2.pdf") + " could not be written: "))
        << canvas->documentFailure().toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"form2.pdf"});
}

}  // namespace
}  // namespace kvr
