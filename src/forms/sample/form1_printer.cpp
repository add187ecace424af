/*
 * Reads the compound lines of a sample's report and prints them as a form of one or more pages.
 * Form1Rows does the reading, so a report that cannot be opened is found before anything is drawn;
 * PrintForm1Rows then gives PrintDocument a callback that draws one page. A TableState outside
 * that callback remembers the next row, so a page goes on where the one before stopped. The
 * table's foot is drawn after its body because the column lines end where the body did.
 */
#include "forms/sample/form1_printer.h"

#include <algorithm>

#include "data/quant_report.h"
#include "forms/date_box.h"
#include "forms/laboratory_fields.h"
#include "forms/sample/compound_row.h"
#include "platform/text_reader.h"
#include "print/print_document.h"

namespace kvr {

namespace {

// Between kHeadingBottom at 4.25 and kBodyLimit at 9.9 there are 5.65 inches, so 25 rows fit at up
// to 0.226 each; wrapped names can end a page sooner.
constexpr int kRowsPerPage = 25;
constexpr double kBodyLimit = 9.9;
constexpr double kTableLeft = 0.9;
constexpr double kTableRight = 7.8;
constexpr double kTableTop = 3.9;
constexpr double kHeadingBottom = 4.25;
// Names start at x 2.3, so this width ends them at 4.9, just left of the column line at 5.0.
constexpr double kNameWidth = 2.6;
constexpr double kBlankRowHeight = 0.206;

constexpr auto kHeaderFields =
    WithLaboratoryFields(1.425, std::to_array<LabelledFieldLayout>({
                                    {"Matrix: (SOIL/SED/WATER)", matrix, 0.9, 2.025, 1.225},
                                    {"Lab Sample ID:", labSampleId, 4.8, 2.025, 1.7},
                                    {"Sample wt/vol:", sampleWtVol, 0.9, 2.3, 0.725},
                                    {"(g/mL)", wtVolUnits, 2.75, 2.3, 0.65},
                                    {"Lab File ID:", labFileId, 4.8, 2.3, 1.9},
                                    {"Level: (TRACE/LOW/MED)", level, 0.9, 2.575, 1.25},
                                    {"Date Received:", dateReceived, 4.8, 2.575, 1.75},
                                    {"% Moisture: not dec.", percentMoisture, 0.9, 2.85, 1.725},
                                    {"Date Analyzed:", dateAnalyzed, 4.8, 2.85, 1.7},
                                    {"GC Column:", gcColumn, 0.9, 3.15, 1.0},
                                    {"ID:", columnId, 2.85, 3.15, 0.725},
                                    {"Dilution Factor:", dilutionFactor, 4.8, 3.15, 1.675},
                                    {"Soil Extract Volume:", soilExtractVolume, 0.9, 3.425, 1.7},
                                    {"Soil Aliquot Volume:", soilAliquotVolume, 4.8, 3.425, 1.0},
                                }));

// Drawn one character height above line, which repeats the line of the neighbouring field in
// kHeaderFields; moving one means moving the other.
struct UnitText {
    const char* text;
    double x, line;
};

constexpr UnitText kUnitTexts[] = {
    {"(mm)", 3.95, 3.15}, {"(uL)", 3.95, 3.425}, {"(uL)", 7.2, 3.425}};

// The outer two repeat kTableLeft and kTableRight and must change with them.
constexpr double kColumnLines[] = {0.9, 2.2, 5.0, 7.2, 7.8};

// The font's character height in grid inches, positive.
double charHeight(const Page& page) {
    return -page.fontHeight();
}

// The letter comes from the character code: page 1 gives 65, hence "1A - FORM I VOA-1", and page 2
// gives "1B - FORM I VOA-2". Pages 1 to 26 give letters.
QString pageTitle(int pageNumber) {
    return "1" + QString(QChar(pageNumber + 64)) + " - FORM I VOA-" + QString::number(pageNumber);
}

void drawTableHeading(Page& page, const SampleRecord& record) {
    const double h = charHeight(page);
    page.drawHeadingFrame(kTableLeft, kTableTop, kTableRight, kHeadingBottom);

    // Halfway between kTableTop at 3.9 and kHeadingBottom at 4.25. One-line headings are centred
    // on it; the concentration column has its title above it and the units below.
    const double middle = 4.075;
    page.drawText("CAS NO.", 1.0, middle - h / 2);
    page.drawText("COMPOUND", 2.3, middle - h / 2);
    page.drawText("Q", 7.5 - page.textWidth("Q") / 2, middle - h / 2);
    page.drawText("CONCENTRATION", 5.1, middle - h);
    page.drawLabelledField("Units: (ug/L or ug/kg)", record.field(concUnits), 5.1, middle + h, 0.6);
}

QStringList nameLines(const Page& page, const CompoundRow& row) {
    QStringList lines;
    page.wrapText(row.compoundName, lines, kNameWidth);
    return lines;
}

// A line of type for each name line, and the space above the rule.
double rowHeight(const Page& page, qsizetype nameLines) {
    // Must add up as drawCompoundRow does, or the page break test and the drawing disagree. With a
    // charHeight of 0.156, one name line takes 0.206, the height of a blank row, and two take
    // 0.387.
    return nameLines * (page.charHeight() + 0.025) + 0.025;
}

// Draws one compound row with its top at y; returns the y of its bottom rule.
double drawCompoundRow(Page& page, const CompoundRow& row, double y) {
    const double top = y + 0.025;
    page.drawText(row.casNumber, 1.0, top);
    page.drawTextRight(row.concentration, 6.3, top);
    page.drawText(row.qualifier, 7.3, top);
    const QStringList lines = nameLines(page, row);
    for (const QString& line : lines) {
        page.drawText(line, 2.3, y + 0.025);
        y += page.charHeight() + 0.025;
    }
    y += 0.025;
    page.drawLine(kTableLeft, y, kTableRight, y);
    return y;
}

// Holds a reference, so the rows must outlive it. next is the first row not yet drawn.
struct TableState {
    const std::vector<CompoundRow>& rows;
    size_t next = 0;

