#pragma once

#include "platform/ui.h"
#include "print/page_toolkit.h"

namespace kvr {

// Where a form command prints: the desktop program's chosen printer, a PDF
// file or a recording canvas.
class PrintTarget {
  public:
    virtual ~PrintTarget() = default;
    // Runs the printer test before a document begins (it may ask for a
    // printer or a file) and returns the page to draw on, its grid set up;
    // nullptr when the person called the print off.
    virtual Page* preparePage(Ui& ui) = 0;
};

// A target whose canvas is fixed: a PDF file, a named printer or a test
// canvas. Every document gets the page setup: grid, pen and font.
class FixedPrintTarget : public PrintTarget {
  public:
    FixedPrintTarget(Canvas& canvas, PageGrid& grid) : page_(canvas, grid) {}
    Page* preparePage(Ui&) override {
        page_.setupPage();
        return &page_;
    }

  private:
    Page page_;
};

}  // namespace kvr
