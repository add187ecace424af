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

// Blanks at least as wide as the given width: eight or more.
QString blanksOf(const Page& page, double width) {
    QString blanks(8, u' ');
    while (page.textWidth(blanks) < width) blanks += u' ';
    return blanks;
}

// The Form I header turned into the TIC header. Text is drawn opaque, so
// each patch hides what the Form I header drew beneath it.
void drawTicPatches(Page& page, const SampleRecord& record) {
    const double h = charHeight(page);
    page.drawText("1J - FORM I VOA-TIC", 3.5, 0.7);
    page.drawText("VOLATILE ORGANICS ANALYSIS DATA SHEET", 2.8, 0.85);
    page.drawText("TENTATIVELY IDENTIFIED COMPOUNDS", 3.05, 1.0);
    // A field's value stands 0.05 in above its label, so the Form I purge
    // volume would show above the new label: its strip is blanked first.
    const double purgeLineEnd = 0.9 + page.textWidth("Purge Volume:") + 0.1 + 2.05;
    page.drawText(blanksOf(page, purgeLineEnd - 0.9), 0.9, 3.7 - h - 0.05);
    page.drawLabelledField("Concentration Units: (ug/L or ug/kg) ", record.field(concUnits), 0.9,
                           3.7, 0.3);
    page.drawText(blanksOf(page, page.textWidth("(mL)")), 3.95, 3.7 - h);
    page.drawLabelledField("Purge Volume:", record.field(purgeVolume), 4.8, 3.7, 1.35);
    page.drawText("(mL)", 7.2, 3.7 - h);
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

void drawTicRow(Page& page, const TicRow& row, double y) {
    Canvas& canvas = page.canvas();
    const double top = y + 0.04;
    canvas.setFontSize(kNormalSize);
    page.drawText(QString::number(row.number), 0.65, top);
    canvas.setFontSize(kTableSize);
    page.drawText(row.entry.casNumber(), 1.0, top);
    page.drawText(row.entry.compoundName(), 2.3, top);
    page.drawTextRight(row.entry.retentionTime(), 5.7, top);
    drawCentred(page, row.entry.estimatedConc(), 6.6, top);
    drawCentred(page, row.entry.qualifier(), 7.5, top);
}

// The 30 rows of one page with the page's TICs, the total alkanes row, the
// column lines and the footnote.
void drawTicBody(Page& page, const TicRows& rows, int pageNumber) {
    Canvas& canvas = page.canvas();
    std::vector<const TicRow*> onPage;
    for (const TicRow& row : rows.rows)
        if (row.page == pageNumber) onPage.push_back(&row);

    // Each row's y from its index, so that 31 steps of 0.181 do not drift.
    const auto rowTop = [](int r) { return kBodyTop + r * kRowPitch; };
    for (int r = 0; r < kTicRowsPerPage; ++r) {
        if (size_t(r) < onPage.size()) drawTicRow(page, *onPage[size_t(r)], rowTop(r));
        page.drawLine(kTableLeft, rowTop(r + 1), kTableRight, rowTop(r + 1));
    }

    const double y = rowTop(kTicRowsPerPage + 1);
    page.drawLine(kTableLeft, y, kTableRight, y);
    canvas.setFontSize(kTableSize);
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
    canvas.setFontSize(kNormalSize);
}

}  // namespace

TicRows Form1TicRows(const std::vector<TicEntry>& ticList) {
    TicRows rows;
    for (size_t i = 0; i < ticList.size(); ++i) {
        const int page = int(i) / kTicRowsPerPage + 1;
        rows.rows.push_back({page, int(i) % kTicRowsPerPage + 1, ticList[i]});
        rows.pageCount = page;
    }
    return rows;
}

bool TicsEntered(const SampleRecord& record, Ui& ui) {
    if (record.ticList) return true;
    ui.showMessage("TIC Compounds Not Entered",
                   "There are no TIC compounds listed\nfor this sample.", MessageIcon::None);
    return false;
}

bool PrintForm1Tic(Page& page, const SampleRecord& record, int /*position*/, Ui& ui) {
    if (!TicsEntered(record, ui)) return false;
    const TicRows rows = Form1TicRows(*record.ticList);
    page.setupPage();
    int pageNumber = 0;
    return PrintDocument(page, ui, [&](Page& page) {
        ++pageNumber;
        page.drawSampleNumberBox(record.field(zrtSampleNo));
        DrawForm1Header(page, record);
        drawTicPatches(page, record);
        drawTicHeading(page);
        drawTicBody(page, rows, pageNumber);
        return pageNumber < rows.pageCount;
    });
}

}  // namespace kvr
