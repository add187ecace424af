#include "print/recording_canvas.h"

namespace kvr {

RecordingCanvas::RecordingCanvas(int pageWidth, int pageHeight, int dpi)
    : width_(pageWidth), height_(pageHeight), dpi_(dpi) {}

int RecordingCanvas::pageWidth() const {
    return orientation_ == Orientation::Portrait ? width_ : height_;
}

int RecordingCanvas::pageHeight() const {
    return orientation_ == Orientation::Portrait ? height_ : width_;
}

bool RecordingCanvas::beginDocument() {
    ++documentsBegun_;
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
    ops_.push_back({Op::Kind::Line, int(lines_.size())});
    lines_.push_back({pen_, to, penWidth_, pageNumber_});
    pen_ = to;
}

void RecordingCanvas::textOut(int x, int y, const QString& text) {
    ops_.push_back({Op::Kind::Text, int(texts_.size())});
    texts_.push_back({text, {x, y}, fontName_, fontSize_, bold_, pageNumber_, turned_});
    pen_ = {x + textWidth(text), y};
}

int RecordingCanvas::textWidth(const QString& text) const {
    return int(text.size()) * (emPixels() / 2);
}

int RecordingCanvas::textHeight(const QString&) const {
    return emPixels() * 11 / 10;
}

std::vector<RecordingCanvas::Text> RecordingCanvas::textsOnPage(int page) const {
    std::vector<Text> result;
    for (const Text& t : texts_)
        if (t.page == page) result.push_back(t);
    return result;
}

const RecordingCanvas::Text* RecordingCanvas::findText(const QString& text, int occurrence) const {
    for (const Text& t : texts_)
        if (t.text == text && occurrence-- == 0) return &t;
    return nullptr;
}

}  // namespace kvr