    bool finished() const { return next >= rows.size(); }
};

// Whether a row of that height still fits whole above the foot of the table.
bool fits(double y, double height) {
    // The small allowance keeps rounding in the summed y from refusing a row that ends exactly at
    // the limit.
    return y + height <= kBodyLimit + 1e-9;
}

// The body of one page; returns the y below its last row. A row that would
// reach below the foot of the table starts the next page, unless it is the
// page's first.
double drawTableBody(Page& page, TableState& table) {
    double y = kHeadingBottom;
    // Counts compound and blank rows together: 30 short rows put 25 on the first page, then 5 and
    // up to 20 blank ones on the second. While it is 0 the height test is skipped, so a row too
    // tall for a page is still drawn and next moves on.
    int rows = 0;
    while (
        !table.finished() && rows < kRowsPerPage &&
        (rows == 0 || fits(y, rowHeight(page, nameLines(page, table.rows[table.next]).size())))) {
        y = drawCompoundRow(page, table.rows[table.next], y);
        ++table.next;
        ++rows;
    }
    // Blank rows fill out the last page; a page the names filled continues on the next.
    for (; table.finished() && rows < kRowsPerPage && fits(y, kBlankRowHeight); ++rows) {
        y += kBlankRowHeight;
        page.drawLine(kTableLeft, y, kTableRight, y);
    }
    return y;
}

// y is the value drawTableBody returned. A table that ends at 9.9 puts the notes at 10.15 and
// 10.356.
void drawTableFoot(Page& page, double y) {
    for (const double x : kColumnLines) page.drawLine(x, kTableTop, x, y);
    page.drawText(
        "Qualifier X = raw area counts less than raw area counts of minimum calibration standard.",
        kTableLeft, y + 0.25);
    page.drawText(
        "Qualifier E = raw area counts greater than raw area counts of maximum calibration "
        "standard.",
        kTableLeft, y + 0.456);
}

}  // namespace

void DrawSampleHeaderBlock(Page& page, const SampleRecord& record) {
    const double h = charHeight(page);
    page.drawLabelledFields(kHeaderFields, [&record](int field) {
        const QString& text = record.field(static_cast<HeaderIndex>(field));
        return field == dateReceived || field == dateAnalyzed ? PrintedDate(text) : text;
    });
    for (const UnitText& unit : kUnitTexts) page.drawText(unit.text, unit.x, unit.line - h);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

void DrawForm1Header(Page& page, const SampleRecord& record) {
    page.drawText(pageTitle(page.canvas().pageNumber()), 3.6, 0.7);
    page.drawText(kDataSheetTitle, 2.8, 0.85);
    DrawSampleHeaderBlock(page, record);
    page.drawLabelledField("Purge Volume:", record.field(purgeVolume), 0.9, 3.7, 2.05);
    page.drawText("(mL)", 3.95, 3.7 - charHeight(page));
}

// nullopt means the report could not be opened. A report in which no compound table is found gives
// an empty vector instead.
std::optional<std::vector<CompoundRow>> Form1Rows(const SampleRecord& record, int samplePosition,
                                                  const std::vector<char>& blankDetected, Ui& ui) {
    auto report = TextReader::open(record.fileName);
    if (!report) {
        ui.showMessage("File Not Found",
                       record.fileName +
                           "\ncould not be found.  Use Data Files|Load Files menu option\nto "
                           "relocate file",
                       MessageIcon::None);
        return std::nullopt;
    }
    std::vector<CompoundRow> rows;
    if (!SkipToCompoundTable(*report)) return rows;
    const BlankMatch blank{blankDetected, samplePosition};
    // A negative count would turn into a huge size_t and make reserve throw.
    rows.reserve(size_t(std::max(record.compoundCount, 0)));
    RoundedConcentrations rounded;  // of the report's lines, which outlive it
    // A report that holds fewer compound lines than when it was loaded ends at its first empty
    // line.
    for (int index = 0; index < record.compoundCount; ++index) {
        const QStringView line = report->readLineView();
        if (line.trimmed().isEmpty()) break;
        rows.push_back(ReadCompoundRow(line, index, blank, &rounded));
    }
    return rows;
}

bool PrintForm1Rows(Page& page, const SampleRecord& record, const std::vector<CompoundRow>& rows,
                    Ui& ui) {
    TableState table{rows};
    return PrintDocument(page, ui, [&](Page& page) {
        page.drawSampleNumberBox(record.field(zrtSampleNo));
        DrawForm1Header(page, record);
        drawTableHeading(page, record);
        drawTableFoot(page, drawTableBody(page, table));
        // Tells whether rows are left for another page. It is asked after drawing, so an empty
        // table still gives one page of blank rows.
        return !table.finished();
    });
}

bool PrintForm1(Page& page, const SampleRecord& record, int samplePosition,
                const std::vector<char>& blankDetected, Ui& ui) {
    const auto rows = Form1Rows(record, samplePosition, blankDetected, ui);
    return rows && PrintForm1Rows(page, record, *rows, ui);
}

}  // namespace kvr
