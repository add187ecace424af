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
    // printer) and returns the page to draw on, its grid set up.
    virtual Page& preparePage(Ui& ui) = 0;
};

// A target whose canvas is fixed: a PDF file, a named printer or a test canvas.
class FixedPrintTarget : public PrintTarget {
  public:
    FixedPrintTarget(Canvas& canvas, PageGrid& grid) : page_(canvas, grid) {}
    Page& preparePage(Ui&) override {
        if (page_.grid().pixelsPerInchX == 0) page_.SetupPage();
        return page_;
    }

  private:
    Page page_;
};

}  // namespace kvr
