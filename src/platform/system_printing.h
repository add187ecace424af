#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPageSize;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace kvr {

// What the program asks of Qt Print Support: the printers of the system, their
// dialog and the print preview. Only a print to a printer needs it, and its
// libraries take a good part of the first window's start to load, so on Linux
// it is a module of its own, loaded when first asked (see Printing()).
// Everything else passes a QPrinter along without calling it.
class SystemPrinting {
  public:
    virtual ~SystemPrinting() = default;

    // A printer of the system by its name, at high resolution, on the queue's
    // own paper (letter when it has none). The device is the printer and owns it.
    virtual std::unique_ptr<QPagedPaintDevice> newPrinter(const QString& name,
                                                          QPrinter*& printer) const = 0;
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;

    virtual bool isValid(const QPrinter& printer) const = 0;
    // Whether it prints to a PDF file (what Qt offers when the system has no printer).
    virtual bool printsToFile(const QPrinter& printer) const = 0;
    virtual QString printerName(const QPrinter& printer) const = 0;
    virtual QString outputFileName(const QPrinter& printer) const = 0;
    virtual void setOutputFileName(QPrinter& printer, const QString& fileName) const = 0;
    virtual void setPageSize(QPrinter& printer, const QPageSize& size) const = 0;

    // The "Select Printer" dialog on the printer; false when it is cancelled.
    virtual bool runPrinterDialog(QPrinter& printer, QWidget* parent) const = 0;
    // A preview of the pages that paint draws onto the printer, as a child of parent.
    virtual QWidget* newPreview(QPrinter& printer, std::function<void(QPrinter*)> paint,
                                QWidget* parent) const = 0;
    // Prints a preview's pages on its printer.
    virtual void printPreview(QWidget* preview) const = 0;
};

// Qt Print Support, loaded at the first call (once, never unloaded). A program
// whose printing module is missing cannot go on printing and ends with a message.
const SystemPrinting& Printing();

}  // namespace kvr

// The printing module's one entry point.
extern "C" const kvr::SystemPrinting* kvr_system_printing();
