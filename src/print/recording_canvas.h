#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "print/canvas.h"

namespace kvr {

// A canvas with fixed metrics that keeps every operation, for tests.
//
// Metrics, for a font of s points on a canvas of d dots per inch:
//   em          = round(s * d / 72)            (10 pt at 600 dpi: 83 px)
//   text width  = characters * (em / 2)        (41 px a character at 10 pt, 58 at 14)
//   text height = em * 11 / 10, whole pixels   (91 px at 10 pt, 128 px at 14 pt)
// Bold does not change the metrics. The default page is a letter page at
// 600 dpi, 5100 x 6600 px, so a grid inch is 600 px both ways; landscape
// swaps width and height. A canvas made over another one takes that one's
// page, resolution and text metrics instead, and still draws nothing.
class RecordingCanvas : public Canvas {
  public:
    struct Text {
        QString text;
        QPoint at;  // top-left, pixels
        QString fontName;
        int fontSize = 0;
        bool bold = false;
        int page = 0;
        bool turned = false;  // drawn turned a quarter
        int document = 0;     // from 1
        // Where it stands as measured when drawn: the cell of the text
        // without its leading and trailing blanks (of blanks alone, the whole
        // cell), the em, the paper of its page and the spans of its runs of "_".
        QRect box;
        int em = 0;
        QSize paper;
        std::vector<std::pair<int, int>> underscores;
    };
    struct Line {
        QPoint from;
        QPoint to;
        int penWidth = 0;
        int page = 0;
        int document = 0;
    };
    struct Op {
        enum class Kind { BeginDocument, NewPage, EndDocument, Text, Line };
        Kind kind;
        int index = 0;  // into texts() or lines() for Text and Line
    };

    explicit RecordingCanvas(int pageWidth = 5100, int pageHeight = 6600, int dpi = 600);
    // Measures with the metrics canvas, which must outlive this one and on
    // which no document is begun.
    explicit RecordingCanvas(Canvas& metrics);

    int pageWidth() const override;
    int pageHeight() const override;
    int verticalDpi() const override { return dpi_; }

    bool beginDocument() override;
    void newPage() override;
    void endDocument() override;
    int pageNumber() const override { return pageNumber_; }

    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    Orientation orientation() const override { return orientation_; }
    void setQuarterTurn(bool turned) override { turned_ = turned; }

    void moveTo(int x, int y) override { pen_ = {x, y}; }
    void lineTo(int x, int y) override;
    QPoint penPosition() const override { return pen_; }

    void textOut(int x, int y, const QString& text) override;
    int textWidth(const QString& text) const override;
    int textHeight(const QString& text) const override;

    void setPenWidth(int pixels) override { penWidth_ = pixels; }
    int penWidth() const override { return penWidth_; }
    void setFontName(const QString& name) override;
    QString fontName() const override { return fontName_; }
    void setFontSize(int points) override;
    int fontSize() const override { return fontSize_; }
    void setFontBold(bool bold) override;
    bool fontBold() const override { return bold_; }

    const std::vector<Op>& ops() const { return ops_; }
    const std::vector<Text>& texts() const { return texts_; }
    const std::vector<Line>& lines() const { return lines_; }
    std::vector<Text> textsOnPage(int page) const;
    // The n-th text drawn with exactly this content, or nullptr.
    const Text* findText(const QString& text, int occurrence = 0) const;
    int documentsBegun() const { return documentsBegun_; }
    int documentsEnded() const { return documentsEnded_; }
    // Pages of the last document begun.
    int pageCount() const { return pageNumber_; }

  private:
    QRect boxOf(int x, int y, const QString& text) const;
    std::vector<std::pair<int, int>> underscoresOf(int x, const QString& text) const;

    Canvas* metrics_ = nullptr;
    int width_;
    int height_;
    int dpi_;
    Orientation orientation_ = Orientation::Portrait;
    bool turned_ = false;
    int pageNumber_ = 0;
    int documentsBegun_ = 0;
    int documentsEnded_ = 0;
    QPoint pen_;
    int penWidth_ = 1;
    QString fontName_ = QStringLiteral("Times");
    int fontSize_ = 10;
    bool bold_ = false;
    std::vector<Op> ops_;
    std::vector<Text> texts_;
    std::vector<Line> lines_;
};

}  // namespace kvr
