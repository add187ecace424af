#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>

#include "print/canvas.h"

namespace kvr {

// Pixels per grid inch. The printable area is treated as a letter page of
// 8.5 x 11 inches whatever paper the printer reports; zero until set up.
struct PageGrid {
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
};

// One labelled field of a form's header block: its label, where it stands,
// and which of the form's values it shows.
struct LabelledFieldLayout {
    const char* label;
    int value;  // the form's own index of the value
    double x, y, width;
};

// The drawing operations every form printer uses, in grid inches: x across
// from the left, y down from the top of the printable area.
class Page {
  public:
    Page(Canvas& canvas, PageGrid& grid) : canvas_(canvas), grid_(grid) {}

    Canvas& canvas() const { return canvas_; }
    const PageGrid& grid() const { return grid_; }

    // Grid from the canvas's page size; pen 6 px; "Times" 10 pt regular.
    void setupPage();

    void moveToPoint(double x, double y);
    void lineToPoint(double x, double y);
    void drawLine(double x1, double y1, double x2, double y2);
    // Text's top-left at the point; the pen ends at its right end, same row.
    void drawText(const QString& text, double x, double y);
    // Text whose right end is at x.
    void drawTextRight(const QString& text, double x, double y);
    // The label standing on line y, then an underline of the given width
    // starting 0.1 in after it, with the value centred over the underline.
    void drawLabelledField(const QString& label, const QString& value, double x, double y,
                           double width);
    // A header block: each field with the value that valueOf gives for its index.
    void drawLabelledFields(std::span<const LabelledFieldLayout> fields,
                            const std::function<QString(int)>& valueOf);
    // The frame of a table's heading: its top, right and left edges, and its
    // bottom edge drawn with twice the pen.
    void drawHeadingFrame(double left, double top, double right, double bottom);
    // Appends the lines into which the text breaks after hyphens so that each
    // is narrower than the width. A piece between hyphens that is too wide by
    // itself is cut after its last blank that fits, else where it fills the line.
    void wrapText(const QString& text, QStringList& lines, double width) const;
    // Appends the lines into which the text breaks after blanks so that each
    // is narrower than the width; a word too wide by itself is cut where it
    // fills the line. Each line keeps the blank it broke after.
    void wrapWords(const QString& text, QStringList& lines, double width) const;
    // "ZRT SAMPLE NO." with its box in the top right, the number in 14 pt bold.
    void drawSampleNumberBox(const QString& sampleNumber);

    // Measurements of the current font, in grid inches.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;
    // The cell height of "I", the row pitch the forms build their tables on.
    double charHeight() const { return textHeight(QStringLiteral("I")); }
    // The font's reported height (negative) in grid inches down.
    double fontHeight() const;
    double penX() const;
    double penY() const;

    QPoint toPixel(double x, double y) const;

  private:
    Canvas& canvas_;
    PageGrid& grid_;
};

}  // namespace kvr
