// Qt Print Support behind SystemPrinting: a module of its own on Linux,
// linked into the program on Windows.

#include <QDialogButtonBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "platform/system_printing.h"

namespace kvr {

namespace {

// Holds no state of its own: each method works on the printer or preview handed to it, so one
// const object can serve every caller.
class QtPrinting : public SystemPrinting {
  public:
    std::unique_ptr<QPagedPaintDevice> newPrinter(const QString& name,
                                                  QPrinter*& printer) const override {
        auto made = std::make_unique<QPrinter>(QPrinter::HighResolution);
        made->setOutputFormat(QPrinter::NativeFormat);
        made->setPrinterName(name);
        // The forms are letter forms: the queue's own paper, else letter.
        const QPageSize paper = QPrinterInfo::printerInfo(name).defaultPageSize();
        // A name that no printer has gives a null QPrinterInfo, whose page size is invalid, so
        // that case ends up with letter too.
        made->setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::Letter));
        // The same object under its full type, which spares the caller a cast. It is not a second
        // owner and dangles once the returned device is gone.
        printer = made.get();
        return made;
    }
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }

    bool isValid(const QPrinter& printer) const override { return printer.isValid(); }
    bool printsToFile(const QPrinter& printer) const override {
        return printer.outputFormat() == QPrinter::PdfFormat;
    }
    QString printerName(const QPrinter& printer) const override { return printer.printerName(); }
    QString outputFileName(const QPrinter& printer) const override {
        return printer.outputFileName();
    }
    void setOutputFileName(QPrinter& printer, const QString& fileName) const override {
        printer.setOutputFileName(fileName);
    }
    void setPageSize(QPrinter& printer, const QPageSize& size) const override {
        printer.setPageSize(size);
    }

    bool runPrinterDialog(QPrinter& printer, QWidget* parent) const override {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle("Select Printer");
        // A choice of printer, not a print: Cancel keeps the printer and the print goes on.
        for (auto* box : dialog.findChildren<QDialogButtonBox*>()) {
            // button() gives null for a button the box lacks, and a dialog without such a box
            // skips the loop, so the texts are changed only where they exist.
            if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) ok->setText("&OK");
            if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
                cancel->setText("&Cancel");
        }
        return dialog.exec() == QDialog::Accepted;
    }
    QWidget* newPreview(QPrinter& printer, std::function<void(QPrinter*)> paint,
                        QWidget* parent) const override {
        // The parent deletes the preview, but the printer is only pointed to and must outlive it.
        auto* preview = new QPrintPreviewWidget(&printer, parent);
        // With the preview as context, the connection and the paint function it holds go when the
        // preview does. The function may run more than once, so it must draw all pages afresh at
        // each call.
        QObject::connect(preview, &QPrintPreviewWidget::paintRequested, preview, std::move(paint));
        return preview;
    }
    void printPreview(QWidget* preview) const override {
        // The cast is unchecked: only a widget made by newPreview() may come here. Printing emits
        // paintRequested again, so the paint function runs once more, now for the printer.
        static_cast<QPrintPreviewWidget*>(preview)->print();
    }
};

}  // namespace

}  // namespace kvr

const kvr::SystemPrinting* kvr_system_printing() {
    // Made at the first call and kept until the program ends, so the caller never deletes what it
    // gets.
    static const kvr::QtPrinting printing;
    return &printing;
}
