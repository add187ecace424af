#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/document_names.h"

namespace kvr {

// The printer dialog runs when the current printer is no longer the one
// remembered at the last choice, or when no printer has been chosen yet.
inline bool PrinterDialogNeeded(bool printerChosen, int rememberedIndex, int currentIndex) {
    return currentIndex != rememberedIndex || !printerChosen;
}

// The desktop program's printer: the system's printers through Qt Print Support.
class PrinterChoice : public PrintTarget {
  public:
    explicit PrinterChoice(AppState& state);
    ~PrinterChoice() override;

    // Select Printer: the printer dialog, then the page grid of the chosen printer.
    void getPrinter(Ui& ui);
    // Before every print: asks for a printer when the rule above says so.
    void testPrinter(Ui& ui);
    // The printer test, then for a printer that prints to a file (also the
    // only choice where the system has no printer) the file, at every print,
    // so that no print writes over an earlier one unasked. The document
    // names the file suggested; the namer's when none is given.
    Page* preparePage(Ui& ui) override;
    Page* preparePage(Ui& ui, const PrintedDocument& document);

    // What is about to print, asked at every preparePage.
    void setDocumentNamer(std::function<PrintedDocument()> namer) { namer_ = std::move(namer); }
    // Told "Form II printed to /a/form2.pdf" once a document has printed.
    void setAnnouncer(std::function<void(const QString&)> announce) {
        announce_ = std::move(announce);
    }
    // A document readied by preparePage is announced when it ends on the
    // printer. A preview or a package that draws onto the printer for the
    // screen as well takes it over here, and announces it when printed.
    std::optional<PrintedDocument> takeReadied();
    void announcePrinted(const PrintedDocument& document);

    // The chosen printer's canvas, opened when first needed.
    PainterCanvas& canvas();

    // The current printer's index in the system's printer list, -1 when it has none.
    int currentPrinterIndex();

  private:
    QPrinter& printer();
    bool pickOutputFile(Ui& ui, const PrintedDocument& document);

    AppState& state_;
    std::unique_ptr<PainterCanvas> canvas_;
    std::optional<Page> page_;
    std::function<PrintedDocument()> namer_;
    std::function<void(const QString&)> announce_;
    std::optional<PrintedDocument> readied_;
};

// "Form II printed to /a/form2.pdf" or "Form II sent to LetterPDF".
QString PrintedMessage(const PrintedDocument& document, const QPrinter& printer);

}  // namespace kvr
