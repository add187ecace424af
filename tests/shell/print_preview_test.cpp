#include "shell/print_preview.h"

#include <gtest/gtest.h>

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>

#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "shell/unchanged_dialogs.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kExample = KVR_EXAMPLE;

bool printOn(const char* key, AppState& state, PrintTarget& target, Ui& ui) {
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, 0};
    return RunForm(*FindForm(key), run);
}

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {pdf, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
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
        AppState straight(folder.folder() + "/");
        AppState recorded(folder.folder() + "/");
        ASSERT_TRUE(RestoreBatch(straight, kExample + "/example.kvf", ui));
        ASSERT_TRUE(RestoreBatch(recorded, kExample + "/example.kvf", ui));

        RecordingCanvas direct;
        FixedPrintTarget directTarget(direct, straight.pageGrid);
        ASSERT_TRUE(printOn(key, straight, directTarget, ui));

        RecordingCanvas measure;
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
        EXPECT_EQ(replayed.pageCount(), direct.pageCount());
        EXPECT_EQ(recorder.pageCount(), direct.pageCount());
        ASSERT_EQ(replayed.texts().size(), 2 * direct.texts().size());
        ASSERT_EQ(replayed.lines().size(), 2 * direct.lines().size());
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

// The preview draws Form I into the chosen printer; its Print gives the pages
// that the same form prints into a PDF file.
TEST(PrintPreview, ShowsThePagesThatThePrinterPrints) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    const QString previewPdf = folder.path("preview.pdf");
    // A printer with the PDF file's page: letter, full page.
    ui.printerPick = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(previewPdf);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setFullPage(true);
        printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    };
    ui.savePicks.push_back({true, previewPdf});  // the printer prints to a file: asked at print

    PrinterChoice printer(state);
    bool previewOn = true;
    PreviewPrintTarget target(printer, state.pageGrid, previewOn, nullptr);
    int previewPages = 0;
    int presented = 0;
    target.setPresenter([&](QPrinter& onto, const PreviewPainter& paint) {
        ++presented;
        QPrintPreviewWidget preview(&onto);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
        preview.updatePreview();
        previewPages = preview.pageCount();
        EXPECT_FALSE(QFile::exists(previewPdf));  // nothing printed while previewed
        preview.print();
    });
    ASSERT_TRUE(printOn("1", state, target, ui));
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(ui.printerDialogs, 1);

    AppState direct(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(direct, kExample + "/example.kvf", ui));
    const QString directPdf = folder.path("direct.pdf");
    auto canvas = PainterCanvas::pdf(directPdf);
    FixedPrintTarget pdfTarget(*canvas, direct.pageGrid);
    ASSERT_TRUE(printOn("1", direct, pdfTarget, ui));
    canvas.reset();

    const QString printed = pdfText(directPdf);
    ASSERT_TRUE(printed.contains("VOLATILE ORGANICS ANALYSIS DATA SHEET"));
    EXPECT_EQ(pdfText(previewPdf).toStdString(), printed.toStdString());
    EXPECT_EQ(previewPages, int(printed.count('\f')));
    EXPECT_GE(previewPages, 2);  // zrt101's compounds fill more than one page
}

TEST(PrintPreview, OffPrintsStraightOnThePrinter) {
    TestFolder folder;
    ScriptedUi ui;
    AppState state(folder.folder() + "/");
    ASSERT_TRUE(RestoreBatch(state, kExample + "/example.kvf", ui));
    const QString pdf = folder.path("printed.pdf");
    ui.printerPick = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    ui.savePicks.push_back({true, pdf});
    PrinterChoice printer(state);
    bool previewOn = false;
    PreviewPrintTarget target(printer, state.pageGrid, previewOn, nullptr);
    int presented = 0;
    target.setPresenter([&](QPrinter&, const PreviewPainter&) { ++presented; });
    ASSERT_TRUE(printOn("5", state, target, ui));
    EXPECT_EQ(presented, 0);
    EXPECT_TRUE(pdfText(pdf).contains("QRT07.3 (5/2005)"));
}
