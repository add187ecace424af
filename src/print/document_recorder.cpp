/*
 * Keeps a document as a list of operations that can be drawn later on another canvas. While a
 * document is open, pen, font and text calls go to measure_, which keeps the current state, and
 * then into ops_. Drawing the pages sends start_ and then ops_ through apply(), so a recording can
 * be replayed alone or joined with others in one job.
 */
#include "print/document_recorder.h"

namespace kvr {

namespace {

// Merges the lambdas into one callable from which std::visit picks by the operation's type; a kind
// that no lambda accepts does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

bool DocumentRecorder::beginDocument() {
    ops_.clear();
    orientation_ = measure_.orientation();
    // The pen and font as they stand now, so that a replay does not depend on what the target
    // canvas, or the document before it in a joined job, was left with.
    start_ = {FontName{measure_.fontName()}, FontSize{measure_.fontSize()},
              FontBold{measure_.fontBold()}, PenWidth{measure_.penWidth()},
              MoveTo{measure_.penPosition()}};
    open_ = true;
    recorded_ = false;
    pageNumber_ = 1;
    pages_ = 1;
    return true;
}

void DocumentRecorder::newPage() {
    if (!open_) return;
    record(NewPage{});
    ++pageNumber_;
    ++pages_;
}

void DocumentRecorder::endDocument() {
    if (!open_) return;
    // Both flags change before the callback runs, so it can already replay this document.
    open_ = false;
    recorded_ = true;
    if (ended_) ended_();
}

void DocumentRecorder::record(Op op) {
    // Outside a document the setters still reach measure_, and what they set enters the next
    // recording through start_.
    if (open_) ops_.push_back(std::move(op));
}

void DocumentRecorder::moveTo(int x, int y) {
    measure_.moveTo(x, y);
    record(MoveTo{{x, y}});
}

void DocumentRecorder::lineTo(int x, int y) {
    measure_.lineTo(x, y);
    record(LineTo{{x, y}});
}

void DocumentRecorder::textOut(int x, int y, const QString& text) {
    measure_.textOut(x, y, text);
    record(TextOut{{x, y}, text});
}

void DocumentRecorder::setPenWidth(int pixels) {
    measure_.setPenWidth(pixels);
    record(PenWidth{pixels});
}

void DocumentRecorder::setFontName(const QString& name) {
    measure_.setFontName(name);
    record(FontName{name});
}

void DocumentRecorder::setFontSize(int points) {
    measure_.setFontSize(points);
    record(FontSize{points});
}

void DocumentRecorder::setFontBold(bool bold) {
    measure_.setFontBold(bold);
    record(FontBold{bold});
}

void DocumentRecorder::setQuarterTurn(bool turned) {
    // Not passed to measure_, whose pen and text widths stay in the page's own unturned
    // coordinates.
    record(QuarterTurn{turned});
}

void DocumentRecorder::apply(const Op& op, Canvas& onto) {
    std::visit(Overloaded{[&](const MoveTo& o) { onto.moveTo(o.to.x(), o.to.y()); },
                          [&](const LineTo& o) { onto.lineTo(o.to.x(), o.to.y()); },
                          [&](const TextOut& o) { onto.textOut(o.at.x(), o.at.y(), o.text); },
                          [&](const PenWidth& o) { onto.setPenWidth(o.pixels); },
                          [&](const FontName& o) { onto.setFontName(o.name); },
                          [&](const FontSize& o) { onto.setFontSize(o.points); },
                          [&](const FontBold& o) { onto.setFontBold(o.bold); },
                          [&](const QuarterTurn& o) { onto.setQuarterTurn(o.turned); },
                          [&](const NewPage&) { onto.newPage(); }},
               op);
}

void DocumentRecorder::drawPages(Canvas& onto) const {
    for (const Op& op : start_) apply(op, onto);
    for (const Op& op : ops_) apply(op, onto);
}

bool DocumentRecorder::replay(Canvas& onto) const {
    if (!recorded_) return false;
    return ReplayAsOneDocument({this}, onto);
}

bool ReplayAsOneDocument(const std::vector<const DocumentRecorder*>& documents, Canvas& onto) {
    if (documents.empty()) return false;
    const Orientation job = documents.front()->documentOrientation();
    // Set before the document begins, because an orientation takes effect only for the next one.
    onto.setOrientation(job);
    if (!onto.beginDocument()) return false;
    for (size_t i = 0; i < documents.size(); ++i) {
        if (i > 0) onto.newPage();
        // For portrait, landscape, portrait the job is portrait and only the second is turned. Set
        // for each document, so a turn does not carry over to the next.
        onto.setQuarterTurn(documents[i]->documentOrientation() != job);
        documents[i]->drawPages(onto);
    }
    onto.setQuarterTurn(false);
    onto.endDocument();
    return true;
}

}  // namespace kvr
