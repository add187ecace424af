/*
 * Draws Form VIII VOA from rows, limits and flags already worked out in MakeForm8Rows; no report
 * is read and no limit is tested here. For each page PrintForm8 draws the header, then the heading
 * box with the standard's rows, then the sample rows, passing the y where one part of the table
 * ends on to the next. The only state kept from page to page is the SamplePager's position in the
 * sample list. Page letters and row numbers follow from the canvas's page number, so they agree
 * with that position only while pages are drawn in order from 1.
 */
#include "forms/continuing/form8_printer.h"

#include "forms/laboratory_fields.h"
#include "print/print_document.h"

namespace kvr {

namespace {

// The frame's edges. kLeft and kRight equal the first and last of kVerticals, so the two must be
// changed together.
constexpr double kLeft = 1.0;
constexpr double kRight = 7.6;
constexpr double kTop = 3.0;
constexpr int kThinPen = 6;
constexpr int kThickPen = 12;

// Header values that come from the dialog rather than the header sample.
enum DialogValue {
    // These values share one int with the HeaderIndex values in kHeaderFields, and drawHeader
    // casts whatever it does not list to HeaderIndex. The two ranges must therefore not overlap.
    calStart = 100,
    calEnd,
    standardSample,
    analysisDate,
    standardLabFile,
    analysisTime,
};

constexpr auto kHeaderFields = WithLaboratoryFields(
    1.425, std::to_array<LabelledFieldLayout>({
               {"GC Column:", gcColumn, 0.9, 1.975, 1.0},
               {"ID:", columnId, 2.85, 1.975, 0.725},
               // Underlines of 0.8 inch, 0.2 apart, as Forms VI and VII print their dates.
               {"Init. Calib. Date(s):", calStart, 4.8, 1.975, 0.8},
               {"", calEnd, 6.9, 1.975, 0.8},
               {"ZRT Sample No. (VSTD#####):", standardSample, 0.9, 2.25, 1.05},
               {"Date Analyzed:", analysisDate, 4.8, 2.25, 1.7},
               {"Lab File ID (Standard)", standardLabFile, 0.9, 2.525, 1.6},
               {"Time Analyzed:", analysisTime, 4.8, 2.525, 1.7},
               {"Instrument ID:", instrumentId, 0.9, 2.8, 2.05},
               {"Heated Purge: (Y/N)", heatedPurge, 4.8, 2.8, 1.45},
           }));

// Per internal standard: where its area and RT end, and their "#" marks.
struct StandardColumns {
    // Numbers are drawn right-aligned to an edge, and the mark starts 0.15 to the right of it, so
    // an asterisk never shifts the number.
    double areaEdge, areaMark, rtEdge, rtMark;
    double areaCentre, rtCentre;  // of the headings
};
// The standards' column pairs lie 1.8 apart: the area edges are 2.85, 4.65 and 6.45. Each heading
// centre is the middle of its cell in kVerticals, for example 2.65 between 2.2 and 3.1.
constexpr StandardColumns kColumns[] = {
    {2.85, 3.0, 3.75, 3.9, 2.65, 3.55},
    {4.65, 4.8, 5.55, 5.7, 4.45, 5.35},
    {6.45, 6.6, 7.35, 7.5, 6.25, 7.15},
};

// The sample number's column comes first, from 1.0 to 2.2, then six columns of 0.9, area and RT
// for each standard.
constexpr double kVerticals[] = {1.0, 2.2, 3.1, 4.0, 4.9, 5.8, 6.7, 7.6};

struct LegendLine {
    double y;
    const char* text;
};
// These heights are fixed, while the table above grows with the character height and
// kForm8RowsPerPage. A change to either has to leave the table's end above 8.32.
constexpr LegendLine kLegend[] = {
    {8.32, "IS1 = Chlorobenzene-d5"},
    {8.49, "IS2 = 1,4-Difluorobenzene"},
    {8.66, "IS3 = 1,2-Dichlorobenzene-d4"},
    {8.91, "AREA UPPER LIMIT = 200% (Low-Medium Volatiles) of internal standard area"},
    {9.08, "AREA LOWER LIMIT = 50% (Low-Medium Volatiles) of internal standard area"},
    {9.25, "RT UPPER LIMIT = + 0.50 (Low-Medium Volatiles) minutes of internal standard RT"},
    {9.42, "RT LOWER LIMIT = - 0.50 (Low-Medium Volatiles) minutes of internal standard RT"},
    {9.67, "#  Column used to flag values outside QC limits with an asterisk"},
};

void drawCentred(Page& page, const QString& text, double centre, double y) {
    page.drawText(text, centre - page.textWidth(text) / 2, y);
}

void drawHeader(Page& page, const SampleRecord& header, const ArtSummEntries& entries,
                int pageTotal) {
    const int pageNumber = page.canvas().pageNumber();
    // Page 1 gives "8A", page 2 "8B". The title is placed by the width of "8A" on every page, so
    // it starts at the same x whatever the letter.
    page.drawText("8" + QString(QChar(64 + pageNumber)) + " - FORM VIII VOA",
                  4.25 - page.textWidth("8A - FORM VIII VOA") / 2, 0.7);
    drawCentred(page, "VOLATILE INTERNAL STANDARD AREA AND RETENTION TIME SUMMARY", 4.25, 0.85);
    page.drawLabelledFields(kHeaderFields, [&](int value) -> QString {
        switch (value) {
            case calStart:
                return entries.MaskEdit2;
            case calEnd:
                return entries.MaskEdit3;
            case standardSample:
                return entries.SampleEdit.trimmed();
            // MaskEdit1 holds date and time in one text, cut here by position: "06/01/2020 14:30"
            // gives the first ten characters as the date and the five from index 11 as the time.
            case analysisDate:
                return entries.MaskEdit1.left(10);
            case standardLabFile:
                return entries.LabFileEdit.trimmed().toLower();
            case analysisTime:
                return entries.MaskEdit1.mid(11, 5);
            default:
                return header.field(static_cast<HeaderIndex>(value));
        }
    });
    page.drawText("(mm)", 3.95, 1.975 + page.fontHeight());
    page.drawText("Page " + QString::number(pageNumber) + " of " + QString::number(pageTotal), 0.9,
                  10.45);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

void rule(Page& page, double y) {
    page.drawLine(kLeft, y, kRight, y);
}

// The heading box, the standard's rows and the legend; returns the y where the sample rows start.
double drawStandardRows(Page& page, const Form8Rows& rows) {
    Canvas& canvas = page.canvas();
    const double h = page.charHeight();
    const double bottom = 3.0375 + 2 * h;
    // The box is one path, each stroke starting where the last ended, so the order of the strokes
    // matters. Only the lower edge, under the two heading lines, is drawn with the thick pen.
    page.drawLine(kLeft, kTop, kRight, kTop);
    page.lineToPoint(kRight, bottom);
    canvas.setPenWidth(kThickPen);
    page.lineToPoint(kLeft, bottom);
    canvas.setPenWidth(kThinPen);
    page.lineToPoint(kLeft, kTop);

    const double first = 3.0125;
    for (int s = 0; s < 3; ++s) {
        const StandardColumns& c = kColumns[s];
        drawCentred(page, "IS" + QString::number(s + 1), c.areaCentre, first);
        drawCentred(page, "AREA", c.areaCentre, first + h);
        page.drawText("#", c.areaMark, first + h);
        drawCentred(page, "RT", c.rtCentre, first + h);
        page.drawText("#", c.rtMark, first + h);
    }

    // Pointers to members let one loop print the value row and both limit rows. The pen is that of
    // the rule below the line.
    struct StandardLine {
        const char* label;
        QString StandardIsRow::*area;
        QString StandardIsRow::*rt;
        int pen;
    };
    const StandardLine lines[] = {
        {"12 HOUR STD", &StandardIsRow::area, &StandardIsRow::rt, kThinPen},
        {"UPPER LIMIT", &StandardIsRow::areaUpper, &StandardIsRow::rtUpper, kThinPen},
        {"LOWER LIMIT", &StandardIsRow::areaLower, &StandardIsRow::rtLower, kThickPen},
    };
    double y = bottom;
    for (const StandardLine& line : lines) {
        page.drawText(line.label, 1.05, y + 0.015);
        for (int s = 0; s < 3; ++s) {
            page.drawTextRight(rows.standard[s].*line.area, kColumns[s].areaEdge, y + 0.015);
            page.drawTextRight(rows.standard[s].*line.rt, kColumns[s].rtEdge, y + 0.015);
        }
        y += h + 0.03;
        // The last line leaves the thick pen set, so the rule under the "ZRT SAMPLE NO." line is
        // thick too. The thin pen is restored after it for the sample rows.
        canvas.setPenWidth(line.pen);
        rule(page, y);
    }
    page.drawText("ZRT SAMPLE NO.", 1.05, y + 0.02);
    y += h + 0.037;
    rule(page, y);
    canvas.setPenWidth(kThinPen);

    for (const LegendLine& line : kLegend) page.drawText(line.text, 0.9, line.y);
    return y;
}

// The position in the sample list, kept outside the page callback so that each page goes on where
// the one before stopped. It refers to the rows and does not copy them.
struct SamplePager {
    const Form8Rows& rows;
    size_t next = 0;
    bool finished() const { return next >= rows.samples.size(); }
};

double drawSampleRows(Page& page, SamplePager& pager, double y) {
    const double h = page.charHeight();
    // Page 2 starts at (2 - 1) * 22 + 1 = 23.
    int rowNumber = (page.canvas().pageNumber() - 1) * kForm8RowsPerPage + 1;
    for (int n = 0; n < kForm8RowsPerPage; ++n, ++rowNumber) {
        const double top = y + 0.0125;
        page.drawText(QString::number(rowNumber), 0.8, top);
        // When the samples run out, the remaining rows are still numbered and ruled, so the table
        // has the same height on every page.
        if (!pager.finished()) {
            const Form8SampleRow& row = pager.rows.samples[pager.next++];
            page.drawText(row.zrtSampleNo, 1.1, top);
            for (int s = 0; s < 3; ++s) {
                const StandardColumns& c = kColumns[s];
                page.drawTextRight(row.values.area[s], c.areaEdge, top);
                if (row.areaOutside[s]) page.drawText("*", c.areaMark, top);
                page.drawTextRight(row.values.rt[s], c.rtEdge, top);
                if (row.rtOutside[s]) page.drawText("*", c.rtMark, top);
            }
        }
        y += h + 0.025;
        rule(page, y);
    }
    // The verticals come last because their lower end is known only after the final row. They run
    // from the top of the heading box through the standard's rows as well.
    for (const double x : kVerticals) page.drawLine(x, kTop, x, y);
    return y;
}

}  // namespace

bool PrintForm8(Page& page, const Form8Rows& rows, const SampleRecord& header,
                const ArtSummEntries& entries, Ui& ui) {
    SamplePager pager{rows};
    // The callback returns true while samples are left, which asks for another page. With 22
    // samples one page is enough and with 23 a second follows; with none the single page has empty
    // rows. This agrees with the pageTotal that MakeForm8Rows counts.
    return PrintDocument(page, ui, [&](Page& page) {
        drawHeader(page, header, entries, rows.pageTotal);
        drawSampleRows(page, pager, drawStandardRows(page, rows));
        return !pager.finished();
    });
}

}  // namespace kvr
