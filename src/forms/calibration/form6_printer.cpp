/*
 * Builds the table of Form VI and prints it in one of two layouts, portrait for up to five
 * calibration levels and landscape for more. All positions that differ between them sit in a
 * Variant, which the drawing functions look up from the table itself. Names wrap, so row heights
 * vary and the page breaks are measured before printing starts; the total is then known for "Page
 * 1 of n". Measuring and drawing must use the same row font and the same height arithmetic, or
 * rows would not land where the breaks assume.
 */
#include "forms/calibration/form6_printer.h"

#include "forms/laboratory_fields.h"
#include "print/print_document.h"

namespace kvr {

namespace {

// Values of the header block that are not sample header fields.
enum DateValue { startDate = 100, endDate, startTime, endTime };

// Portrait y positions; landscape pages stand 0.4 inch higher.
constexpr auto kHeaderFields =
    WithLaboratoryFields(1.425, std::to_array<LabelledFieldLayout>({
                                    {"Instrument ID:", instrumentId, 0.9, 1.975, 2.1},
                                    {"Calibration Date(s):", startDate, 4.5, 1.975, 0.8},
                                    {"", endDate, 6.7, 1.975, 0.8},
                                    {"Heated Purge: (Y/N)", heatedPurge, 0.9, 2.25, 1.75},
                                    {"Calibration Time(s):", startTime, 4.5, 2.25, 0.8},
                                    {"", endTime, 6.7, 2.25, 0.8},
                                    {"Purge Volume:", purgeVolume, 0.9, 2.525, 2.05},
                                    {"GC Column:", gcColumn, 0.9, 2.8, 1.0},
                                    {"ID:", columnId, 2.85, 2.8, 0.725},
                                    {"Length:", columnLength, 4.65, 2.8, 0.8},
                                }));
// Subtracted only from the header block and titles when they are drawn. The positions in
// kLandscape already include it: its RF block starts at 2.6 against 3.0 in portrait.
constexpr double kLandscapeRaise = 0.4;

// Column rules stand at 3.4 plus multiples of the 0.6 step, and an RF heading starts 0.025 right
// of its rule. Changing the step also means changing the right edge and the mean and %RSD
// positions in both variants.
constexpr double kTableLeft = 0.9;
constexpr double kColumnStep = 0.6;
constexpr double kFirstRfHeading = 3.425;
// Names are wrapped to their column, from x 1.0 to the rule at 3.4.
constexpr double kNameWidth = 2.3;
// On a page without compounds, portrait reaches its limit of 27 rows at 3.71 + 27 * 0.206 = 9.272.
// Landscape stops at 22 rows, 3.31 + 22 * 0.206 = 7.842, because a 23rd would pass 8.0.
constexpr double kBlankRowHeight = 0.206;
constexpr int kRowFontSize = 8;

struct FieldPlace {
    double x, y;
};

// The two page variants.
struct Variant {
    // Level columns drawn, used or not. The right edge must equal 3.4 + 0.6 * (columns + 2), the
    // two extra being mean and %RSD: 7.6 for 5 columns, 10.6 for 10.
    int columns;
    // Counts compounds and blank rows together. A page ends at this limit or at bottomLimit,
    // whichever comes first.
    int rowLimit;
    double bottomLimit;
    double right;
    double raise;         // of the header block
    double blockTop;      // RF block box
    double headingTop;    // column headings
    double headingText;   // "COMPOUND", "RF____", "RF", "%RSD"
    double headingLabel;  // level labels over the headings
    double headingBottom;
    double labFileIdWidth;
    std::array<FieldPlace, kMaxLevels> labFileIds;
    double meanX, rsdX;  // right ends of the row values
    double meanHeading, meanBarRight, rsdHeading;
    double pageLine, footerX;
    const char* footer;
    double centre;  // of the page across: the titles are centred on it
};

// The numbers are matched to the members of Variant by position alone. Most are plain doubles, so
// reordering the members would still compile and silently move things on the page. Only five file
// ID places are given, as many as there are columns.
const Variant kPortrait{
    5,    27,    9.9,  7.6,
    0,    3.0,   3.46, 3.52,
    3.49, 3.71,  1.3,  {{{3.18, 3.19}, {5.41, 3.19}, {1.0, 3.39}, {3.18, 3.39}, {5.41, 3.39}}},
    6.9,  7.5,   6.5,  6.675,
    7.1,  10.45, 6.75, "QRT07.3 (5/2005)",
    4.25};

const Variant kLandscape{10,
                         26,
                         8.0,
                         10.6,
                         kLandscapeRaise,
                         2.6,
                         3.06,
                         3.12,
                         3.07,
                         3.31,
                         // Each underline ends before the next field's label.
                         0.9,
                         {{{1.9, 2.79},
                           {3.6, 2.79},
                           {5.3, 2.79},
                           {7.0, 2.79},
                           {8.8, 2.79},
                           {1.9, 2.99},
                           {3.6, 2.99},
                           {5.3, 2.99},
                           {7.0, 2.99},
                           {8.8, 2.99}}},
                         // 0.1 inch inside the mean column's rule, as in every level column.
                         9.9,
                         10.4,
                         9.6,
                         9.75,
                         10.1,
                         8.15,
                         8.0,
                         "modification of QRT07.3 (5/2005)",
                         5.5};

const Variant& variantOf(const Form6Table& form) {
    return form.landscape ? kLandscape : kPortrait;
}

// "RF____RF": the level label is centred on its middle.
double labelOffset(const Page& page) {
    // The second "RF" makes the string symmetrical, so half its width, measured from the start of
    // "RF____", reaches the middle of the underscores.
    return page.textWidth("RF____RF") / 2;
}

// Empty texts (levels past the count, excluded levels) draw nothing.
void drawCentred(Page& page, const QString& text, double middle, double y) {
    if (!text.isEmpty()) page.drawText(text, middle - page.textWidth(text) / 2, y);
}

void drawRight(Page& page, const QString& text, double right, double y) {
    if (!text.isEmpty()) page.drawTextRight(text, right, y);
}

// Splits the calibration start and end texts by position: "05/12/2005 14:30" gives "05/12/2005"
// from the first ten characters and "14:30" from the five after the separator. Other values index
// headerFields directly, so a new value that is not a header field needs its own case.
QString headerValue(const Form6Table& form, const SampleRecord& header, int value) {
    switch (value) {
        case startDate:
            return form.calStart.left(10);
        case endDate:
            return form.calEnd.left(10);
        case startTime:
            return form.calStart.mid(11, 5);
        case endTime:
            return form.calEnd.mid(11, 5);
        default:
            return header.headerFields[static_cast<size_t>(value)];
    }
}

void drawHeader(Page& page, const Form6Table& form, const SampleRecord& header, int pageCount) {
    const Variant& v = variantOf(form);
    // Taken from the canvas rather than counted here; it supplies both the letter and the number,
    // so page 2 reads "6B - FORM VI VOA-2".
    const int pageNumber = page.canvas().pageNumber();
    const QString number = "6" + QString(QChar('A' + pageNumber - 1)) + " - FORM VI VOA-" +
                           QString::number(pageNumber);
    // Measured with the first page's title, so the title starts at the same x whatever the page
    // number.
    page.drawText(number, v.centre - page.textWidth("6A - FORM VI VOA-1") / 2, 0.7 - v.raise);
    drawCentred(page, "VOLATILE ORGANICS INITIAL CALIBRATION DATA", v.centre, 0.85 - v.raise);

    // The shared layout is constant, so a copy is shifted. In portrait the raise is 0 and nothing
    // moves.
    std::vector<LabelledFieldLayout> fields(std::begin(kHeaderFields), std::end(kHeaderFields));
    for (LabelledFieldLayout& field : fields) field.y -= v.raise;
    page.drawLabelledFields(fields, [&](int value) { return headerValue(form, header, value); });

    const double h = page.charHeight();
    page.drawText("(ml)", 3.95, 2.525 - v.raise - h);
    page.drawText("(mm)", 3.95, 2.8 - v.raise + page.fontHeight());
    page.drawText("(m)", 6.07, 2.8 - v.raise + page.fontHeight());

    page.drawText("Page " + QString::number(pageNumber) + " of " + QString::number(pageCount), 0.9,
                  v.pageLine);
    page.drawText(v.footer, v.footerX, v.pageLine);
}

void drawRfBlock(Page& page, const Form6Table& form) {
    const Variant& v = variantOf(form);
    page.drawLine(kTableLeft, v.blockTop, v.right, v.blockTop);
    page.drawLine(kTableLeft, v.headingTop, v.right, v.headingTop);
    page.drawLine(kTableLeft, v.blockTop, kTableLeft, v.headingTop);
    page.drawLine(v.right, v.blockTop, v.right, v.headingTop);
    page.drawText("LAB FILE ID:", 1.0, v.blockTop + 0.05);

    const double h = page.charHeight();
    const double offset = labelOffset(page);
    // Runs over the layout's columns, not the level count: with three levels in portrait, the last
    // two fields are printed with no file ID or label.
    for (int level = 0; level < v.columns; ++level) {
        const FieldPlace at = v.labFileIds[level];
        page.drawLabelledField("RF____ = ", form.labFileIds[level], at.x, at.y, v.labFileIdWidth);
        drawCentred(page, form.levelLabels[level], at.x + offset, at.y - 0.01 - h);
    }
}

void drawHeadings(Page& page, const Form6Table& form) {
    const Variant& v = variantOf(form);
    page.drawLine(v.right, v.headingTop, v.right, v.headingBottom);
    page.drawLine(kTableLeft, v.headingTop, kTableLeft, v.headingBottom);
    Canvas& canvas = page.canvas();
    // The doubled pen is for the rule under the headings only; the width found is put back for the
    // lines that follow.
    const int pen = canvas.penWidth();
    canvas.setPenWidth(pen * 2);
    page.drawLine(kTableLeft, v.headingBottom, v.right, v.headingBottom);
    canvas.setPenWidth(pen);

    page.drawText("COMPOUND", 1.0, v.headingText);
    const double offset = labelOffset(page);
    for (int k = 0; k < v.columns; ++k) {
        const double x = kFirstRfHeading + kColumnStep * k;
        page.drawText("RF____", x, v.headingText);
        drawCentred(page, form.levelLabels[k], x + offset, v.headingLabel);
    }
    // The mean RF: "RF" with a bar over it.
    page.drawText("RF", v.meanHeading, v.headingText);
    page.drawLine(v.meanHeading, v.headingText + 0.01, v.meanBarRight, v.headingText + 0.01);
    page.drawText("%RSD", v.rsdHeading, v.headingText);
}

// The height a row takes: its name lines, then the space above its rule.
double rowHeight(const Page& page, const Form6Compound& row, QStringList* nameLines = nullptr) {
    QStringList lines;
    page.wrapText(row.name, lines, kNameWidth);
    if (nameLines) *nameLines = lines;
    // Depends on the font size in force, so a RowFont must be alive in the caller. drawRows moves
    // down by the same amounts line by line, and both places must change together. Two name lines
    // at a character height of 0.12 give 2 * 0.145 + 0.025 = 0.315.
    return lines.size() * (page.charHeight() + 0.025) + 0.025;
}

// Whether a row of that height still fits whole above the bottom limit.
bool fits(const Variant& v, double y, double height) {
    // The tiny allowance absorbs rounding from repeated additions, so a row that ends exactly on
    // the limit still fits.
    return y + height <= v.bottomLimit + 1e-9;
}

// How many rows from first fit whole on one page; at least one.
int rowsThatFit(const Page& page, const Form6Table& form, size_t first) {
    const Variant& v = variantOf(form);
    double y = v.headingBottom;
    int count = 0;
    while (first + size_t(count) < form.rows.size() && count < v.rowLimit) {
        const double height = rowHeight(page, form.rows[first + size_t(count)]);
        // The first row is taken even when it is too tall for the page. Otherwise the count would
        // be 0 with rows left, and the loop in Form6PageSizes would never end.
        if (count > 0 && !fits(v, y, height)) break;
        y += height;
        ++count;
    }
    return count;
}

// Sets the rows' type size for the scope, then the size it found.
class RowFont {
  public:
    // Members are initialised in declaration order, so canvas_ has to stay declared before size_,
    // which is read through it. The old size is saved before the body changes it.
    explicit RowFont(Page& page) : canvas_(page.canvas()), size_(canvas_.fontSize()) {
        canvas_.setFontSize(kRowFontSize);
    }
    ~RowFont() { canvas_.setFontSize(size_); }

