#include "shell/printer_choice.h"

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
    page_.SetupPage();
    state_.printerChosen = true;
    state_.printerIndex = currentPrinterIndex();
}

void PrinterChoice::testPrinter(Ui& ui) {
    if (PrinterDialogNeeded(state_.printerChosen, state_.printerIndex, currentPrinterIndex()))
        getPrinter(ui);
}

Page& PrinterChoice::preparePage(Ui& ui) {
    testPrinter(ui);
    return page_;
}

}  // namespace kvr
