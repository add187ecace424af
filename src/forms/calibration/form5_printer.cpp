/*
 * Draws Form V from rows that were computed beforehand, so nothing is converted or judged here.
 * Each page gets the same header and abundance table, then its own slice of the sample list. The
 * layout runs downwards: the abundance table returns the y of its footnotes, and the sample table
 * starts 0.25 below that. Font heights therefore move the lower table, while the header and the
 * flag notes stand at fixed positions.
 */
#include "forms/calibration/form5_printer.h"

#include "forms/laboratory_fields.h"
#include "print/print_document.h"

namespace kvr {

namespace {

// The outer edges appear again as the first and last entries of kAbundanceVerticals and
// kSampleVerticals, so a table's edge has to be changed in both places.
constexpr double kTableLeft = 0.9;
constexpr double kTableRight = 7.6;
constexpr double kTableTop = 2.8;
constexpr double kValueEnd = 7.4;
constexpr double kSampleLeft = 1.25;
constexpr double kSampleRight = 7.25;

// Header values beyond the sample's own fields.
enum TuneValue { TuneFile = kHeaderFieldCount, TuneDate, TuneTime, TuneInstrument };

constexpr auto kHeaderFields =
    WithLaboratoryFields(1.525, std::to_array<LabelledFieldLayout>({
                                    {"Lab File ID:", TuneFile, 0.9, 2.075, 2.2},
                                    {"BFB Injection Date:", TuneDate, 4.8, 2.075, 1.5},
                                    {"Instrument ID:", TuneInstrument, 0.9, 2.35, 2.05},
                                    {"BFB Injection Time:", TuneTime, 4.8, 2.35, 1.5},
                                    {"GC Column:", gcColumn, 0.9, 2.625, 1.0},
                                    {"ID:", columnId, 2.85, 2.625, 0.725},
                                }));

constexpr const char* kTitleLines[] = {"VOLATILE ORGANIC INSTRUMENT", "PERFORMANCE CHECK",
                                       "BROMOFLUOROBENZENE (BFB)"};

struct SampleColumn {
    const char* heading1;
    const char* heading2;
    double centre;
};

// The centres are the midpoints between neighbouring entries of kSampleVerticals: (1.25 + 2.5) / 2
// = 1.875 for the first column, (6.25 + 7.25) / 2 = 6.75 for the last.
constexpr SampleColumn kSampleColumns[] = {{"ZRT", "SAMPLE NO.", 1.875},
                                           {"LAB", "SAMPLE ID.", 3.125},
                                           {"LAB", "FILE ID.", 4.375},
                                           {"DATE", "ANALYZED", 5.625},
                                           {"TIME", "ANALYZED", 6.75}};

constexpr double kSampleVerticals[] = {1.25, 2.5, 3.75, 5.0, 6.25, 7.25};
constexpr double kAbundanceVerticals[] = {0.9, 1.5, 5.25, 7.6};

// The letter follows the page number, which starts at 1: page 1 gives "5A - FORM V VOA-1", page 2
// gives "5B - FORM V VOA-2".
QString pageTitle(int pageNumber) {
    return "5" + QString(QChar(u'A' + pageNumber - 1)) + " - FORM V VOA-" +
           QString::number(pageNumber);
}

void drawCentred(Page& page, const QString& text, double centre, double y) {
    page.drawText(text, centre - page.textWidth(text) / 2, y);
}

// The tune values are numbered from kHeaderFieldCount up, so they cannot collide with a
// HeaderIndex. A new tune value needs its own case here, or the default would pass it to the
// sample record as a field index.
QString headerValue(const Form5Rows& rows, int value) {
    switch (value) {
        case TuneFile:
            return rows.tune.FileEdit;
        case TuneDate:
            return rows.tune.MaskEdit1;
        case TuneTime:
            return rows.tune.MaskEdit2;
        case TuneInstrument:
            // The dialog's box, filled from the header sample when it is shown.
            return rows.tune.InstrEdit;
        default:
            return rows.header.field(static_cast<HeaderIndex>(value));
    }
}

void drawPageHeader(Page& page, const Form5Rows& rows, int pageNumber) {
    page.drawText(pageTitle(pageNumber), 3.6, 0.7);
    double y = 0.85;
    for (const char* line : kTitleLines) {
        drawCentred(page, line, 4.25, y);
        y += 0.15;
    }
    page.drawLabelledFields(kHeaderFields, [&rows](int value) { return headerValue(rows, value); });
    page.drawText("(mm)", 3.95, 2.625 + page.fontHeight());
    // The abundance table's flag, then the sample table's.
    page.drawText("*   Value is outside acceptance criteria", 1.0, 9.6);
    page.drawText("*   Sample time is outside acceptance criteria", 1.0, 9.77);
    page.drawText(
        "Page " + QString::number(pageNumber) + " of " + QString::number(rows.pageCount()), 0.9,
        10.45);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

// The value column of one ion, ending at the same place for plain and bracketed rows.
QString valueText(const AbundanceRow& row) {
    switch (row.criterion->footnote) {
        case 1:
            return "(       " + row.evaluated + "   )1";
        case 2:
            return "(       " + row.evaluated + "   )2";
        default:
            return row.evaluated;
    }
}

// Returns the y of the footnotes.
double drawAbundanceTable(Page& page, const Form5Rows& rows) {
    // The frame is one continuous path: lineToPoint takes only an end point and goes on from where
    // the last line stopped, so these calls must keep their order. The pen is doubled for the rule
    // under the headings alone and set back before the left edge.
    Canvas& canvas = page.canvas();
    const double h = page.charHeight();
    const double headingBottom = 2.8375 + 2 * h;
    page.drawLine(kTableLeft, kTableTop, kTableRight, kTableTop);
    page.lineToPoint(kTableRight, headingBottom);
    const int pen = canvas.penWidth();
    canvas.setPenWidth(pen * 2);
    page.lineToPoint(kTableLeft, headingBottom);
    canvas.setPenWidth(pen);
    page.lineToPoint(kTableLeft, kTableTop);

    drawCentred(page, "m/e", 1.2, 2.8125 + h);
    page.drawText("ION ABUNDANCE CRITERIA", 1.6, 2.8125 + h);
    page.drawText("%RELATIVE", 6.475 - page.textWidth("% RELATIVE") / 2, 2.8125);
    drawCentred(page, "ABUNDANCE", 6.475, 2.8125 + h);

    // Text starts 0.0125 below the rule above it, and the next rule lies 0.0125 below the text, so
    // a row takes the character height plus 0.025.
    double y = 2.85 + 2 * h;
    double rule = headingBottom;
    for (const AbundanceRow& row : rows.abundances) {
        const QString mass = row.criterion->mass;
        // Two-digit masses start 0.1 further right, to line up with the last digits of three-digit
        // ones.
        page.drawText(mass, mass.size() < 3 ? 1.25 : 1.15, y);
        page.drawText(row.criterion->printed, 1.6, y);
        // A plain value is placed as if "   )1" followed it, which puts its last character under
        // those of the bracketed rows.
        if (row.criterion->footnote == 0)
            page.drawText(row.evaluated, kValueEnd - page.textWidth(row.evaluated + "   )1"), y);
        else
            page.drawTextRight(valueText(row), kValueEnd, y);
        rule = y + h + 0.0125;
        page.drawLine(kTableLeft, rule, kTableRight, rule);
        y = rule + 0.0125;
    }
    // Drawn after the loop because only then does rule hold the bottom of the last row.
    for (const double x : kAbundanceVerticals) page.drawLine(x, rule, x, kTableTop);

    const double footnotes = rule + 0.075;
    page.drawText("1 - Value is %mass 174", 0.9, footnotes);
    page.drawText("2 - Value is %mass 176", 3.6, footnotes);
    return footnotes;
}

// Draws all 22 numbered rows whether or not samples fill them. Numbering runs on across pages:
// page 2 starts at index 22 and prints rows 23 to 44.
void drawSampleTable(Page& page, const Form5Rows& rows, double top, int pageNumber) {
    const double h = page.charHeight();
    const double headingBottom = top + 2 * h + 0.0375;
    page.drawLine(kSampleLeft, top, kSampleRight, top);
    page.lineToPoint(kSampleRight, headingBottom);
    page.lineToPoint(kSampleLeft, headingBottom);
    page.lineToPoint(kSampleLeft, top);
    for (const SampleColumn& column : kSampleColumns) {
        drawCentred(page, column.heading1, column.centre, top + 0.0125);
        drawCentred(page, column.heading2, column.centre, top + 0.0125 + h);
    }

    double rowTop = headingBottom;
    const int first = (pageNumber - 1) * kTunedSamplesPerPage;
    for (int i = first; i < first + kTunedSamplesPerPage; ++i) {
        page.drawText(QString::number(i + 1), 1.05, rowTop + 0.0125);
        // Past the end of the list a row keeps its number and rule but gets no texts.
        if (i < static_cast<int>(rows.samples.size())) {
            const TunedSample& sample = rows.samples[static_cast<size_t>(i)];
            const double y = rowTop + 0.0225;
            page.drawText(sample.zrtSampleNo, 1.35, y);
            page.drawText(sample.labSampleId, 2.6, y);
            page.drawText(sample.labFileId, 3.85, y);
            page.drawText(sample.dateAnalyzed, 5.1, y);
            page.drawText(sample.timeAnalyzed, 6.35, y);
            const QString flag = WindowFlag(sample.tune);
            if (!flag.isEmpty()) page.drawText(flag, 7.05, rowTop + 0.04);
        }
        rowTop += h + 0.025;
        page.drawLine(kSampleLeft, rowTop, kSampleRight, rowTop);
    }
    // By now rowTop is the bottom of the last row, so the column lines span headings and rows.
    for (const double x : kSampleVerticals) page.drawLine(x, rowTop, x, top);
}

}  // namespace

bool PrintForm5(Page& page, const Form5Rows& rows, Ui& ui) {
    int pageNumber = 0;
    // The callback draws one page and returns whether another follows. With 23 samples there are
    // two pages: the first call compares 1 < 2 and goes on, the second compares 2 < 2 and ends the
    // document.
    return PrintDocument(page, ui, [&](Page& page) {
        ++pageNumber;
        page.drawSampleNumberBox(rows.tune.SampleEdit);
        drawPageHeader(page, rows, pageNumber);
        const double footnotes = drawAbundanceTable(page, rows);
        drawSampleTable(page, rows, footnotes + 0.25, pageNumber);
        return pageNumber < rows.pageCount();
    });
}

}  // namespace kvr
