#include "print/page_toolkit.h"

#include <cmath>

namespace kvr {

namespace {

// Grid products are truncated toward zero. The tolerance keeps decimal inches
// that are whole pixels on paper (600 x 1.425 = 855) from losing a pixel to
// binary rounding.
int truncatePixels(double value) {
    return int(std::trunc(value + std::copysign(1e-9, value)));
}

// "1,1,1-tri-chloro" -> "1,1,1-", "tri-", "chloro"; each piece keeps its hyphen.
QStringList hyphenPieces(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'-') {
            pieces << text.mid(start, i + 1 - start);
            start = i + 1;
        }
    }
    if (start < text.size() || pieces.isEmpty()) pieces << text.mid(start);
    return pieces;
}

}  // namespace

void Page::setupPage() {
    grid_.pixelsPerInchX = truncatePixels(canvas_.pageWidth() / 8.5);
    grid_.pixelsPerInchY = truncatePixels(canvas_.pageHeight() / 11.0);
    canvas_.setPenWidth(6);
    canvas_.setFontName(QStringLiteral("Times"));
    canvas_.setFontSize(10);
    canvas_.setFontBold(false);
}

QPoint Page::toPixel(double x, double y) const {
    return {truncatePixels(grid_.pixelsPerInchX * x), truncatePixels(grid_.pixelsPerInchY * y)};
}

void Page::moveToPoint(double x, double y) {
    const QPoint p = toPixel(x, y);
    canvas_.moveTo(p.x(), p.y());
}

void Page::lineToPoint(double x, double y) {
    const QPoint p = toPixel(x, y);
    canvas_.lineTo(p.x(), p.y());
}

void Page::drawLine(double x1, double y1, double x2, double y2) {
    moveToPoint(x1, y1);
    lineToPoint(x2, y2);
}

void Page::drawText(const QString& text, double x, double y) {
    const QPoint p = toPixel(x, y);
    canvas_.textOut(p.x(), p.y(), text);
}

void Page::drawTextRight(const QString& text, double x, double y) {
    drawText(text, x - textWidth(text), y);
}

void Page::drawLabelledField(const QString& label, const QString& value, double x, double y,
                             double width) {
    const double labelTop = y + fontHeight();
    drawText(label, x, labelTop);
    const double lineStart = penX() + 0.1;
    const double lineEnd = lineStart + width;
    drawLine(lineStart, y, lineEnd, y);
    if (!value.isEmpty())
        drawText(value, (lineEnd - width / 2) - textWidth(value) / 2, labelTop - 0.05);
}

void Page::drawLabelledFields(std::span<const LabelledFieldLayout> fields,
                              const std::function<QString(int)>& valueOf) {
    for (const LabelledFieldLayout& f : fields)
        drawLabelledField(f.label, valueOf(f.value), f.x, f.y, f.width);
}

void Page::drawHeadingFrame(double left, double top, double right, double bottom) {
    drawLine(left, top, right, top);
    lineToPoint(right, bottom);
    drawLine(left, top, left, bottom);
    const int pen = canvas_.penWidth();
    canvas_.setPenWidth(pen * 2);
    drawLine(left, bottom, right, bottom);
    canvas_.setPenWidth(pen);
}

void Page::wrapWords(const QString& text, QStringList& lines, double width) const {
    QString rest = text;
    while (rest.size() > 1 && textWidth(rest) >= width) {
        // The longest start that stays narrower, one character at least.
        qsizetype low = 1, high = rest.size() - 1;
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (textWidth(rest.left(middle)) < width)
                low = middle;
            else
                high = middle - 1;
        }
        // Rather after a blank than inside a word.
        const qsizetype blank = rest.left(low).lastIndexOf(u' ');
        const qsizetype cut = blank > 0 ? blank + 1 : low;
        lines << rest.left(cut);
        rest = rest.mid(cut);
    }
    lines << rest;
}

void Page::wrapText(const QString& text, QStringList& lines, double width) const {
    // Each line is measured only as far as it grows, so a long name costs
    // time in proportion to its length, not to its square.
    QStringList pieces;
    for (const QString& piece : hyphenPieces(text)) {
        if (textWidth(piece) < width)
            pieces << piece;
        else
            wrapWords(piece, pieces, width);
    }
    qsizetype next = 0;
    while (next < pieces.size()) {
        // The first piece always goes on the line, so every round takes
        // something and the loop ends even when one character is too wide.
        QString line = pieces[next++];
        while (next < pieces.size() && textWidth(line + pieces[next]) < width)
            line += pieces[next++];
        lines << line;
    }
}

void Page::drawSampleNumberBox(const QString& sampleNumber) {
    drawText(QStringLiteral("ZRT SAMPLE NO."), 6.55, 0.65);
    moveToPoint(6.2, 0.85);
    lineToPoint(7.85, 0.85);
    lineToPoint(7.85, 1.2);
    lineToPoint(6.2, 1.2);
    lineToPoint(6.2, 0.85);
    canvas_.setFontSize(14);
    canvas_.setFontBold(true);
    if (!sampleNumber.isEmpty())
        drawText(sampleNumber, 7.025 - textWidth(sampleNumber) * 0.5,
                 1.025 - textHeight(sampleNumber) * 0.5);
    canvas_.setFontSize(10);
    canvas_.setFontBold(false);
}

double Page::textWidth(const QString& text) const {
    return double(canvas_.textWidth(text)) / grid_.pixelsPerInchX;
}

double Page::textHeight(const QString& text) const {
    return double(canvas_.textHeight(text)) / grid_.pixelsPerInchY;
}

double Page::fontHeight() const {
    return double(canvas_.fontHeight()) / grid_.pixelsPerInchY;
}

double Page::penX() const {
    return double(canvas_.penPosition().x()) / grid_.pixelsPerInchX;
}

double Page::penY() const {
    return double(canvas_.penPosition().y()) / grid_.pixelsPerInchY;
}

}  // namespace kvr
