#include "forms/sample/form1_tic_printer.h"

#include "forms/sample/form1_printer.h"
#include "print/print_document.h"

namespace kvr {

namespace {

constexpr double kTableLeft = 0.9;
constexpr double kTableRight = 7.8;
constexpr double kTableTop = 3.9;
constexpr double kHeadingBottom = 4.125;
constexpr double kBodyTop = 4.1;
constexpr double kRowPitch = 0.181;
// Where 30 one-line rows end: wrapped names end the page sooner, never lower.
constexpr double kBodyBottom = kBodyTop + kTicRowsPerPage * kRowPitch;
constexpr double kNameWidth = 2.8;
constexpr double kColumnLines[] = {0.9, 2.2, 5.2, 6.0, 7.2, 7.8};
constexpr int kNormalSize = 10;
constexpr int kTableSize = 8;
constexpr int kMarkSize = 5;

// The font's character height in grid inches, positive.
double charHeight(const Page& page) {
    return -page.fontHeight();
}

void drawCentred(Page& page, const QString& text, double centre, double top) {
    page.drawText(text, centre - page.textWidth(text) / 2, top);
}

// The header: the TIC titles, the Form I fields they share, and the
// concentration units where Form I has the purge volume, which moves right.
void drawTicHeader(Page& page, const SampleRecord& record, int pageNumber, int pageCount) {
    const double h = charHeight(page);
    page.drawText("1J - FORM I VOA-TIC", 3.5, 0.7);
    page.drawText(kDataSheetTitle, 2.8, 0.85);
    page.drawText("TENTATIVELY IDENTIFIED COMPOUNDS", 3.05, 1.0);
    DrawSampleHeaderBlock(page, record);
    page.drawLabelledField("Concentration Units: (ug/L or ug/kg) ", record.field(concUnits), 0.9,
                           3.7, 0.3);
    page.drawLabelledField("Purge Volume:", record.field(purgeVolume), 4.8, 3.7, 1.35);
    page.drawText("(mL)", 7.2, 3.7 - h);
    page.drawText("Page " + QString::number(pageNumber) + " of " + QString::number(pageCount), 0.9,
                  10.45);
}

void drawTicHeading(Page& page) {
    const double h = charHeight(page);
    page.drawHeadingFrame(kTableLeft, kTableTop, kTableRight, kHeadingBottom);

    const double top = 4.0125 - h / 2;
    page.drawText("CAS NO.", 1.0, top);
    page.drawText("COMPOUND", 2.3, top);
    page.drawText("RT", 5.5, top);
    page.drawText("EST. CONC.", 6.1, top);
    drawCentred(page, "Q", 7.5, top);
}

// Measures and draws in the table's type for the scope, then the page's type.
class TableFont {
  public:
    explicit TableFont(Page& page) : canvas_(page.canvas()) { canvas_.setFontSize(kTableSize); }
    ~TableFont() { canvas_.setFontSize(kNormalSize); }

