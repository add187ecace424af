/*
 * Checks that a form or a whole package gives the same pages whether it is drawn directly,
 * replayed from a recording, or shown in a preview and then printed. The recorder tests compare
 * the texts and lines held by RecordingCanvas. The preview tests print into PDF files through a
 * scripted printer choice, which must be set up before printing starts, and compare what pdftotext
 * and qpdf read from them, so both programs must be installed. Mostly a presenter callback takes
 * the place of the preview dialog; one test opens the real dialog and presses its buttons from a
 * timer.
 */
#include "shell/print_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <tuple>

#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "shell/batch_commands.h"
#include "shell/deliverable_view.h"
#include "shell/form_table.h"
#include "shell/package.h"
#include "shell/qc_summary_window.h"
#include "shell/unchanged_dialogs.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

// Runs one form for sample 0 and returns RunForm's result. The key must name a form in the table,
// since what FindForm returns is dereferenced unchecked.
bool printOn(const char* key, AppState& state, PrintTarget& target, Ui& ui) {
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, 0};
    return RunForm(*FindForm(key), run);
}

// Gives what the program wrote to its standard output, waiting up to 60 seconds. A program that
// does not start gives an empty text and no failure, so a caller that compares two outputs has to
// check first that one holds something expected.
QString output(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The "-" sends the text to standard output instead of a file beside the PDF.
QString pdfText(const QString& pdf) {
    return output("pdftotext", {pdf, "-"});
}

QString bookmarksOf(const QString& pdf) {
    return output("qpdf", {"--json", "--json-key=outlines", pdf});
}

// A printer that prints into the file: letter, full page, as the PDF canvas.
void printToFile(ScriptedUi& ui, const QString& pdf) {
    // pdf is captured by copy because the callback runs later, after this function has returned.
    ui.printerPick = [pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Full page puts the origin at the corner of the paper instead of the printable area, so
        // positions match those of the PDF canvas.
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    ui.savePicks.push_back({true, pdf});  // the printer prints to a file: asked at print
}

}  // namespace

// What a form draws through the recorder and then replays is what it draws
// straight onto the canvas: Form VI turns the page to landscape, Form I
// wraps names by their measured width.
TEST(DocumentRecorder, ReplaysTheFormAsDrawnStraight) {
    for (const char* key : {"1", "6"}) {
        SCOPED_TRACE(key);
        TestFolder folder;
        ScriptedUi ui;
        // Each run has a state of its own, restored from the same batch, so nothing the first run
        // leaves in its state can reach the second.
        AppState straight(folder.folder() + "/");
        AppState recorded(folder.folder() + "/");
        ASSERT_TRUE(RestoreBatch(straight, kExample + "/example.kvf", ui));
        ASSERT_TRUE(RestoreBatch(recorded, kExample + "/example.kvf", ui));

        RecordingCanvas direct;
        FixedPrintTarget directTarget(direct, straight.pageGrid);
        ASSERT_TRUE(printOn(key, straight, directTarget, ui));

        RecordingCanvas measure;
        // The recorder is built on a canvas that serves for measuring, and keeps the drawing for
        // replay().
        DocumentRecorder recorder(measure);
        int ended = 0;
        recorder.setDocumentEnded([&] { ++ended; });
        FixedPrintTarget recordTarget(recorder, recorded.pageGrid);
        ASSERT_TRUE(printOn(key, recorded, recordTarget, ui));
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(measure.documentsBegun(), 0);  // the measuring canvas draws nothing

        RecordingCanvas replayed;
        // Replayed twice, as a preview draws for the screen and then for Print.
        ASSERT_TRUE(recorder.replay(replayed));
        ASSERT_TRUE(recorder.replay(replayed));
        EXPECT_EQ(replayed.documentsBegun(), 2);
        // The page count is that of one document even after two replays, so the numbering starts
        // again with each document.
        EXPECT_EQ(replayed.pageCount(), direct.pageCount());
        EXPECT_EQ(recorder.pageCount(), direct.pageCount());
        // The sizes are asserted, not just expected, because the loops below index into the second
        // half of these lists.
        ASSERT_EQ(replayed.texts().size(), 2 * direct.texts().size());
        ASSERT_EQ(replayed.lines().size(), 2 * direct.lines().size());
        // The second replay begins where the first ended: with 40 texts drawn directly, text 0 is
        // compared with replayed text 40, and text 39 with 79. The first replay is covered by the
        // total alone.
        const size_t second = direct.texts().size();
        for (size_t i = 0; i < direct.texts().size(); ++i) {
            const auto& a = direct.texts()[i];
            const auto& b = replayed.texts()[second + i];
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.at, b.at) << a.text.toStdString();
            EXPECT_EQ(a.fontSize, b.fontSize);
            EXPECT_EQ(a.bold, b.bold);
            EXPECT_EQ(a.page, b.page);
        }
        const size_t secondLine = direct.lines().size();
        for (size_t i = 0; i < direct.lines().size(); ++i) {
            EXPECT_EQ(direct.lines()[i].from, replayed.lines()[secondLine + i].from);
            EXPECT_EQ(direct.lines()[i].to, replayed.lines()[secondLine + i].to);
            EXPECT_EQ(direct.lines()[i].penWidth, replayed.lines()[secondLine + i].penWidth);
        }
    }
}

