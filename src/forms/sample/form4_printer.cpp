/*
 * Checks, lays out and prints the method blank summary. Sample 0 of the list is the lab blank: its
 * fields fill the page header and its analysis time opens the window against which the later
 * samples are checked. Form4Command settles the blank, the header and the comment before it builds
 * the rows, and hands the rows to the target before it asks for a page. The comment is measured
 * only then, because its line breaks depend on the page. PrintForm4 then draws the header, the
 * table and the comment on each page.
 */
#include "forms/sample/form4_printer.h"

#include "forms/date_box.h"
#include "forms/laboratory_fields.h"
#include "forms/sample/sample_form_data.h"
#include "platform/conversion.h"
#include "print/print_document.h"

namespace kvr {

namespace {

constexpr double kTableLeft = 1.75;
constexpr double kTableRight = 6.75;
constexpr double kTableTop = 3.35;
// The first and last lines repeat kTableLeft and kTableRight; move them together or the frame no
// longer closes.
constexpr double kColumnLines[] = {1.75, 3.0, 4.25, 5.5, 6.75};
// The comment's lines: from their left edge to the end of the lines under them.
constexpr double kCommentLeft = 2.1;
// The width between the two edges, 7.5 - 2.1 = 5.4, is also the text width of the comment dialog,
// so change both together to keep the line breaks alike.
constexpr double kCommentRight = 7.5;

// The right-hand places at 2.525 and 2.8 are left free here: drawPageHeader puts the date and the
// time there, since both come out of the one dateAnalyzed field.
constexpr auto kHeaderFields =
    WithLaboratoryFields(1.425, std::to_array<LabelledFieldLayout>({
                                    {"Lab File ID:", labFileId, 0.9, 1.975, 2.2},
                                    {"Lab Sample ID:", labSampleId, 4.8, 1.975, 1.7},
                                    {"Instrument ID:", instrumentId, 0.9, 2.25, 2.05},
                                    {"Matrix: (SOIL/SED/WATER)", matrix, 0.9, 2.525, 1.15},
                                    {"Level: (TRACE/LOW/MED)", level, 0.9, 2.8, 1.2},
                                    {"GC Column:", gcColumn, 0.9, 3.075, 1.0},
                                    {"ID:", columnId, 2.85, 3.075, 0.725},
                                    {"Heated Purge: (Y/N)", heatedPurge, 4.8, 3.075, 1.45},
                                }));

struct Heading {
    const char* first;
    const char* second;
    double middle;
};

constexpr Heading kHeadings[] = {{"ZRT", "SAMPLE NO.", 2.375},
                                 {"LAB", "SAMPLE ID.", 3.625},
                                 {"LAB", "FILE ID.", 4.875},
                                 {"TIME", "ANALYZED", 6.125}};

void drawCentred(Page& page, const QString& text, double middle, double top) {
    page.drawText(text, middle - page.textWidth(text) / 2, top);
}

void drawPageHeader(Page& page, const SampleRecord& blank, int pageNumber, int pages) {
    page.drawSampleNumberBox(blank.field(zrtSampleNo));
    // Character 64 + 1 is "A", so page 1 is headed "4A - FORM IV VOA-1" and page 2 "4B - FORM IV
    // VOA-2".
    page.drawText(
        "4" + QString(QChar(64 + pageNumber)) + " - FORM IV VOA-" + QString::number(pageNumber),
        3.6, 0.7);
    drawCentred(page, "VOLATILE METHOD BLANK SUMMARY", 4.25, 0.85);
    page.drawLabelledFields(kHeaderFields, [&blank](int field) {
        return blank.field(static_cast<HeaderIndex>(field));
    });
    // The date and the time of the blank's "mm/dd/yyyy hh:nn", by position.
    const QString analyzed = blank.field(dateAnalyzed);
    // In "05/12/2005 14:30" the first ten characters are the date; position 10 is the blank
    // between, and the time takes the five characters from 11.
    page.drawLabelledField("Date Analyzed:", analyzed.left(10), 4.8, 2.525, 1.75);
    page.drawLabelledField("Time Analyzed:", analyzed.mid(11, 5), 4.8, 2.8, 1.7);
    page.drawText("(mm)", 3.95, 3.075 + page.fontHeight());
    page.drawText("Page " + QString::number(pageNumber) + " of " + QString::number(pages), 0.9,
                  10.45);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

void drawTableHeading(Page& page) {
    const double hI = page.charHeight();
    const double bottom = 3.3875 + 2 * hI;
    page.drawHeadingFrame(kTableLeft, kTableTop, kTableRight, bottom);
    for (const Heading& heading : kHeadings) {
        drawCentred(page, heading.first, heading.middle, 3.3625);
        drawCentred(page, heading.second, heading.middle, 3.3625 + hI);
    }
}

// Rows 30 (p - 1) + 1 to 30 p; returns the y below the last.
double drawTableBody(Page& page, const Form4Table& table, int pageNumber) {
    Canvas& canvas = page.canvas();
    double y = 3.375 + 2 * page.charHeight();
    // Page 2 starts at 30 * 1 + 1 = 31.
    const int first = kForm4RowsPerPage * (pageNumber - 1) + 1;
    // All thirty numbers and row lines are drawn even where no sample is left, so the table has
    // the same height on each page and the comment keeps its place.
    for (int number = first; number < first + kForm4RowsPerPage; ++number) {
        page.drawText(QString::number(number), 1.45, y + 0.0125);
        // Rows are found by their place in the vector, one below the printed number; this relies
        // on Form4Rows adding them in list order without gaps.
        const auto slot = static_cast<size_t>(number - 1);
        if (slot < table.rows.size()) {
            const Form4SampleRow& row = table.rows[slot];
            canvas.setFontSize(8);
            page.drawText(row.zrtSampleNo, 1.85, y + 0.04);
            page.drawText(row.labSampleId, 3.1, y + 0.04);
            page.drawText(row.labFileId, 4.35, y + 0.04);
            page.drawText(row.dateAnalyzed, 5.6, y + 0.04);
            if (!row.flag.isEmpty()) page.drawText(row.flag, 6.55, y + 0.04);
            // Back to the larger size before the next row number is drawn; the smaller one is for
            // the sample's cells only.
            canvas.setFontSize(10);
        }
        y += page.charHeight() + 0.025;
        page.drawLine(kTableLeft, y, kTableRight, y);
    }
    // The column lines come last because their lower end is known only after the rows have been
    // stepped through.
    for (const double x : kColumnLines) page.drawLine(x, kTableTop, x, y);
    return y;
}

// Leading blanks stay, so an indented comment line keeps its indent.
QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
    return line;
}

void drawComment(Page& page, const MBSHeaderEntries& comment, double y) {
    const QStringList lines = Form4CommentLines(page, comment.RichEdit1);
    page.drawText("COMMENTS:", 0.9, y + 0.1);
    // A blank line draws nothing but still uses up its place, so text on the second line stays on
    // the second. The lines stand at y + 0.1 and y + 0.3, above the rules at y + 0.25 and y +
    // 0.45.
    for (int i = 0; i < kForm4CommentLines && i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            page.drawText(withoutTrailingBlanks(lines[i]), kCommentLeft, y + 0.1 + 0.2 * i);
    page.drawText("*   Sample time is outside acceptance criteria", 0.9, y + 0.5);
    page.drawLine(2.0, y + 0.25, kCommentRight, y + 0.25);
    page.drawLine(2.0, y + 0.45, kCommentRight, y + 0.45);
}

// Whether the comment prints whole, or the analyst takes its first two lines.
bool commentFits(const Page& page, const MBSHeaderEntries& comment, Ui& ui) {
    // Everything from the third wrapped line on, with runs of blanks collapsed. Empty lines at the
    // end thus leave nothing over and raise no question.
    const QString left =
        Form4CommentLines(page, comment.RichEdit1).mid(kForm4CommentLines).join(u' ').simplified();
    if (left.isEmpty()) return true;
    return ui.askYesNo(
        "Comment Too Long",
        "Form IV prints two lines of the comment, as wide as the lines under the table.\n"
        "This text of the comment would not be printed:\n\n" +
            left +
            "\n\nPrint Form IV with the first two lines only?\n(No: nothing is printed; "
            "Forms|Form 4 shows the comment again.)",
        MessageIcon::Warning);
}

// The lab blank's analysis time; nullopt when it is no whole date and time.
std::optional<QDateTime> blankTimeOf(const SampleRecord& blank) {
    return WholeDateOf(blank.field(dateAnalyzed), kDateTimeBox);
}

}  // namespace

// Breaks each typed line separately, and wrapWords adds to the same list, so typed breaks and
// wrapped ones count alike towards the two printed lines.
QStringList Form4CommentLines(const Page& page, const QString& comment) {
    QStringList lines;
    for (const QString& paragraph : comment.split(u'\n'))
        page.wrapWords(paragraph, lines, kCommentRight - kCommentLeft);
    return lines;
}

// Rounds up: 30 samples give 59 / 30 = 1 page and 31 give 60 / 30 = 2. A blank without samples
// gives 0, raised to 1 so that the form still prints.
int Form4Table::pages() const {
    const int associated = static_cast<int>(rows.size());
    return std::max(1, (associated + kForm4RowsPerPage - 1) / kForm4RowsPerPage);
}

// The loop starts at 1 to pass over the blank, which makes the row number equal to the sample's
// position in the list. The check itself is kept in the row beside its flag, because Form4Data
// derives the printed limit from it.
Form4Table Form4Rows(const std::vector<SampleRecord>& samples, const QDateTime& blankTime) {
    Form4Table table;
    table.window = {blankTime};
    for (size_t i = 1; i < samples.size(); ++i) {
        const SampleRecord& sample = samples[i];
        const QString& analyzed = sample.field(dateAnalyzed);
        const WindowCheck check = CheckAnalysisTime(analyzed, table.window);
        table.rows.push_back({static_cast<int>(i), sample.field(zrtSampleNo),
                              sample.field(labSampleId), sample.field(labFileId),
                              PrintedDate(analyzed), WindowFlag(check), check});
    }
    return table;
}

bool PrintForm4(Page& page, const SampleRecord& blank, const Form4Table& table,
                const MBSHeaderEntries& comment, Ui& ui) {
    const int pages = table.pages();
    int pageNumber = 1;
    // The callback draws one page and returns whether another follows. With two pages the counter
    // becomes 2 after the first, which goes on, and 3 after the second, which ends.
    return PrintDocument(page, ui, [&](Page& page) {
        drawPageHeader(page, blank, pageNumber, pages);
        drawTableHeading(page);
        // drawTableBody runs first, as an argument, and its result places the comment below the
        // last row.
        drawComment(page, comment, drawTableBody(page, table, pageNumber));
        return ++pageNumber <= pages;
    });
}

bool Form4Command(MBSHeaderEntries& entries, int& headerIndex, Form1HeaderEntries& header,
                  const DataFileSet& files, EntryDialog& dialog, PrintTarget& target, Ui& ui) {
    if (!files.hasLabBlank()) {
        ui.showMessage("Lab Blank Not Specified",
                       "Please use Data Files|Load Files menu option to specify a labblank.",
                       MessageIcon::None);
        return false;
    }
    // A restored batch can name a lab blank without having a sample list.
    if (!files.filesSpecified() || files.sampleList->empty()) {
        ui.showMessage("Files Not Specified",
                       "Please use Data Files|Load Files menu selections\nto specify files.",
                       MessageIcon::None);
        return false;
    }
    // A reference into the sample list, used until the print ends, so the list must stay unchanged
    // while the command runs.
    const SampleRecord& blank = files.sampleList->front();
    const std::optional<QDateTime> blankTime = blankTimeOf(blank);
    if (!blankTime) {
        ui.showMessage("Analysis Date Not Specified",
                       "Please use the Forms|Form 1 menu option to specify\nan analysis date for "
                       "the lab blank.",
                       MessageIcon::None);
        return false;
    }
    const HeaderSearch search =
        FindCompleteHeader(header, files, 0, kHeaderFieldCount - 1, "Form 4", ui);
    if (!search.sample) return false;
    // Set before the comment dialog opens, so the chosen position stays even if that dialog is
    // cancelled or nothing is printed.
    headerIndex = *search.sample;
    if (!dialog.run()) return false;
    const Form4Table table = Form4Rows(*files.sampleList, *blankTime);
    // The target gets the table before a page is prepared, so it has the data even when there is
    // no page or the analyst answers No.
    target.tableReady(Form4Data(table));
    Page* page = target.preparePage(ui);
    if (!page || !commentFits(*page, entries, ui)) return false;
    return PrintForm4(*page, blank, table, entries, ui);
}

}  // namespace kvr