  private:
    Canvas& canvas_;
};

// In the table's type.
QStringList nameLines(const Page& page, const TicRow& row) {
    QStringList lines;
    page.wrapText(row.entry.compoundName(), lines, kNameWidth);
    return lines;
}

// A one-line row is the pitch of the table; each further name line adds a line of type.
double rowHeight(const Page& page, qsizetype lines) {
    return kRowPitch + (lines - 1) * (page.charHeight() + 0.025);
}

// Draws one row with its top at y, in the table's type; returns its height.
double drawTicRow(Page& page, const TicRow& row, double y) {
    Canvas& canvas = page.canvas();
    const double top = y + 0.04;
    canvas.setFontSize(kNormalSize);
    page.drawText(QString::number(row.number), 0.65, top);
    canvas.setFontSize(kTableSize);
    page.drawText(row.entry.casNumber(), 1.0, top);
    page.drawTextRight(row.entry.retentionTime(), 5.7, top);
    drawCentred(page, row.entry.estimatedConc(), 6.6, top);
    drawCentred(page, row.entry.qualifier(), 7.5, top);
    const QStringList lines = nameLines(page, row);
    double lineTop = top;
    for (const QString& line : lines) {
        page.drawText(line, 2.3, lineTop);
        lineTop += page.charHeight() + 0.025;
    }
    return rowHeight(page, lines.size());
}

// The rows of one page, blank rows down to the table's foot, the total
// alkanes row, the column lines and the footnote.
void drawTicBody(Page& page, const TicRows& rows, const TicPage& layout) {
    Canvas& canvas = page.canvas();
    const TableFont font(page);
    double y = kBodyTop;
    size_t drawn = 0;
    for (; drawn < layout.count; ++drawn) {
        y += drawTicRow(page, rows.rows[layout.first + drawn], y);
        page.drawLine(kTableLeft, y, kTableRight, y);
    }
    for (; drawn < size_t(kTicRowsPerPage) && y + kRowPitch <= kBodyBottom + 1e-9; ++drawn) {
        y += kRowPitch;
        page.drawLine(kTableLeft, y, kTableRight, y);
    }

    y += kRowPitch;
    page.drawLine(kTableLeft, y, kTableRight, y);
    const double totalTop = y - page.textHeight("I") - 0.01;
    page.drawText("Z966796", 1.0, totalTop);
    page.drawText("Total Alkanes", 2.3, totalTop);
    page.drawText("N/A", 5.3, totalTop);

    for (const double x : kColumnLines) page.drawLine(x, kTableTop, x, y);

    page.drawText("ZRT - designated Registry Number.", 1.1, y + 0.02);
    const double markX = 1.0 + page.textWidth("Z966796") + 0.01;
    canvas.setFontSize(kMarkSize);
    page.drawText("1", markX, y - 0.171);
    page.drawText("1", 1.0, y + 0.02);
}

}  // namespace

TicRows Form1TicRows(const std::vector<TicEntry>& ticList) {
    TicRows rows;
    for (size_t i = 0; i < ticList.size(); ++i) rows.rows.push_back({int(i) + 1, ticList[i]});
    return rows;
}

bool TicsEntered(const SampleRecord& record, Ui& ui) {
    if (record.ticList) return true;
    ui.showMessage("TIC Compounds Not Entered",
                   "There are no TIC compounds listed\nfor this sample.", MessageIcon::None);
    return false;
}

std::vector<TicPage> LayoutTicPages(Page& page, const TicRows& rows) {
    const TableFont font(page);
    std::vector<TicPage> pages;
    size_t next = 0;
    do {
        TicPage layout{next, 0};
        double y = kBodyTop;
        while (next < rows.rows.size() && layout.count < size_t(kTicRowsPerPage)) {
            const double height = rowHeight(page, nameLines(page, rows.rows[next]).size());
            // A row taller than the whole table still gets a page of its own.
            if (layout.count > 0 && y + height > kBodyBottom + 1e-9) break;
            y += height;
            ++next;
            ++layout.count;
        }
        pages.push_back(layout);
    } while (next < rows.rows.size());
    return pages;
}

bool PrintForm1Tic(Page& page, const SampleRecord& record, int /*position*/, Ui& ui) {
    if (!TicsEntered(record, ui)) return false;
    const TicRows rows = Form1TicRows(*record.ticList);
    page.setupPage();
    const std::vector<TicPage> pages = LayoutTicPages(page, rows);
    size_t index = 0;
    return PrintDocument(page, ui, [&](Page& page) {
        page.drawSampleNumberBox(record.field(zrtSampleNo));
        drawTicHeader(page, record, int(index) + 1, int(pages.size()));
        drawTicHeading(page);
        drawTicBody(page, rows, pages[index]);
        return ++index < pages.size();
    });
}

}  // namespace kvr