// Documents replayed as one are one job: each begins on a new page, and one
// of the other orientation is drawn turned on its pages.
TEST(DocumentRecorder, ReplaysSeveralDocumentsAsOne) {
    RecordingCanvas measure;
    // Records a document of the given number of pages, with the same text on each. The orientation
    // is set on the measuring canvas before the document begins, and put back to portrait
    // afterwards so that the next recording does not start out turned.
    const auto draw = [&measure](Orientation orientation, const QString& text, int pages) {
        auto recorder = std::make_unique<DocumentRecorder>(measure);
        measure.setOrientation(orientation);
        recorder->beginDocument();
        for (int page = 1; page <= pages; ++page) {
            // beginDocument() already opens page 1, so a new page is asked for from the second
            // page on.
            if (page > 1) recorder->newPage();
            recorder->textOut(10, 20, text);
        }
        recorder->endDocument();
        measure.setOrientation(Orientation::Portrait);
        return recorder;
    };
    const auto first = draw(Orientation::Portrait, "portrait", 2);
    const auto turned = draw(Orientation::Landscape, "landscape", 2);
    const auto last = draw(Orientation::Portrait, "after", 1);

    RecordingCanvas job;
    // Pages are numbered through the whole job: two portrait pages give 1 and 2, the two landscape
    // ones 3 and 4, and the last document 5. The job itself stays portrait, and only the landscape
    // texts are marked as turned.
    ASSERT_TRUE(ReplayAsOneDocument({first.get(), turned.get(), last.get()}, job));
    EXPECT_EQ(job.documentsBegun(), 1);
    EXPECT_EQ(job.documentsEnded(), 1);
    EXPECT_EQ(job.orientation(), Orientation::Portrait);
    std::vector<std::tuple<QString, int, bool>> drawn;
    for (const RecordingCanvas::Text& text : job.texts())
        drawn.emplace_back(text.text, text.page, text.turned);
    EXPECT_EQ(drawn, (std::vector<std::tuple<QString, int, bool>>{{"portrait", 1, false},
                                                                  {"portrait", 2, false},
                                                                  {"landscape", 3, true},
                                                                  {"landscape", 4, true},
                                                                  {"after", 5, false}}));
    // With no documents there is nothing to print, and the result is false.
    EXPECT_FALSE(ReplayAsOneDocument({}, job));
}

