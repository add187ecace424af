#include "shell/print_preview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace kvr {

PreviewPrintTarget::PreviewPrintTarget(PrinterChoice& printer, PageGrid& grid,
                                       const bool& previewOn, QWidget* parent)
    : printer_(printer), grid_(grid), previewOn_(previewOn), parent_(parent) {}

Page* PreviewPrintTarget::preparePage(Ui& ui) {
    Page* page = printer_.preparePage(ui);
    if (!page || !previewOn_) return page;
    page_.reset();
    recorder_.emplace(page->canvas());
    recorder_->setDocumentEnded([this] { showPreview(); });
    page_.emplace(*recorder_, grid_);
    return &*page_;
}

void PreviewPrintTarget::showPreview() {
    PainterCanvas& canvas = printer_.canvas();
    QPrinter* printer = canvas.qprinter();
    if (!printer) return;
    const PreviewPainter paint = [this, &canvas](QPrinter* onto) {
        if (recorder_ && onto == canvas.qprinter()) recorder_->replay(canvas);
    };
    if (presenter_)
        presenter_(*printer, paint);
    else
        ShowPrintPreviewDialog(*printer, paint, parent_);
}

bool ShowPrintPreviewDialog(QPrinter& printer, const PreviewPainter& paint, QWidget* parent) {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle("Print Preview");
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, paint);
    dialog.resize(900, 700);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace kvr
