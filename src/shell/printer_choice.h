#pragma once

#include <memory>
#include <optional>

#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"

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
    // A printer dialog choice of "print to file" asks for the file at every
    // print, so that no print writes over an earlier one unasked.
    Page* preparePage(Ui& ui) override;

    // The chosen printer's canvas, opened when first needed.
    PainterCanvas& canvas();

    // The current printer's index in the system's printer list, -1 when it has none.
    int currentPrinterIndex();

  private:
    QPrinter& printer();
    bool pickOutputFile(Ui& ui);

    AppState& state_;
    std::unique_ptr<PainterCanvas> canvas_;
    std::optional<Page> page_;
};

}  // namespace kvr