// The preview draws Form I into the chosen printer; its Print gives the pages
// that the same form prints into a PDF file.
TEST(PrintPreview, ShowsThePagesThatThePrinterPrints) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    const QString previewPdf = folder.path("preview.pdf");
    printToFile(ui, previewPdf);

    PrinterChoice printer(state);
    bool previewOn = true;
    PreviewPrintTarget target(printer, state.pageGrid, previewOn, nullptr);
    int previewPages = 0;
    int presented = 0;
    // Takes the place of the preview dialog: it lays the pages out, counts them and prints at
    // once. The result true reports that the pages were printed.
    target.setPresenter([&](QPrinter& onto, const PreviewPainter& paint) {
        ++presented;
        QPrintPreviewWidget preview(&onto);
        // The painter must be connected before updatePreview(), which asks for the pages to be
        // painted; the page count is read after that.
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
        preview.updatePreview();
        previewPages = preview.pageCount();
        EXPECT_FALSE(QFile::exists(previewPdf));  // nothing printed while previewed
        preview.print();
        return true;
    });
    ASSERT_TRUE(printOn("1", state, target, ui));
    EXPECT_EQ(presented, 1);
    // The printer is asked for once, for the preview; printing from it must not ask again.
    EXPECT_EQ(ui.printerDialogs, 1);

    AppState direct(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(direct, kExample + "/example.kvf", ui));
    const QString directPdf = folder.path("direct.pdf");
    auto canvas = PainterCanvas::pdf(directPdf);
    FixedPrintTarget pdfTarget(*canvas, direct.pageGrid);
    ASSERT_TRUE(printOn("1", direct, pdfTarget, ui));
    // Destroying the canvas finishes the PDF, so this must come before pdftotext reads the file.
    canvas.reset();

    const QString printed = pdfText(directPdf);
    // Asserted before the comparison, since two empty outputs would also be equal.
    ASSERT_TRUE(printed.contains("VOLATILE ORGANICS ANALYSIS DATA SHEET"));
    EXPECT_EQ(pdfText(previewPdf).toStdString(), printed.toStdString());
    // pdftotext ends each page with a form feed, so a text with three of them comes from three
    // pages.
    EXPECT_EQ(previewPages, int(printed.count('\f')));
    EXPECT_GE(previewPages, 2);  // zrt101's compounds fill more than one page
}

TEST(PrintPreview, OffPrintsStraightOnThePrinter) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    const QString pdf = folder.path("printed.pdf");
    // Page size and margins are left as the printer has them, since this test looks only for a
    // text on the page and not for its position.
    ui.printerPick = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    ui.savePicks.push_back({true, pdf});
    PrinterChoice printer(state);
    bool previewOn = false;
    PreviewPrintTarget target(printer, state.pageGrid, previewOn, nullptr);
    int presented = 0;
    // Would count the call and report success, so a preview shown by mistake appears in presented
    // and not as a failed print.
    target.setPresenter([&](QPrinter&, const PreviewPainter&) { return ++presented > 0; });
    ASSERT_TRUE(printOn("5", state, target, ui));
    EXPECT_EQ(presented, 0);
    EXPECT_TRUE(pdfText(pdf).contains("QRT07.3 (5/2005)"));
}

// Print Package previews the whole package in one preview when the preview
// is on; printed to a file, with or without the preview, it is the package
// PDF that the command line writes, bookmarks and all.
TEST(PrintPreview, PrintPackageShowsTheWholePackage) {
    TestFolder folder;
    ScriptedUi ui;
    const QString expected = folder.path("command-line.pdf");
    AppState restored(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(restored, kExample + "/example.kvf", ui));
    // Written once, ahead of the loop; both passes are compared with this one file.
    const PackageResult written = WritePackagePdf(restored, expected, ui);
    ASSERT_TRUE(written.written);

    for (const bool previewOn : {true, false}) {
        SCOPED_TRACE(previewOn);
        AppState state(folder.folder() + "/");
        ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
        // Each pass prints to a file name of its own; with a shared one, the file left by the
        // first pass could be taken for the output of the second.
        const QString pdf = folder.path(previewOn ? "previewed.pdf" : "printed.pdf");
        printToFile(ui, pdf);
        state.printPreview = previewOn;
        PrinterChoice printer(state);
        int presented = 0;
        int previewPages = 0;
        int summaries = 0;
        // The example's flags come first in the QC summary, and the analyst goes on.
        QTimer::singleShot(0, [&] {
            // Queued before PrintPackageClick, which blocks in the QC summary until it is
            // accepted. If another dialog were in front, the cast would give null and summaries
            // would stay 0.
            if (auto* summary = qobject_cast<TQCSummaryForm*>(QApplication::activeModalWidget())) {
                ++summaries;
                summary->accept();
            }
        });
        PrintPackageClick(
            state, printer, ui, nullptr, [&](QPrinter& onto, const PreviewPainter& paint) {
                ++presented;
                QPrintPreviewWidget preview(&onto);
                QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
                preview.updatePreview();
                previewPages = preview.pageCount();
                EXPECT_FALSE(QFile::exists(pdf));
                preview.print();
                return true;
            });
        EXPECT_EQ(summaries, 1);
        EXPECT_EQ(presented, previewOn ? 1 : 0);
        if (previewOn) {
            // Holds the preview to the page count that the command-line writer reported.
            EXPECT_EQ(previewPages, written.pages);
        }
        EXPECT_EQ(pdfText(pdf).toStdString(), pdfText(expected).toStdString());
        const QString bookmarks = bookmarksOf(pdf);
        // Makes sure that qpdf did read bookmarks, since the comparison below would also hold for
        // two empty outputs.
        EXPECT_TRUE(bookmarks.contains("Form I-TIC"));
        EXPECT_EQ(bookmarks.toStdString(), bookmarksOf(expected).toStdString());
    }
}

