#pragma once

#include <vector>

#include "print/canvas.h"

namespace kvr {

// Many documents drawn as one: each document begun on this canvas goes on
// in the one document of the canvas beneath, from a new page, in its own
// orientation. Page numbers count within each document, as the forms print
// them. Fonts and everything else the documents share are then in the one
// document once.
class PackageCanvas : public Canvas {
  public:
    explicit PackageCanvas(Canvas& onto) : onto_(onto) {}

    // Where a document's pages lie in the one document: the first (from 0)
    // and how many.
    struct Pages {
        int first = 0;
        int count = 0;
    };
    // The pages of the documents begun so far, in order.
    const std::vector<Pages>& documents() const { return documents_; }
    // Every page drawn.
    int pageCount() const { return pages_; }
    // Ends the one document; false when none was begun.
    bool finish();

    int pageWidth() const override { return onto_.pageWidth(); }
    int pageHeight() const override { return onto_.pageHeight(); }
    int verticalDpi() const override { return onto_.verticalDpi(); }

    bool beginDocument() override;
    void newPage() override;
    void endDocument() override { open_ = false; }
    int pageNumber() const override { return open_ ? documents_.back().count : 0; }

    void setOrientation(Orientation orientation) override { onto_.setOrientation(orientation); }
    Orientation orientation() const override { return onto_.orientation(); }
    void setQuarterTurn(bool turned) override { onto_.setQuarterTurn(turned); }

    void moveTo(int x, int y) override { onto_.moveTo(x, y); }
    void lineTo(int x, int y) override { onto_.lineTo(x, y); }
    QPoint penPosition() const override { return onto_.penPosition(); }

    void textOut(int x, int y, const QString& text) override { onto_.textOut(x, y, text); }
    int textWidth(const QString& text) const override { return onto_.textWidth(text); }
    int textHeight(const QString& text) const override { return onto_.textHeight(text); }

    void setPenWidth(int pixels) override { onto_.setPenWidth(pixels); }
    int penWidth() const override { return onto_.penWidth(); }
    void setFontName(const QString& name) override { onto_.setFontName(name); }
    QString fontName() const override { return onto_.fontName(); }
    void setFontSize(int points) override { onto_.setFontSize(points); }
    int fontSize() const override { return onto_.fontSize(); }
    void setFontBold(bool bold) override { onto_.setFontBold(bold); }
    bool fontBold() const override { return onto_.fontBold(); }

  private:
    Canvas& onto_;
    bool begun_ = false;  // the one document
    bool open_ = false;   // a document drawn on this canvas
    int pages_ = 0;
    std::vector<Pages> documents_;
};

}  // namespace kvr
