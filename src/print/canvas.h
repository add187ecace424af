#pragma once

#include <QPoint>
#include <QString>

namespace kvr {

enum class Orientation { Portrait, Landscape };

// The printer's drawing surface as the page toolkit sees it: a page measured
// in device pixels, a pen that remembers where it stands, and one current font.
// Coordinates are pixels from the top-left corner of the printable area.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Printable area of the current orientation, in pixels.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    // Pixels per inch down the device; fonts given in points scale by it.
    virtual int verticalDpi() const = 0;

    // Returns false when the document cannot be started (no printer, file not
    // writable); drawing is then ignored until a document is begun.
    virtual bool beginDocument() = 0;
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Why the last document is not whole (its file could not be written);
    // empty when it is.
    virtual QString documentFailure() const { return {}; }
    // 1 on the first page of the current document, 0 before any document.
    virtual int pageNumber() const = 0;

    // Takes effect for the next document; the page grid is not recomputed.
    virtual void setOrientation(Orientation orientation) = 0;
    virtual Orientation orientation() const = 0;
    // Draws what follows turned a quarter counterclockwise, its top along the
    // left edge: a page of the other orientation as it lies on this
    // orientation's paper, for a landscape document inside a portrait job.
    virtual void setQuarterTurn(bool turned) = 0;

    virtual void moveTo(int x, int y) = 0;
    // Draws from the pen position to the point with the current pen; the pen ends there.
    virtual void lineTo(int x, int y) = 0;
    virtual QPoint penPosition() const = 0;

    // Draws the text with its cell's top-left corner at the pixel, over an
    // opaque white rectangle; the pen then stands at (x + textWidth(text), y).
    virtual void textOut(int x, int y, const QString& text) = 0;
    virtual int textWidth(const QString& text) const = 0;
    // The font's cell height (ascent + descent), whatever the text.
    virtual int textHeight(const QString& text) const = 0;

    virtual void setPenWidth(int pixels) = 0;
    virtual int penWidth() const = 0;

    virtual void setFontName(const QString& name) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(int points) = 0;
    virtual int fontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual bool fontBold() const = 0;

    // The em size of the current font in pixels.
    int emPixels() const { return qRound(fontSize() * verticalDpi() / 72.0); }
    // The height the font reports: negative, as for every font given in points.
    int fontHeight() const { return -emPixels(); }
};

}  // namespace kvr