// The preview's Print prints onto the printer already chosen, a file here,
// without a second printer dialog; Close prints nothing.
TEST(PrintPreview, PrintGoesToTheChosenPrinterWithoutAnotherDialog) {
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print);
        TestFolder folder;
        const QString pdf = folder.path("previewed.pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The painter is local, so painting ends when the function returns and the printer can
        // finish its document.
        const PreviewPainter paint = [](QPrinter* onto) {
            QPainter painter(onto);
            painter.drawText(100, 100, "previewed page");
        };
        QStringList otherDialogs;
        // Runs in the modal loop of ShowPrintPreviewDialog, where the preview is the active modal
        // widget, and picks the button for this pass.
        QTimer::singleShot(0, [&] {
            QWidget* preview = QApplication::activeModalWidget();
            ASSERT_NE(preview, nullptr);
            auto* button = preview->findChild<QPushButton*>(print ? "PrintButton" : "CloseButton");
            ASSERT_NE(button, nullptr);
            // Whatever else opens is noted and called off.
            QTimer::singleShot(0, [&] {
                // Queued ahead of the click, so it also gets its turn while a second modal dialog
                // blocks the click. The preview itself is left alone; another dialog is noted by
                // class name and closed, so the test fails with that name instead of hanging.
                if (QWidget* other = QApplication::activeModalWidget(); other && other != preview) {
                    otherDialogs << other->metaObject()->className();
                    other->close();
                }
            });
            button->click();
        });
        // The result tells whether Print was used: true in the first pass, false after Close.
        EXPECT_EQ(ShowPrintPreviewDialog(printer, paint, nullptr), print);
        EXPECT_TRUE(otherDialogs.isEmpty()) << otherDialogs.join(", ").toStdString();
        // After Close there is no file to read, so the output is empty and the text is not found,
        // as expected for print == false.
        EXPECT_EQ(pdfText(pdf).contains("previewed page"), print);
    }
}

// With the preview on, the print is told only once Print has printed it.
TEST(PrintPreview, TellsThePrintOnlyWhenPrinted) {
    for (const bool print : {true, false}) {
        SCOPED_TRACE(print);
        TestFolder folder;
        ScriptedUi ui;
        AppState state(folder.folder() + "/");
        ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
        const QString pdf = folder.path("form5.pdf");
        printToFile(ui, pdf);
        PrinterChoice printer(state);
        QStringList told;
        // Collects each announcement, so a message given twice would fail the comparison as well
        // as a missing one.
        printer.setAnnouncer([&](const QString& text) { told << text; });
        printer.setDocumentNamer([] { return PrintedDocument{"Form V", "form5.pdf"}; });
        bool previewOn = true;
        PreviewPrintTarget target(printer, state.pageGrid, previewOn, nullptr);
        target.setPresenter([&](QPrinter& onto, const PreviewPainter& paint) {
            QPrintPreviewWidget preview(&onto);
            QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
            preview.updatePreview();
            // The pages are laid out in both passes, and only the first prints them, so painting
            // for the preview alone must not set off the announcement.
            if (print) preview.print();
            return print;
        });
        // A preview closed without printing is no failure of the form: the run returns true in
        // both passes.
        ASSERT_TRUE(printOn("5", state, target, ui));
        // The message joins the title from the document namer with the path of the file chosen for
        // the printer, not the bare "form5.pdf" that the namer gives.
        EXPECT_EQ(told, print ? QStringList{"Form V printed to " + QDir::toNativeSeparators(pdf)}
                              : QStringList{});
    }
}
