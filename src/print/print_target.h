#pragma once

#include <optional>
#include <utility>

#include "platform/ui.h"
#include "print/form_data.h"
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
    // The form's table, computed just before its page is asked for: the CSV
    // export and the QC summary take it here.
    virtual void tableReady(FormData /*table*/) {}
    // False for a target that only takes the table: its preparePage is
    // always nullptr, so a form may hand it the rows it would print.
    virtual bool printsPages() const { return true; }
};

// A target that prints nothing and keeps the form's table.
class TableTarget : public PrintTarget {
  public:
    Page* preparePage(Ui&) override { return nullptr; }
    void tableReady(FormData table) override { table_ = std::move(table); }
    bool printsPages() const override { return false; }
    const std::optional<FormData>& table() const { return table_; }
    std::optional<FormData> takeTable() { return std::exchange(table_, std::nullopt); }

  private:
    std::optional<FormData> table_;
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
    void tableReady(FormData table) override { notChecked_ = std::move(table.notChecked); }
    // What the form printed last leaves empty or unchecked.
    const std::vector<NotChecked>& notChecked() const { return notChecked_; }

  private:
    Page page_;
    std::vector<NotChecked> notChecked_;
};

}  // namespace kvr
