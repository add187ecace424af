/*
 * Opens a printer when first needed and hands out the page that forms draw on. preparePage settles
 * the printer, asks for a file if the output goes to one, and keeps the document's name in
 * readied_. When the canvas reports the end of the document, that name is taken and announced. The
 * choice of printer is kept in the shared AppState, where testPrinter compares it with the current
 * printer.
 */
#include "shell/printer_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>

#include "data/paths_file.h"
#include "platform/system_printing.h"
#include "shell/desktop_settings.h"

namespace kvr {

namespace {

bool printsToFile(const QPrinter& printer) {
    return Printing().printsToFile(printer);
}

}  // namespace

PrinterChoice::PrinterChoice(AppState& state) : state_(state) {}

PrinterChoice::~PrinterChoice() = default;

QPrinter& PrinterChoice::printer() {
    // Opened when first needed: the first window does not wait for the printing system.
    if (!canvas_) {
        canvas_ = PainterCanvas::printer(Printing().defaultPrinterName());
        // Without a printer of the system Qt prints to a file, on the locale's paper.
        if (printsToFile(*canvas_->qprinter()))
            Printing().setPageSize(*canvas_->qprinter(), QPageSize(QPageSize::Letter));
        canvas_->setDocumentEndedCall([this] {
            // Says nothing when no document is readied, as when the preview has already taken it.
            if (const auto document = takeReadied()) announcePrinted(*document);
        });
        page_.emplace(*canvas_, state_.pageGrid);
    }
    return *canvas_->qprinter();
}

PainterCanvas& PrinterChoice::canvas() {
    // Called for its effect: it makes sure canvas_ exists.
    printer();
    return *canvas_;
}

int PrinterChoice::currentPrinterIndex() {
    // Gives -1 when the printer's name is not in the system's list.
    return static_cast<int>(Printing().printerNames().indexOf(Printing().printerName(printer())));
}

void PrinterChoice::getPrinter(Ui& ui) {
    ui.runPrinterDialog(printer());
    // The dialog may have changed the paper or its orientation, so the page is set up again.
    page_->setupPage();
    state_.printerChosen = true;
    state_.printerIndex = currentPrinterIndex();
}

void PrinterChoice::testPrinter(Ui& ui) {
    if (PrinterDialogNeeded(state_.printerChosen, state_.printerIndex, currentPrinterIndex()))
        getPrinter(ui);
}

Page* PrinterChoice::preparePage(Ui& ui) {
    return preparePage(ui, namer_ ? namer_() : PrintedDocument{});
}

Page* PrinterChoice::preparePage(Ui& ui, const PrintedDocument& document) {
    // Cleared first, so a cancelled file choice leaves no earlier document to be announced.
    readied_.reset();
    testPrinter(ui);
    // A null page means the user cancelled the file choice. The question comes again for each
    // document.
    if (printsToFile(printer()) && !pickOutputFile(ui, document)) return nullptr;
    readied_ = document;
    return &*page_;
}

std::optional<PrintedDocument> PrinterChoice::takeReadied() {
    std::optional<PrintedDocument> document;
    // The swap leaves readied_ empty, so a document is taken once; moving from it would leave it
    // holding a value.
    document.swap(readied_);
    return document;
}

void PrinterChoice::announcePrinted(const PrintedDocument& document) {
    if (announce_ && canvas_) announce_(PrintedMessage(document, printer()));
}

bool PrinterChoice::pickOutputFile(Ui& ui, const PrintedDocument& document) {
    QPrinter& chosen = printer();
    const QString settingsFolder = SettingsFolder(state_.applicationFolder);
    DesktopSettings settings = ReadDesktopSettings(settingsFolder);
    QString folder = settings.pdfFolder;
    // Starts in the remembered folder if it still exists, else in the batch's folder, else in the
    // home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = state_.batchPath.isEmpty() ? QDir::homePath() : QFileInfo(state_.batchPath).path();
    SaveFileRequest request;
    request.filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
    request.defaultExtension = ".pdf";
    request.initialFolder = folder;
    request.fileName = document.fileName;
    const SaveFileResult pick = ui.pickSaveFile(request);
    // Cancelling changes neither the printer nor the settings.
    if (!pick.accepted) return false;
    Printing().setOutputFileName(chosen, pick.file);
    // Only the folder is remembered: for /out/a.pdf that is /out.
    settings.pdfFolder = QFileInfo(pick.file).absolutePath();
    WriteDesktopSettings(settingsFolder, settings);
    return true;
}

QString PrintedMessage(const PrintedDocument& document, const QPrinter& printer) {
    // An untitled document sent to printer P reads "The document sent to P"; output to a file
    // names the file instead.
    const QString title = document.title.isEmpty() ? QString("The document") : document.title;
    if (printsToFile(printer))
        return title + " printed to " +
               QDir::toNativeSeparators(Printing().outputFileName(printer));
    return title + " sent to " + Printing().printerName(printer);
}

}  // namespace kvr
