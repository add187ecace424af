/*
 * Puts a preview between a form and the chosen printer. With the preview on, preparePage gives the
 * form a page on a recorder, and the end of the form's document opens the preview. The recording
 * is replayed for the screen and again for Print, and only a printed document is announced. With
 * the preview off, the form gets the printer's own page.
 */
#include "shell/print_preview.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/system_printing.h"

namespace kvr {

PreviewPrintTarget::PreviewPrintTarget(PrinterChoice& printer, PageGrid& grid,
                                       const bool& previewOn, QWidget* parent)
    : printer_(printer), grid_(grid), previewOn_(previewOn), parent_(parent) {}

Page* PreviewPrintTarget::preparePage(Ui& ui) {
    Page* page = printer_.preparePage(ui);
    if (!page || !previewOn_) return page;
    // Drawn for the screen first: told printed only when Print prints it.
    previewed_ = printer_.takeReadied();
    // The page draws on the recorder, so it goes before the recorder is replaced.
    page_.reset();
    recorder_.emplace(page->canvas());
    // The form's own end of document opens the preview, so showPreview runs while the form is
    // still printing.
    recorder_->setDocumentEnded([this] { showPreview(); });
    page_.emplace(*recorder_, grid_);
    return &*page_;
}

void PreviewPrintTarget::showPreview() {
    PainterCanvas& canvas = printer_.canvas();
    QPrinter* printer = canvas.qprinter();
    if (!printer) return;
    const PreviewPainter paint = [this, &canvas](QPrinter* onto) {
        // Replays only onto the chosen printer; for another one the painter draws nothing.
        if (recorder_ && onto == canvas.qprinter()) recorder_->replay(canvas);
    };
    const bool printed =
        presenter_ ? presenter_(*printer, paint) : ShowPrintPreviewDialog(*printer, paint, parent_);
    if (printed && previewed_) printer_.announcePrinted(*previewed_);
    // Cleared after Close as well, so an unprinted document is not announced later.
    previewed_.reset();
}

bool ShowPrintPreviewDialog(QPrinter& printer, const PreviewPainter& paint, QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("PrintPreviewDialog");
    dialog.setWindowTitle("Print Preview");
    QWidget* preview = Printing().newPreview(printer, paint, &dialog);
    auto* print = new QPushButton("&Print", &dialog);
    print->setObjectName("PrintButton");
    auto* close = new QPushButton("&Close", &dialog);
    close->setObjectName("CloseButton");
    print->setDefault(true);
    // The pages go onto the printer (or file) already chosen: no second printer dialog.
    QObject::connect(print, &QPushButton::clicked, &dialog, [&dialog, preview] {
        // Prints before accepting, since accept() ends exec() and makes this function return true;
        // Close makes it return false.
        Printing().printPreview(preview);
        dialog.accept();
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(preview, 1);
    layout->addLayout(buttons);
    dialog.resize(900, 700);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kvr
