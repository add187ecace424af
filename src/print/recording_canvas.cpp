/*
 * Keeps what is drawn as data: each text and line goes into its own list with the font, pen and
 * page state of that moment, and ops_ holds the order across both lists by index. Measuring goes
 * to the metrics canvas when there is one, otherwise to the fixed formula. Font changes are passed
 * on to that canvas, because its widths depend on its own current font.
 */
#include "print/recording_canvas.h"

namespace kvr {

RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight, int dpi)
    : width_(pageWidth), height_(pageHeight), dpi_(dpi) {}

RecordingCanvas::RecordingCanvas(Canvas& metrics)
    : metrics_(&metrics),
      width_(metrics.pageWidth()),
      height_(metrics.pageHeight()),
      dpi_(metrics.verticalDpi()) {
    // Hands over this canvas's starting font, so that text measured before any font call already
    // uses the font recorded with it.
    metrics_->setFontName(fontName_);
    metrics_->setFontSize(fontSize_);
    metrics_->setFontBold(bold_);
}

void RecordingCanvas::setFontName(const QString& name) {
    fontName_ = name;
    if (metrics_) metrics_->setFontName(name);
}

void RecordingCanvas::setFontSize(int points) {
    fontSize_ = points;
    if (metrics_) metrics_->setFontSize(points);
}

void RecordingCanvas::setFontBold(bool bold) {
    bold_ = bold;
    if (metrics_) metrics_->setFontBold(bold);
}

// The stored size is read as portrait and swapped here; a metrics canvas is not told of an
// orientation change.
int RecordingCanvas::pageWidth() const {
    return orientation_ == Orientation::Portrait ? width_ : height_;
}

int RecordingCanvas::pageHeight() const {
    return orientation_ == Orientation::Portrait ? height_ : width_;
}

bool RecordingCanvas::beginDocument() {
    ++documentsBegun_;
    // Page numbers restart with each document, so a page is identified only together with its
    // document number.
    pageNumber_ = 1;
    ops_.push_back({Op::Kind::BeginDocument});
    return true;
}

void RecordingCanvas::newPage() {
    ++pageNumber_;
    ops_.push_back({Op::Kind::NewPage});
}

void RecordingCanvas::endDocument() {
    ++documentsEnded_;
    ops_.push_back({Op::Kind::EndDocument});
}

void RecordingCanvas::lineTo(int x, int y) {
    const QPoint to(x, y);
    // The index is taken before the push, so it is the place the new line is about to fill.
    ops_.push_back({Op::Kind::Line, int(lines_.size())});
    lines_.push_back({pen_, to, penWidth_, pageNumber_, documentsBegun_});
    pen_ = to;
}

void RecordingCanvas::textOut(int x, int y, const QString& text) {
    ops_.push_back({Op::Kind::Text, int(texts_.size())});
    texts_.push_back({text,
                      {x, y},
                      fontName_,
                      fontSize_,
                      bold_,
                      pageNumber_,
                      turned_,
                      documentsBegun_,
                      boxOf(x, y, text),
                      emPixels(),
                      QSize(pageWidth(), pageHeight()),
                      underscoresOf(x, text)});
    // The pen moves on by the full width, trailing blanks included, though the recorded box leaves
    // them out.
    pen_ = {x + textWidth(text), y};
}

QRect RecordingCanvas::boxOf(int x, int y, const QString& text) const {
    qsizetype first = 0;
    while (first < text.size() && text[first].isSpace()) ++first;
    qsizetype end = text.size();
    while (end > first && text[end - 1].isSpace()) --end;
    // Blanks alone are drawn for their white background: their whole cell counts.
    if (first == end) first = 0, end = text.size();
    // Both edges are widths of prefixes measured from x. With 41 px a character, two blanks, "ab"
    // and a blank at x = 100 give left 182 and right 264.
    const int left = x + textWidth(text.left(first));
    const int right = x + textWidth(text.left(end));
    return QRect(QPoint(left, y), QSize(right - left, textHeight(text)));
}

std::vector<std::pair<int, int>> RecordingCanvas::underscoresOf(int x, const QString& text) const {
    std::vector<std::pair<int, int>> runs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'_') continue;
        qsizetype end = i;
        while (end < text.size() && text[end] == u'_') ++end;
        runs.emplace_back(x + textWidth(text.left(i)), x + textWidth(text.left(end)));
        // The character at end is no underscore, so the loop's own increment may skip it. With 41
        // px a character, "ab__c" at x = 100 gives one run, 182 to 264.
        i = end;
    }
    return runs;
}

int RecordingCanvas::textWidth(const QString& text) const {
    if (metrics_) return metrics_->textWidth(text);
    // The em is halved in whole pixels before multiplying: an em of 83 gives 41 a character, so
    // three characters take 123.
    return int(text.size()) * (emPixels() / 2);
}

int RecordingCanvas::textHeight(const QString& text) const {
    if (metrics_) return metrics_->textHeight(text);
    return emPixels() * 11 / 10;
}

std::vector<RecordingCanvas::Text> RecordingCanvas::textsOnPage(int page) const {
    std::vector<Text> result;
    // Gathers from all recorded documents, in drawing order.
    for (const Text& t : texts_)
        if (t.page == page) result.push_back(t);
    return result;
}

const RecordingCanvas::Text* RecordingCanvas::findText(const QString& text, int occurrence) const {
    // The count drops only on a match, so occurrence 0 is the first equal text; the pointer is
    // valid until another text is recorded.
    for (const Text& t : texts_)
        if (t.text == text && occurrence-- == 0) return &t;
    return nullptr;
}

}  // namespace kvr
