#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

#include "print/canvas.h"

namespace kvr {

// A canvas that keeps one document's drawing instead of drawing it, so that
// it can be drawn later, as often as asked: a print preview draws it once for
// the screen and once more for the printer. Metrics, pen and font come from
// the measuring canvas, which draws nothing while no document of its own is
// begun; the document is laid out exactly as it would be printed on it.
class DocumentRecorder : public Canvas {
  public:
    explicit DocumentRecorder(Canvas& measure) : measure_(measure) {}

    // Called when a document has ended.
    void setDocumentEnded(std::function<void()> ended) { ended_ = std::move(ended); }

    // Draws the last document onto the canvas: its orientation, then begin,
    // every page, end. False when the canvas cannot begin a document.
    bool replay(Canvas& onto) const;
    // Draws the last document's pages onto a canvas whose document is begun,
    // the first on its current page.
    void drawPages(Canvas& onto) const;
    bool hasDocument() const { return recorded_; }
    int pageCount() const { return pages_; }
    // The orientation the last document was drawn in.
    Orientation documentOrientation() const { return orientation_; }

    int pageWidth() const override { return measure_.pageWidth(); }
    int pageHeight() const override { return measure_.pageHeight(); }
    int verticalDpi() const override { return measure_.verticalDpi(); }

    bool beginDocument() override;
    void newPage() override;
    void endDocument() override;
    int pageNumber() const override { return pageNumber_; }

    void setOrientation(Orientation orientation) override { measure_.setOrientation(orientation); }
    Orientation orientation() const override { return measure_.orientation(); }
    void setQuarterTurn(bool turned) override;

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    QPoint penPosition() const override { return measure_.penPosition(); }

    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override { return measure_.textWidth(text); }
    int textHeight(const QString& text) const override { return measure_.textHeight(text); }

    void setPenWidth(int pixels) override;
    int penWidth() const override { return measure_.penWidth(); }
    void setFontName(const QString& name) override;
    QString fontName() const override { return measure_.fontName(); }
    void setFontSize(int points) override;
    int fontSize() const override { return measure_.fontSize(); }
    void setFontBold(bool bold) override;
    bool fontBold() const override { return measure_.fontBold(); }

  private:
    struct MoveTo {
        QPoint to;
    };
    struct LineTo {
        QPoint to;
    };
    struct TextOut {
        QPoint at;
        QString text;
    };
    struct PenWidth {
        int pixels;
    };
    struct FontName {
        QString name;
    };
    struct FontSize {
        int points;
    };
    struct FontBold {
        bool bold;
    };
    struct QuarterTurn {
        bool turned;
    };
    struct NewPage {};
    using Op = std::variant<MoveTo, LineTo, TextOut, PenWidth, FontName, FontSize, FontBold,
                            QuarterTurn, NewPage>;

    static void apply(const Op& op, Canvas& onto);

    void record(Op op);

    Canvas& measure_;
    std::function<void()> ended_;
    bool open_ = false;
    bool recorded_ = false;
    int pageNumber_ = 0;
    int pages_ = 0;
    // The canvas as the document began on it.
    Orientation orientation_ = Orientation::Portrait;
    std::vector<Op> start_;
    std::vector<Op> ops_;
};

// Draws the recorded documents one after another as one document: the job
// keeps the first one's orientation, and each document of the other
// orientation is drawn turned a quarter on its pages. False when the canvas
// cannot begin a document or there is none to draw.
bool ReplayAsOneDocument(const std::vector<const DocumentRecorder*>& documents, Canvas& onto);

}  // namespace kvr