  private:
    Canvas& canvas_;
    int size_;
};

// The rows of one page and the blank rows after them; returns the bottom of the table.
double drawRows(Page& page, const Form6Table& form, size_t first, int count) {
    const Variant& v = variantOf(form);
    // Portrait goes over all five columns; levels past the count hold empty texts, which drawRight
    // skips.
    const int levels = form.landscape ? form.levelCount : v.columns;
    RowFont font(page);
    double y = v.headingBottom;
    for (int i = 0; i < count; ++i) {
        const Form6Compound& row = form.rows[first + size_t(i)];
        for (int k = 0; k < levels && k < kMaxLevels; ++k)
            drawRight(page, row.levelRF[k], 3.9 + kColumnStep * k, y + 0.025);
        drawRight(page, row.meanRF, v.meanX, y + 0.025);
        drawRight(page, row.rsd, v.rsdX, y + 0.025);
        QStringList lines;
        // Called for the wrapped lines only. The values above are already drawn, level with the
        // first name line, and the loop below moves y down by the row's height.
        rowHeight(page, row, &lines);
        for (const QString& line : lines) {
            page.drawText(line, 1.0, y + 0.0125);
            y += page.charHeight() + 0.025;
        }
        y += 0.025;
        page.drawLine(kTableLeft, y, v.right, y);
    }
    // Blank rows fill out the last page; a page the names filled continues on the next.
    const bool last = first + size_t(count) == form.rows.size();
    // Starts from the compounds already drawn, so both limits cover the page as a whole.
    for (int rows = count; last && rows < v.rowLimit && fits(v, y, kBlankRowHeight); ++rows) {
        y += kBlankRowHeight;
        page.drawLine(kTableLeft, y, v.right, y);
    }
    return y;
}

void drawColumnLines(Page& page, const Form6Table& form, double bottom) {
    const Variant& v = variantOf(form);
    page.drawLine(kTableLeft, v.headingTop, kTableLeft, bottom);
    // Two rules more than the levels need close the mean and %RSD columns; the last falls on the
    // right edge.
    for (int k = 0; k <= v.columns + 2; ++k) {
        const double x = 3.4 + kColumnStep * k;
        page.drawLine(x, v.headingTop, x, bottom);
    }
}

// Landscape for the document, portrait again on every way out.
class LandscapeScope {
  public:
    LandscapeScope(Canvas& canvas, bool landscape) : canvas_(canvas), landscape_(landscape) {
        if (landscape_) canvas_.setOrientation(Orientation::Landscape);
    }
    ~LandscapeScope() {
        // Sets portrait outright instead of restoring what was found, as the constructor does not
        // save the earlier orientation.
        if (landscape_) canvas_.setOrientation(Orientation::Portrait);
    }

