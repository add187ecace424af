#include "shell/printer_choice.h"

#include <QFileInfo>
#include <QPrinterInfo>

namespace kvr {

PrinterChoice::PrinterChoice(AppState& state)
    : state_(state),
      canvas_(PainterCanvas::printer(QPrinterInfo::defaultPrinterName())),
      page_(*canvas_, state.pageGrid) {}

int PrinterChoice::currentPrinterIndex() const {
    return static_cast<int>(
        QPrinterInfo::availablePrinterNames().indexOf(canvas_->qprinter().printerName()));
}

void PrinterChoice::getPrinter(Ui& ui) {
    ui.runPrinterDialog(canvas_->qprinter());
    page_.setupPage();
    state_.printerChosen = true;
    state_.printerIndex = currentPrinterIndex();
}

void PrinterChoice::testPrinter(Ui& ui) {
    if (PrinterDialogNeeded(state_.printerChosen, state_.printerIndex, currentPrinterIndex()))
        getPrinter(ui);
}

Page* PrinterChoice::preparePage(Ui& ui) {
    testPrinter(ui);
    if (!canvas_->qprinter().outputFileName().isEmpty() && !pickOutputFile(ui)) return nullptr;
    return &page_;
}

bool PrinterChoice::pickOutputFile(Ui& ui) {
    QPrinter& printer = canvas_->qprinter();
    SaveFileRequest request;
    request.filter = "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*";
    request.defaultExtension = ".pdf";
    request.initialFolder = QFileInfo(printer.outputFileName()).absolutePath();
    const SaveFileResult pick = ui.pickSaveFile(request);
    if (!pick.accepted) return false;
    printer.setOutputFileName(pick.file);
    return true;
}

}  // namespace kvr
