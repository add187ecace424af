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

void Page::SetupPage() {
    grid_.pixelsPerInchX = truncatePixels(canvas_.pageWidth() / 8.5);
    grid_.pixelsPerInchY = truncatePixels(canvas_.pageHeight() / 11.0);
    canvas_.setPenWidth(6);
    canvas_.setFontName(QStringLiteral("Times"));
    canvas_.setFontSize(10);
    canvas_.setFontBold(false);
}

QPoint Page::ToPixel(double x, double y) const {
    return {truncatePixels(grid_.pixelsPerInchX * x), truncatePixels(grid_.pixelsPerInchY * y)};
}

void Page::MoveToPoint(double x, double y) {
    const QPoint p = ToPixel(x, y);
    canvas_.moveTo(p.x(), p.y());
}

void Page::LineToPoint(double x, double y) {
    const QPoint p = ToPixel(x, y);
    canvas_.lineTo(p.x(), p.y());
}

void Page::DrawLine(double x1, double y1, double x2, double y2) {
    MoveToPoint(x1, y1);
    LineToPoint(x2, y2);
}

void Page::DrawText(const QString& text, double x, double y) {
    const QPoint p = ToPixel(x, y);
    canvas_.textOut(p.x(), p.y(), text);
}

void Page::DrawTextRight(const QString& text, double x, double y) {
    DrawText(text, x - TextWidth(text), y);
}

void Page::DrawLabelledField(const QString& label, const QString& value, double x, double y,
                             double width) {
    const double labelTop = y + FontHeight();
    DrawText(label, x, labelTop);
    const double lineStart = PenX() + 0.1;
    const double lineEnd = lineStart + width;
    DrawLine(lineStart, y, lineEnd, y);
    if (!value.isEmpty())
        DrawText(value, (lineEnd - width / 2) - TextWidth(value) / 2, labelTop - 0.05);
}

void Page::WrapText(const QString& text, QStringList& lines, double width) const {
    QString rest = text;
    for (;;) {
        if (TextWidth(rest) < width) {
            lines << rest;
            return;
        }
        const QStringList pieces = hyphenPieces(rest);
        // The first piece always goes on the line, so every round takes
        // something and the loop ends even when a piece alone is too wide.
        QString line = pieces.front();
        qsizetype next = 1;
        while (next < pieces.size() && TextWidth(line + pieces[next]) < width)
            line += pieces[next++];
        lines << line;
        if (next == pieces.size()) return;
        rest = rest.mid(line.size());
    }
}

void Page::DrawSampleNumberBox(const QString& sampleNumber) {
    DrawText(QStringLiteral("ZRT SAMPLE NO."), 6.55, 0.65);
    MoveToPoint(6.2, 0.85);
    LineToPoint(7.85, 0.85);
    LineToPoint(7.85, 1.2);
    LineToPoint(6.2, 1.2);
    LineToPoint(6.2, 0.85);
    canvas_.setFontSize(14);
    canvas_.setFontBold(true);
    if (!sampleNumber.isEmpty())
        DrawText(sampleNumber, 7.025 - TextWidth(sampleNumber) * 0.5,
                 1.025 - TextHeight(sampleNumber) * 0.5);
    canvas_.setFontSize(10);
    canvas_.setFontBold(false);
}

double Page::TextWidth(const QString& text) const {
    return double(canvas_.textWidth(text)) / grid_.pixelsPerInchX;
}

double Page::TextHeight(const QString& text) const {
    return double(canvas_.textHeight(text)) / grid_.pixelsPerInchY;
}

double Page::FontHeight() const {
    return double(canvas_.fontHeight()) / grid_.pixelsPerInchY;
}

double Page::PenX() const {
    return double(canvas_.penPosition().x()) / grid_.pixelsPerInchX;
}

double Page::PenY() const {
    return double(canvas_.penPosition().y()) / grid_.pixelsPerInchY;
}

}  // namespace kvr
