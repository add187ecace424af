#include "shell/printer_choice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#include "platform/qt_ui.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// "Print to File" in the printer dialog.
void pickPrintToFile(ScriptedUi& ui) {
    ui.printerPick = [](QPrinter& printer) { printer.setOutputFormat(QPrinter::PdfFormat); };
}

}  // namespace

// "Print to file" in the printer dialog: every print asks for its own file,
// suggesting the document's name in the folder of the last PDF.
TEST(PrinterChoice, PrintToFileAsksForTheFileEveryTime) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    pickPrintToFile(ui);
    PrinterChoice choice(state);
    choice.getPrinter(ui);

    const QString pdfs = folder.path("pdfs");
    QDir().mkpath(pdfs);
    ui.savePicks.push_back({true, pdfs + "/b.pdf"});
    EXPECT_NE(choice.preparePage(ui, {"Form II", "form2.pdf"}), nullptr);
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].defaultExtension, ".pdf");
    EXPECT_EQ(ui.saveRequests[0].fileName, "form2.pdf");
    EXPECT_EQ(ui.saveRequests[0].initialFolder, QDir::homePath());  // no batch, no PDF yet

    // Cancelling the file pick calls the print off.
    EXPECT_EQ(choice.preparePage(ui, {"Form I", "form1-ZRT101.pdf"}), nullptr);
    ASSERT_EQ(ui.saveRequests.size(), 2u);
    EXPECT_EQ(ui.saveRequests[1].fileName, "form1-ZRT101.pdf");
    EXPECT_EQ(ui.saveRequests[1].initialFolder, pdfs);

    // The folder is kept from run to run.
    PrinterChoice later(state);
    later.getPrinter(ui);
    EXPECT_EQ(later.preparePage(ui, {"The package", "package.pdf"}), nullptr);
    EXPECT_EQ(ui.saveRequests.back().initialFolder, pdfs);
}

// Without a printer of the system the only choice is a file: Cancel in the
// first printer dialog asks for the file (no "Print Error"), on letter paper.
TEST(PrinterChoice, WithoutAPrinterTheChoiceIsAFileOnLetterPaper) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "the system has a printer";
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    ui.printerDialogAccepts = false;
    PrinterChoice choice(state);
    const QString pdf = folder.path("form5.pdf");
    ui.savePicks.push_back({true, pdf});
    Page* page = choice.preparePage(ui, {"Form V", "form5.pdf"});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ui.printerDialogs, 1);
    EXPECT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(choice.canvas().qprinter()->pageLayout().pageSize().id(), QPageSize::Letter);
    ASSERT_TRUE(page->canvas().beginDocument());
    page->canvas().endDocument();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
}

TEST(PrinterChoice, APrinterChoiceAsksForNoFile) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    PrinterChoice choice(state);
    choice.getPrinter(ui);
    if (choice.canvas().qprinter()->outputFormat() == QPrinter::PdfFormat)
        GTEST_SKIP() << "the system has no printer";
    EXPECT_NE(choice.preparePage(ui), nullptr);
    EXPECT_TRUE(ui.saveRequests.empty());
}

// A document is told once it has ended on the printer: "Form II printed to
// /a/form2.pdf"; one called off at the file pick is not.
TEST(PrinterChoice, TellsWhatWasPrintedWhere) {
    TestFolder folder;
    AppState state(folder.folder() + "/");
    ScriptedUi ui;
    pickPrintToFile(ui);
    PrinterChoice choice(state);
    QStringList told;
    choice.setAnnouncer([&](const QString& text) { told << text; });
    choice.setDocumentNamer([] { return PrintedDocument{"Form II", "form2.pdf"}; });
    const QString pdf = folder.path("form2.pdf");
    ui.savePicks.push_back({true, pdf});
    Page* page = choice.preparePage(ui);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(told.isEmpty());
    ASSERT_TRUE(page->canvas().beginDocument());
    page->canvas().endDocument();
    EXPECT_EQ(told, QStringList{"Form II printed to " + QDir::toNativeSeparators(pdf)});
    EXPECT_EQ(choice.preparePage(ui), nullptr);
    EXPECT_EQ(told.size(), 1);
}

// The printer dialog chooses a printer: it says "Select Printer" and has
// OK and Cancel, not Print.
TEST(PrinterChoice, TheDialogIsAPrinterSelection) {
    QtUi ui;
    QPrinter printer;
    QString title;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        auto* box = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        for (const QDialogButtonBox::StandardButton which :
             {QDialogButtonBox::Ok, QDialogButtonBox::Cancel})
            if (QPushButton* button = box->button(which)) buttons << button->text();
        dialog->reject();
    });
    EXPECT_FALSE(ui.runPrinterDialog(printer));
    EXPECT_EQ(title, "Select Printer");
    EXPECT_EQ(buttons, (QStringList{"&OK", "&Cancel"}));
}

// A message box is wide enough for its title beside the title bar's buttons.
TEST(QtUiMessages, TheTitleIsNeverCut) {
    QtUi ui;
    int width = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->accept();
    });
    ui.showMessage("Incorrect Time Format", "OK", MessageIcon::None);
    EXPECT_GE(width, titleWidth + 120);
}
