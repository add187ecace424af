#include "shell/printer_choice.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace kvr {

PrinterChoice::PrinterChoice(AppState& state) : state_(state) {}

PrinterChoice::~PrinterChoice() = default;

QPrinter& PrinterChoice::printer() {
    // Opened when first needed: the first window does not wait for the printing system.
    if (!canvas_) {
        canvas_ = PainterCanvas::printer(QPrinterInfo::defaultPrinterName());
        page_.emplace(*canvas_, state_.pageGrid);
    }
    return *canvas_->qprinter();
}

PainterCanvas& PrinterChoice::canvas() {
    printer();
    return *canvas_;
}

int PrinterChoice::currentPrinterIndex() {
    return static_cast<int>(QPrinterInfo::availablePrinterNames().indexOf(printer().printerName()));
}

void PrinterChoice::getPrinter(Ui& ui) {
    ui.runPrinterDialog(printer());
    page_->setupPage();
    state_.printerChosen = true;
    state_.printerIndex = currentPrinterIndex();
}

void PrinterChoice::testPrinter(Ui& ui) {
    if (PrinterDialogNeeded(state_.printerChosen, state_.printerIndex, currentPrinterIndex()))
        getPrinter(ui);
}

Page* PrinterChoice::preparePage(Ui& ui) {
    testPrinter(ui);
    if (!printer().outputFileName().isEmpty() && !pickOutputFile(ui)) return nullptr;
    return &*page_;
}

bool PrinterChoice::pickOutputFile(Ui& ui) {
    QPrinter& chosen = printer();
    SaveFileRequest request;
    request.filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
    request.defaultExtension = ".pdf";
    request.initialFolder = QFileInfo(chosen.outputFileName()).absolutePath();
    const SaveFileResult pick = ui.pickSaveFile(request);
    if (!pick.accepted) return false;
    chosen.setOutputFileName(pick.file);
    return true;
}

}  // namespace kvr
