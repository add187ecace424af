#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <memory>
#include <optional>

class QPrinter;

namespace kvr {
class WholeFile;
}

#include "print/canvas.h"
#include "print/font_measures.h"

namespace kvr {

// A canvas on QPainter: a PDF file (through QPdfWriter, without the printing
// system) or a printer of the system (through QPrinter). The painter opens at
// beginDocument and closes at endDocument, so the file or print job exists
// only once a document has been begun. A printer that prints to a PDF file
// writes it through the one writer (WholeFile): the file takes the old one's
// place only once the document has ended whole.
class PainterCanvas : public Canvas {
  public:
    // A letter page at 1200 dpi, full page with no margins, so a grid inch
    // is an inch of paper.
    static std::unique_ptr<PainterCanvas> pdf(const QString& fileName);
    // The same into an open device (a WholeFile's), which the canvas does not own.
    static std::unique_ptr<PainterCanvas> pdf(QIODevice* device);
    // A printer by its system name, on the queue's default paper (letter when
    // it has none); its printable area is the page.
    static std::unique_ptr<PainterCanvas> printer(const QString& printerName);
    // Whether the system has a printer of that name.
    static bool printerExists(const QString& printerName);

    ~PainterCanvas() override;

    bool isValid() const;
    // Called when a document has ended cleanly: the file written, the job
    // handed to the printing system.
    void setDocumentEndedCall(std::function<void()> call) { endedCall_ = std::move(call); }
    // The printer of a printer canvas; nullptr for a PDF file.
    QPrinter* qprinter() { return printer_; }

    int pageWidth() const override;
    int pageHeight() const override;
    int verticalDpi() const override;

    bool beginDocument() override;
    void newPage() override;
    void endDocument() override;
    int pageNumber() const override { return pageNumber_; }
    // Whether the last document begun was ended and its painter ended without
    // error: a document cut off by an error is not whole.
    bool documentEnded() const { return ended_; }
    QString documentFailure() const override { return failure_; }

    void setOrientation(Orientation orientation) override;
    Orientation orientation() const override;
    void setQuarterTurn(bool turned) override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    QPoint penPosition() const override;

    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;

    void setPenWidth(int pixels) override;
    int penWidth() const override { return penWidth_; }
    void setFontName(const QString& name) override;
    QString fontName() const override { return fontName_; }
    void setFontSize(int points) override;
    int fontSize() const override { return fontSize_; }
    void setFontBold(bool bold) override;
    bool fontBold() const override { return bold_; }

    // The family actually asked of the font system for a font name.
    static QString familyFor(const QString& fontName);

  private:
    PainterCanvas(std::unique_ptr<QPagedPaintDevice> device, QPrinter* printer);
    void updateFont();
    void applyPainterState();
    void applyQuarterTurn();
    bool printsToPdfFile() const;
    bool putFileInPlace(bool painted);

    std::unique_ptr<QPagedPaintDevice> device_;
    QPrinter* printer_;  // device_ when it is a printer
    std::function<void()> endedCall_;
    QPainter painter_;
    int pageNumber_ = 0;
    bool ended_ = false;
    QString failure_;
    std::unique_ptr<WholeFile> toFile_;  // a printer's print to a file, while it is drawn
    bool turned_ = false;
    QPoint pen_;
    // The last text drawn, until the pen position is asked for: most texts
    // are never measured for the pen.
    std::optional<QString> penAfterText_;
    int penWidth_ = 1;
    QString fontName_ = QStringLiteral("Times");
    int fontSize_ = 10;
    bool bold_ = false;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
    FontMeasures* measures_ = nullptr;  // of font_ on this device, shared with later canvases
    int ascent_ = 0;                    // pixels from the cell's top to the baseline
    int cellHeight_ = 0;                // ascent + descent in pixels
};

}  // namespace kvr