  private:
    Canvas& canvas_;
    bool landscape_;
};

}  // namespace

Form6Table Form6Rows(const std::vector<CalibrationRecord>& records, const CalibrationLevels& levels,
                     const InitCalEntries& entries) {
    Form6Table form;
    // Keeps the loops below inside the fixed arrays of kMaxLevels, whatever count comes in.
    form.levelCount = std::clamp(levels.levelCount, 0, kMaxLevels);
    // The 5 is the portrait column count: five levels still print in portrait, a sixth switches to
    // landscape.
    form.landscape = form.levelCount > 5;
    for (int level = 0; level < form.levelCount; ++level) {
        form.levelLabels[level] = levels.levelLabels[level];
        form.labFileIds[level] = entries.CalFileEdit[level];
    }
    form.calStart = entries.CalStartMaskEdit;
    form.calEnd = entries.CalEndMaskEdit;
    for (const CalibrationRecord& record : records) {
        Form6Compound row{record.name, {}, record.meanRF, record.rsd};
        for (int level = 0; level < form.levelCount; ++level)
            row.levelRF[level] = record.levelRF[level];
        form.rows.push_back(std::move(row));
    }
    return form;
}

// Gives the number of compounds on each page. Where only the portrait row limit matters, 60
// compounds give 27, 27 and 6. The loop body runs before its test, so an empty table yields a
// single page of 0 compounds, which drawRows fills with blank rows.
std::vector<int> Form6PageSizes(Page& page, const Form6Table& form) {
    RowFont font(page);
    std::vector<int> sizes;
    size_t first = 0;
    do {
        const int count = rowsThatFit(page, form, first);
        sizes.push_back(count);
        first += size_t(count);
    } while (first < form.rows.size());
    return sizes;
}

bool PrintForm6(Page& page, const Form6Table& form, const SampleRecord& header, Ui& ui) {
    // Set before the document begins, and named so that it lives until PrintDocument has returned;
    // an unnamed temporary would switch back to portrait at once.
    const LandscapeScope orientation(page.canvas(), form.landscape);
    const std::vector<int> sizes = Form6PageSizes(page, form);
    const int pageCount = int(sizes.size());
    size_t first = 0;
    int pageIndex = 0;
    return PrintDocument(page, ui, [&](Page& page) {
        const int count = sizes[size_t(pageIndex)];
        drawHeader(page, form, header, pageCount);
        drawRfBlock(page, form);
        drawHeadings(page, form);
        // drawRows runs first, as the argument, and returns the bottom of the table, which tells
        // the column lines where to end.
        drawColumnLines(page, form, drawRows(page, form, first, count));
        // Moves on by the measured count, so the next page starts at the first compound not yet
        // printed.
        first += size_t(count);
        return ++pageIndex < pageCount;
    });
}

}  // namespace kvr
