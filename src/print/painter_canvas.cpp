#include "print/painter_canvas.h"

#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QRawFont>
#include <QtEndian>

#include "platform/system_printing.h"
#include "platform/whole_file.h"

namespace kvr {

namespace {

// The typeface's cell in font units, as Windows measures a TrueType font:
// usWinAscent and usWinDescent of the OS/2 table over unitsPerEm of head.
FontCell cellMetrics(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    if (os2.size() >= 78 && head.size() >= 20) {
        const double unitsPerEm = qFromBigEndian<quint16>(head.constData() + 18);
        if (unitsPerEm > 0)
            return {qFromBigEndian<quint16>(os2.constData() + 74) / unitsPerEm,
                    qFromBigEndian<quint16>(os2.constData() + 76) / unitsPerEm};
    }
    // No TrueType tables: take the font engine's own ascent and descent.
    const QFontMetricsF metrics(font);
    const double em = font.pixelSize();
    return {metrics.ascent() / em, metrics.descent() / em};
}

std::unique_ptr<QPdfWriter> letterPages(std::unique_ptr<QPdfWriter> writer) {
    writer->setResolution(1200);
    writer->setPageSize(QPageSize(QPageSize::Letter));
    writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    return writer;
}

// A PDF written to its end finishes with its "%%EOF" marker.
bool pdfEndsWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return false;
    file.seek(qMax<qint64>(0, file.size() - 32));
    return file.readAll().contains("%%EOF");
}

}  // namespace

PainterCanvas::PainterCanvas(std::unique_ptr<QPagedPaintDevice> device, QPrinter* printer)
    : device_(std::move(device)), printer_(printer) {
    updateFont();
}

PainterCanvas::~PainterCanvas() {
    if (painter_.isActive()) painter_.end();
    if (toFile_) Printing().setOutputFileName(*printer_, toFile_->target());
}

std::unique_ptr<PainterCanvas> PainterCanvas::pdf(const QString& fileName) {
    auto writer = letterPages(std::make_unique<QPdfWriter>(fileName));
    return std::unique_ptr<PainterCanvas>(new PainterCanvas(std::move(writer), nullptr));
}

std::unique_ptr<PainterCanvas> PainterCanvas::pdf(QIODevice* device) {
    auto writer = letterPages(std::make_unique<QPdfWriter>(device));
    return std::unique_ptr<PainterCanvas>(new PainterCanvas(std::move(writer), nullptr));
}

std::unique_ptr<PainterCanvas> PainterCanvas::printer(const QString& printerName) {
    QPrinter* p = nullptr;
    auto printer = Printing().newPrinter(printerName, p);
    return std::unique_ptr<PainterCanvas>(new PainterCanvas(std::move(printer), p));
}

bool PainterCanvas::printerExists(const QString& printerName) {
    return Printing().printerNames().contains(printerName);
}

bool PainterCanvas::isValid() const {
    return !printer_ || Printing().isValid(*printer_);
}

