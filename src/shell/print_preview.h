#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "print/document_recorder.h"
#include "print/print_target.h"
#include "shell/printer_choice.h"

class QPrinter;
class QWidget;

namespace kvr {

// Draws the previewed document onto the printer it is given.
using PreviewPainter = std::function<void(QPrinter* printer)>;
// Shows the preview of a document on the printer: draws through the painter
// for the screen, and once more for Print. True when Print printed it.
using PreviewPresenter = std::function<bool(QPrinter& printer, const PreviewPainter& paint)>;

// The desktop program's print target: the chosen printer, and with the
// preview on, every document is shown in a preview window first. The form
// draws its whole document as on the printer; nothing reaches the printer
// unless the analyst presses Print in the preview.
class PreviewPrintTarget : public PrintTarget {
  public:
    // previewOn is read at every document.
    PreviewPrintTarget(PrinterChoice& printer, PageGrid& grid, const bool& previewOn,
                       QWidget* parent);

    // The preview window; by default Qt's print preview dialog, modal.
    void setPresenter(PreviewPresenter presenter) { presenter_ = std::move(presenter); }

    Page* preparePage(Ui& ui) override;

  private:
    void showPreview();

    PrinterChoice& printer_;
    PageGrid& grid_;
    const bool& previewOn_;
    QWidget* parent_;
    PreviewPresenter presenter_;
    std::optional<DocumentRecorder> recorder_;
    std::optional<Page> page_;
    std::optional<PrintedDocument> previewed_;
};

// The print preview window over the printer, with Print and Close: Print
// prints onto that printer as it stands. True when Print printed.
bool ShowPrintPreviewDialog(QPrinter& printer, const PreviewPainter& paint, QWidget* parent);

}  // namespace kvr
