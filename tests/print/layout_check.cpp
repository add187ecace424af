/*
 * Finds texts and rules that collide in what a RecordingCanvas recorded. LayoutFaults groups the
 * recorded texts and lines by document and page, then checkPage turns them into pixel rectangles
 * and tests each text against the margins, the later texts and the rules of its page. Comparing is
 * done in pixels, and where and whereLine convert to inches for the messages. The groups hold
 * pointers into the canvas, so it must not change while they are in use.
 */
#include "print/layout_check.h"

#include <QRect>
#include <QRegularExpression>
#include <map>
#include <vector>

namespace {

using kvr::RecordingCanvas;

// The paper's pixels a grid inch across and down.
struct Paper {
    double perInchX, perInchY;
};

Paper paperOf(const RecordingCanvas::Text& text) {
    // The sheet is letter size, and its wider side tells which way it lies: 6600 x 5100 px is
    // landscape and gives 600 px an inch both ways.
    const bool landscape = text.paper.width() > text.paper.height();
    return {text.paper.width() / (landscape ? 11.0 : 8.5),
            text.paper.height() / (landscape ? 8.5 : 11.0)};
}

// Half-open pixel rectangle.
struct Area {
    int left, top, right, bottom;
    bool overlaps(const Area& o) const {
        // Rectangles that only touch do not overlap: a text ending at right = 887 and one starting
        // at left = 887 share no pixel.
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Letters of Times that reach below the baseline.
bool descends(const QString& text) {
    return text.contains(QRegularExpression("[gjpqyQ,;()\\[\\]{}/|_$@]"));
}

// The cell's foot is the descent, a fifth of the em below the baseline.
Area inkOf(const RecordingCanvas::Text& text, bool withDescent = true) {
    const QRect& box = text.box;
    const bool descent = withDescent && descends(text.text);
    // With an em of 83 px and a cell of 91 px at top 2400, the ink runs from 2412 to 2491, or to
    // 2475 when nothing descends.
    const int bottom = box.top() + box.height() - (descent ? 0 : int(0.2 * text.em));
    return {box.left(), box.top() + int(0.15 * text.em), box.left() + box.width(), bottom};
}

Area areaOf(const RecordingCanvas::Line& line) {
    // The + 1 takes in the end pixel, as the rectangle is half-open: a 6 px pen at y = 2400 covers
    // 2397 up to, not including, 2404.
    const int half = line.penWidth / 2;
    return {std::min(line.from.x(), line.to.x()) - half,
            std::min(line.from.y(), line.to.y()) - half,
            std::max(line.from.x(), line.to.x()) + half + 1,
            std::max(line.from.y(), line.to.y()) + half + 1};
}

// "A" over the underscores of "RF____".
bool withinUnderscores(const Area& ink, const RecordingCanvas::Text& under) {
    // Looks across only, since the caller already knows that the two texts overlap. One run of
    // underscores has to hold the whole ink.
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

namespace {

// What one page drew, in drawing order.
struct PageDrawing {
    std::vector<const RecordingCanvas::Text*> texts;
    std::vector<const RecordingCanvas::Line*> lines;
};

std::map<std::pair<int, int>, PageDrawing> pagesOf(const RecordingCanvas& canvas) {
    std::map<std::pair<int, int>, PageDrawing> pages;
    // Turned texts and those with no width are left out of every check. The map's order brings the
    // faults out by document, then by page.
    for (const RecordingCanvas::Text& text : canvas.texts())
        if (!text.turned && text.box.width() > 0)
            pages[{text.document, text.page}].texts.push_back(&text);
    for (const RecordingCanvas::Line& line : canvas.lines())
        pages[{line.document, line.page}].lines.push_back(&line);
    return pages;
}

void checkPage(const PageDrawing& drawing, const QString& page, QStringList& faults) {
    std::vector<Area> inks, onLines;
    for (const RecordingCanvas::Text* text : drawing.texts) {
        inks.push_back(inkOf(*text));
        // A text written on a line: only its descenders reach the line.
        onLines.push_back(inkOf(*text, false));
    }
    for (size_t i = 0; i < drawing.texts.size(); ++i) {
        const RecordingCanvas::Text& text = *drawing.texts[i];
        const Area& ink = inks[i];
        const Paper paper = paperOf(text);
        const int marginX = int(0.15 * paper.perInchX), marginY = int(0.15 * paper.perInchY);
        if (ink.left < marginX || ink.top < marginY || ink.right > text.paper.width() - marginX ||
            ink.bottom > text.paper.height() - marginY)
            faults << page + where(text) + " comes nearer the paper's edge than 0.15 in";
        // Starting after i reports each pair once and never compares a text with itself.
        for (size_t j = i + 1; j < drawing.texts.size(); ++j) {
            const RecordingCanvas::Text& other = *drawing.texts[j];
            // Asked both ways round, because the label may have been drawn before or after the
            // underscores.
            if (!ink.overlaps(inks[j]) || withinUnderscores(ink, other) ||
                withinUnderscores(inks[j], text))
                continue;
            faults << page + where(text) + " overlaps " + where(other);
        }
        for (const RecordingCanvas::Line* line : drawing.lines) {
            // Only a level rule can be one that a text is written on. For any other rule the
            // descenders count as ink.
            const bool across = line->from.y() == line->to.y();
            if (areaOf(*line).overlaps(across ? onLines[i] : ink))
                faults << page + where(text) + " is crossed by " + whereLine(*line, paper);
        }
    }
}

}  // namespace

QStringList LayoutFaults(const RecordingCanvas& canvas) {
    QStringList faults;
    for (const auto& [where, drawing] : pagesOf(canvas))
        checkPage(drawing, QString("document %1 page %2: ").arg(where.first).arg(where.second),
                  faults);
    return faults;
}