QString PainterCanvas::familyFor(const QString& fontName) {
    // Left to fontconfig, "Times" becomes Nimbus Roman, whose line height is
    // a fifth taller than the Times New Roman the forms' rows are sized for.
    if (fontName.compare(u"Times", Qt::CaseInsensitive) == 0 ||
        fontName.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return fontName;
}

int PainterCanvas::pageWidth() const {
    return device_->width();
}
int PainterCanvas::pageHeight() const {
    return device_->height();
}
int PainterCanvas::verticalDpi() const {
    return device_->logicalDpiY();
}

bool PainterCanvas::beginDocument() {
    if (painter_.isActive()) painter_.end();
    ended_ = false;
    failure_.clear();
    toFile_.reset();
    if (printsToPdfFile()) {
        toFile_ = std::make_unique<WholeFile>(Printing().outputFileName(*printer_));
        if (!toFile_->open()) {
            failure_ = toFile_->failure();
            toFile_.reset();
            pageNumber_ = 0;
            return false;
        }
        Printing().setOutputFileName(*printer_, toFile_->temporaryPath());
    }
    if (!painter_.begin(device_.get())) {
        if (toFile_) Printing().setOutputFileName(*printer_, toFile_->target());
        toFile_.reset();
        pageNumber_ = 0;
        return false;
    }
    pageNumber_ = 1;
    applyPainterState();
    applyQuarterTurn();
    return true;
}

void PainterCanvas::newPage() {
    if (!painter_.isActive()) return;
    device_->newPage();
    ++pageNumber_;
    if (turned_) applyQuarterTurn();
}

void PainterCanvas::endDocument() {
    if (!painter_.isActive()) return;
    ended_ = painter_.end();
    if (toFile_) ended_ = putFileInPlace(ended_);
    if (ended_ && endedCall_) endedCall_();
}

// A print to a file of the printer's own PDF engine; a preview draws through
// another engine and writes no file.
bool PainterCanvas::printsToPdfFile() const {
    return printer_ && Printing().printsToFile(*printer_) &&
           !Printing().outputFileName(*printer_).isEmpty() && device_->paintEngine() &&
           device_->paintEngine()->type() == QPaintEngine::Pdf;
}

bool PainterCanvas::putFileInPlace(bool painted) {
    const std::unique_ptr<WholeFile> file = std::move(toFile_);
    const QString written = Printing().outputFileName(*printer_);
    Printing().setOutputFileName(*printer_, file->target());
    if (!painted)
        file->fail("the document was not completed");
    else if (!pdfEndsWhole(written))
        file->fail("the PDF was not written to its end");
    if (file->commit()) return true;
    failure_ = file->failure();
    return false;
}

void PainterCanvas::setOrientation(Orientation orientation) {
    device_->setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
}

void PainterCanvas::setQuarterTurn(bool turned) {
    turned_ = turned;
    applyQuarterTurn();
}

void PainterCanvas::applyQuarterTurn() {
    if (!painter_.isActive()) return;
    painter_.resetTransform();
    if (!turned_) return;
    // (x, y) of the turned page lands at (y, height - x) of this one.
    painter_.translate(0, device_->height());
    painter_.rotate(-90);
}

Orientation PainterCanvas::orientation() const {
    return device_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                         : Orientation::Portrait;
}

void PainterCanvas::moveTo(int x, int y) {
    pen_ = {x, y};
    penAfterText_.reset();
}

void PainterCanvas::lineTo(int x, int y) {
    const QPoint from = penPosition();
    if (painter_.isActive()) painter_.drawLine(from, QPoint(x, y));
    moveTo(x, y);
}

QPoint PainterCanvas::penPosition() const {
    if (!penAfterText_) return pen_;
    return {pen_.x() + textWidth(*penAfterText_), pen_.y()};
}

void PainterCanvas::textOut(int x, int y, const QString& text) {
    if (painter_.isActive()) painter_.drawText(QPoint(x, y + ascent_), text);
    pen_ = {x, y};
    penAfterText_ = text;
}

int PainterCanvas::textWidth(const QString& text) const {
    if (const std::optional<int> known = measures_->width(text)) return *known;
    const int width = qRound(metrics_->horizontalAdvance(text));
    measures_->keepWidth(text, width);
    return width;
}

int PainterCanvas::textHeight(const QString&) const {
    return cellHeight_;
}

void PainterCanvas::setPenWidth(int pixels) {
    penWidth_ = pixels;
    if (painter_.isActive()) applyPainterState();
}

void PainterCanvas::setFontName(const QString& name) {
    fontName_ = name;
    updateFont();
}

void PainterCanvas::setFontSize(int points) {
    fontSize_ = points;
    updateFont();
}

void PainterCanvas::setFontBold(bool bold) {
    bold_ = bold;
    updateFont();
}

void PainterCanvas::updateFont() {
    // A pen advance still owed is measured in the font it was drawn in.
    if (penAfterText_ && metrics_) moveTo(penPosition().x(), pen_.y());
    // Sized in pixels, so that the painter's resolution cannot rescale it.
    const int em = emPixels();
    font_ = QFont(familyFor(fontName_));
    font_.setPixelSize(qMax(1, em));
    font_.setBold(bold_);
    // Widths as the printer measures them: design advances, no pair kerning.
    font_.setKerning(false);
    font_.setHintingPreference(QFont::PreferNoHinting);
    metrics_.emplace(font_, device_.get());
    measures_ = &FontMeasures::of(font_.family(), font_.pixelSize(), bold_, device_->logicalDpiY());
    if (!measures_->cell) measures_->cell = cellMetrics(font_);
    const FontCell cell = *measures_->cell;
    ascent_ = qRound(cell.ascent * em);
    cellHeight_ = qRound((cell.ascent + cell.descent) * em);
    if (painter_.isActive()) painter_.setFont(font_);
}

void PainterCanvas::applyPainterState() {
    // Round ends and joins, as a wide printer pen draws them.
    painter_.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.setFont(font_);
    // Text hides whatever lies under its cell.
    painter_.setBackgroundMode(Qt::OpaqueMode);
    painter_.setBackground(Qt::white);
}

}  // namespace kvr
