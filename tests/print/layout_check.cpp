#include "print/layout_check.h"

#include <QRect>

namespace {

using kvr::RecordingCanvas;

// The paper's pixels a grid inch across and down.
struct Paper {
    double perInchX, perInchY;
};

Paper paperOf(const RecordingCanvas::Text& text) {
    const bool landscape = text.paper.width() > text.paper.height();
    return {text.paper.width() / (landscape ? 11.0 : 8.5),
            text.paper.height() / (landscape ? 8.5 : 11.0)};
}

// Half-open pixel rectangle.
struct Area {
    int left, top, right, bottom;
    bool overlaps(const Area& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Area inkOf(const RecordingCanvas::Text& text) {
    const QRect& box = text.box;
    return {box.left(), box.top() + int(0.15 * text.em), box.left() + box.width(),
            box.top() + box.height()};
}

Area areaOf(const RecordingCanvas::Line& line) {
    const int half = line.penWidth / 2;
    return {std::min(line.from.x(), line.to.x()) - half,
            std::min(line.from.y(), line.to.y()) - half,
            std::max(line.from.x(), line.to.x()) + half + 1,
            std::max(line.from.y(), line.to.y()) + half + 1};
}

// "A" over the underscores of "RF____".
bool withinUnderscores(const Area& ink, const RecordingCanvas::Text& under) {
    for (const auto& [from, to] : under.underscores)
        if (ink.left >= from && ink.right <= to) return true;
    return false;
}

QString where(const RecordingCanvas::Text& text) {
    const Paper paper = paperOf(text);
    return QString("\"%1\" at (%2, %3)")
        .arg(text.text)
        .arg(text.at.x() / paper.perInchX, 0, 'f', 3)
        .arg(text.at.y() / paper.perInchY, 0, 'f', 3);
}

QString whereLine(const RecordingCanvas::Line& line, const Paper& paper) {
    return QString("the rule (%1, %2)-(%3, %4)")
        .arg(line.from.x() / paper.perInchX, 0, 'f', 3)
        .arg(line.from.y() / paper.perInchY, 0, 'f', 3)
        .arg(line.to.x() / paper.perInchX, 0, 'f', 3)
        .arg(line.to.y() / paper.perInchY, 0, 'f', 3);
}

}  // namespace

QStringList LayoutFaults(const RecordingCanvas& canvas) {
    QStringList faults;
    const auto& texts = canvas.texts();
    const auto& lines = canvas.lines();
    for (size_t i = 0; i < texts.size(); ++i) {
        const RecordingCanvas::Text& text = texts[i];
        if (text.turned || text.box.width() == 0) continue;
        const QString page = QString("document %1 page %2: ").arg(text.document).arg(text.page);
        const Area ink = inkOf(text);
        const Paper paper = paperOf(text);
        const int marginX = int(0.15 * paper.perInchX), marginY = int(0.15 * paper.perInchY);
        if (ink.left < marginX || ink.top < marginY ||
            ink.right > text.paper.width() - marginX ||
            ink.bottom > text.paper.height() - marginY)
            faults << page + where(text) + " comes nearer the paper's edge than 0.15 in";
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const RecordingCanvas::Text& other = texts[j];
            if (other.page != text.page || other.document != text.document || other.turned || other.box.width() == 0) continue;
            const Area otherInk = inkOf(other);
            if (!ink.overlaps(otherInk) || withinUnderscores(ink, other) ||
                withinUnderscores(otherInk, text))
                continue;
            faults << page + where(text) + " overlaps " + where(other);
        }
        for (const RecordingCanvas::Line& line : lines)
            if (line.page == text.page && line.document == text.document && areaOf(line).overlaps(ink))
                faults << page + where(text) + " is crossed by " + whereLine(line, paper);
    }
    return faults;
}
