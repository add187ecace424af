/*
 * Prints Form II, the table of monitoring compound recoveries with a row for each sample and a
 * column for each compound. Form2Command drives it: it finds a complete header, runs the dialog,
 * reads the ranges, builds the records and has Form2Rows join both by compound name into one
 * table. That table goes to the print target before PrintForm2 draws it. A table too wide or too
 * long for one page is split both ways, and Position carries the current column page and row page
 * from one page to the next. What could not be compared with limits is gathered in notChecked and
 * told to the user before printing.
 */
#include "forms/sample/form2_printer.h"

#include "data/name_match.h"
#include "forms/laboratory_fields.h"
#include "forms/not_checked.h"
#include "forms/sample/sample_form_data.h"
#include "platform/paths.h"
#include "print/print_document.h"

namespace kvr {

namespace {

constexpr double kTableLeft = 0.9;
constexpr double kTableRight = 7.6;
constexpr double kTableTop = 2.2;
constexpr double kSlotPitch = 0.8;
constexpr double kRangeLeft = 6.1;  // of the QC limits' ranges
// The lines from 2.0 to 7.6 bound seven slots of kSlotPitch. Headings and cells are placed by the
// same pitch, so the pitch and these lines must change together.
constexpr double kColumnLines[] = {0.9, 2.0, 2.8, 3.6, 4.4, 5.2, 6.0, 6.8, 7.6};

constexpr auto kHeaderFields =
    WithLaboratoryFields(1.425, std::to_array<LabelledFieldLayout>({
                                    {"Level: (TRACE/MED/LOW)", level, 0.9, 1.975, 1.25},
                                }));

// Where the print stands.
struct Position {
    int columnPage = 1;
    int rowPage = 1;
};

void drawCentred(Page& page, const QString& text, double middle, double top) {
    page.drawText(text, middle - page.textWidth(text) / 2, top);
}

void drawPageHeader(Page& page, const SampleRecord& header, const Position& at, int rowPages) {
    // Character 65 is "A", so column page 1 with row page 1 reads "2A - FORM II VOA-1", and column
    // page 2 with row page 3 reads "2B - FORM II VOA-3".
    page.drawText(
        "2" + QString(QChar(64 + at.columnPage)) + " - FORM II VOA-" + QString::number(at.rowPage),
        3.6, 0.7);
    drawCentred(page, "VOLATILE MONITORING COMPOUND RECOVERY", 4.25, 0.85);
    page.drawLabelledFields(kHeaderFields, [&header](int field) {
        return header.field(static_cast<HeaderIndex>(field));
    });
    // Counts row pages alone, so the numbering starts again at 1 for each group of compounds; the
    // letter in the title tells the groups apart.
    page.drawText("Page " + QString::number(at.rowPage) + " of " + QString::number(rowPages), 0.9,
                  10.45);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

// Returns the y of the heading's bottom edge.
double drawTableHeading(Page& page, int columnPage) {
    const double hI = page.charHeight();
    const double bottom = 2.2375 + 2 * hI;
    page.drawHeadingFrame(kTableLeft, kTableTop, kTableRight, bottom);

    drawCentred(page, "ZRT", 1.45, 2.225);
    drawCentred(page, "SAMPLE NO.", 1.45, 2.225 + hI);
    const double top = 2.2192 + hI / 2;
    for (int j = 0; j < kForm2CompoundsPerPage; ++j) {
        // Numbering runs on across column pages: the first slot of page 2 is one more than
        // kForm2CompoundsPerPage. drawQcLimits uses the same formula, so its legend names the
        // columns above it.
        const int compound = kForm2CompoundsPerPage * (columnPage - 1) + j + 1;
        page.drawText("VMC" + QString::number(compound), 2.05 + kSlotPitch * j, top);
        page.drawText("#", 2.65 + kSlotPitch * j, top);
    }
    return bottom;
}

// Rows 30 (rowPage - 1) + 1 to 30 rowPage; returns the y below the last.
double drawTableBody(Page& page, const Form2Table& table, const Position& at, double y) {
    Canvas& canvas = page.canvas();
    const int first = kForm2RowsPerPage * (at.rowPage - 1);
    const int last = first + kForm2RowsPerPage;
    const int firstSlot = kForm2CompoundsPerPage * (at.columnPage - 1);
    // Runs to the full page size even when samples run out, so the last page still has numbered
    // blank rows. For row page 2, first is 30 and the rows print as 31 to 60.
    for (int index = first; index < last; ++index) {
        page.drawText(QString::number(index + 1), 0.65, y + 0.025);
        if (index < static_cast<int>(table.rows.size())) {
            const Form2SampleRow& row = table.rows[static_cast<size_t>(index)];
            canvas.setFontSize(8);
            page.drawText(row.sampleNo, 1.0, y + 0.04);
            for (int j = 0; j < kForm2CompoundsPerPage; ++j) {
                const size_t k = static_cast<size_t>(firstSlot + j);
                // The last column page may have fewer compounds than slots; the rest stay blank.
                if (k >= row.cells.size()) break;
                // An empty value means that no single recovery was found for this compound, so
                // there is nothing to flag either.
                if (row.cells[k].value.isEmpty()) continue;
                page.drawTextRight(row.cells[k].value, 2.45 + kSlotPitch * j, y + 0.04);
                if (!row.cells[k].flag.isEmpty())
                    page.drawText(row.cells[k].flag, 2.65 + kSlotPitch * j, y + 0.04);
            }
            // Measured before the size goes back to 10, so the row's height follows the small type
            // its text was drawn in.
            y += page.charHeight() + 0.05;
            canvas.setFontSize(10);
        } else {
            y += page.charHeight() + 0.05;
        }
        page.drawLine(kTableLeft, y, kTableRight, y);
    }
    // Drawn last because the table's foot is known only after the rows have been laid out.
    for (const double x : kColumnLines) page.drawLine(x, kTableTop, x, y);
    return y;
}

void drawQcLimits(Page& page, const Form2Table& table, int columnPage, double t) {
    Canvas& canvas = page.canvas();
    canvas.setFontSize(8);
    const QString caption = QStringLiteral("QC LIMITS");
    page.drawLabelledField(QString(), caption, 5.9, t + 0.25, page.textWidth(caption));
    const double step = page.charHeight() + 0.005;
    double y = t + 0.262;
    for (int j = 1; j <= kForm2CompoundsPerPage; ++j) {
        const int k = kForm2CompoundsPerPage * (columnPage - 1) + j;
        if (k > static_cast<int>(table.compounds.size())) break;
        const Form2Compound& compound = table.compounds[static_cast<size_t>(k - 1)];
        const QString label = "VMC" + QString::number(k) + " = ";
        // A long name wraps under itself, clear of the range.
        const double nameX = 1.0 + page.textWidth(label);
        QStringList lines;
        // The name may reach up to 0.1 short of the range column. With a label 0.6 wide, nameX is
        // 1.6 and the name gets 4.4.
        page.wrapText(compound.name, lines, kRangeLeft - 0.1 - nameX);
        // value(0) gives an empty string if wrapping yields no lines, where indexing would be out
        // of range.
        page.drawText(label + lines.value(0), 1.0, y);
        page.drawText(compound.rangeText, kRangeLeft, y);
        for (qsizetype line = 1; line < lines.size(); ++line) {
            y += step;
            page.drawText(lines[line], nameX, y);
        }
        y += step;
    }
    y += step;
    page.drawText("#  Column to be used to flag recovery values", 1.0, y);
    y += step;
    page.drawText("*  Values outside of contract required QC limits", 1.0, y);
    // drawPageHeader sets no size itself, so the small type must not be left on the canvas.
    canvas.setFontSize(10);
}

// Keeps the order of the recoveries, so an index that MatchByName gives for a name also picks its
// recovery.
QStringList namesOf(const MonitoringRecord& record) {
    QStringList names;
    for (const Recovery& recovery : record.recoveries) names << recovery.name;
    return names;
}

QString reportName(const SkippedSample& sample) {
    // Positions count from 0, so a sample at position 0 without a file name is called "The report
    // of sample 1".
    return sample.fileName.isEmpty()
               ? "The report of sample " + QString::number(sample.position + 1)
               : NamePart(sample.fileName);
}

void tellSkipped(const SkippedSample& sample, Ui& ui) {
    const QString name = reportName(sample);
    if (sample.reason == SkippedSample::Reason::CannotOpen)
        ui.showMessage("File Not Found",
                       name +
                           " could not be found; its sample is left out of Form II.\nUse Data "
                           "Files|Load Files menu option\nto relocate file",
                       MessageIcon::None);
    else
        ui.showMessage(
            kProgramTitle,
            "Did not find keyword, volatile\nin " + name + "; its sample is left out of Form II.",
            MessageIcon::None);
}

QString skippedReason(const SkippedSample& sample) {
    const QString name = reportName(sample);
    return sample.reason == SkippedSample::Reason::CannotOpen ? name + " could not be read"
                                                              : "no volatile section in " + name;
}

// The ranges of the chosen kind; nullopt, told, when the file cannot be read as one.
std::optional<RecoveryRanges> readRanges(const Form2Entries& entries, Ui& ui) {
    const QString path = entries.FileEdit.trimmed();
    auto file = TextReader::open(path);
    if (!file) {
        ui.showMessage("File Not Found",
                       path +
                           "\ncould not be opened. Please use Browse to select\nthe recovery "
                           "ranges file.",
                       MessageIcon::None);
        return std::nullopt;
    }
    // This consumes the heading line, so ReadRecoveryRanges starts at the line after it.
    if (!IsRecoveryRangesLine(file->readLine())) {
        ui.showMessage("Incorrect File Type",
                       path + " is not a recovery ranges file.\nPlease select another file.",
                       MessageIcon::None);
        return std::nullopt;
    }
    // Needs a Tag from 1 to 3, since the optional is dereferenced unchecked. Form2OkClick refuses
    // other kinds before it sets accepted, and Form2Command stops without accepted.
    return ReadRecoveryRanges(*file, *ChosenLimitKind(entries));
}

}  // namespace

int Form2Table::columnPages() const {
    // One compound more than a full page gives 2 pages. With no compounds the division of -1
    // truncates to 0, so there is still one page.
    return (static_cast<int>(compounds.size()) - 1) / kForm2CompoundsPerPage + 1;
}

int Form2Table::rowPages() const {
    const int rowCount = static_cast<int>(rows.size());
    // Rounds up: 30 rows give 59 / 30 = 1 page and 31 rows give 60 / 30 = 2. An empty table still
    // counts as one page.
    return std::max(1, (rowCount + kForm2RowsPerPage - 1) / kForm2RowsPerPage);
}

Form2Table Form2Rows(const MonitoringRecords& built, const RecoveryRanges& ranges,
                     const QString& rangesFile) {
    Form2Table table;
    // The union of the reports' compounds, each in the order of the first report naming it.
    QStringList columns;
    // A name with no match on the left is new and is appended. Reports naming A, B and then B, C
    // give the columns A, B, C.
    for (const MonitoringRecord& record : built.records)
        for (const NamePair& pair : MatchByName(columns, namesOf(record)))
            if (pair.left.empty()) columns << pair.name;

    QStringList rangeNames;
    for (const RecoveryRange& range : ranges) rangeNames << range.name;
    // Compounds are added in step with columns, because the cells below use an index into columns
    // to look up their compound.
    for (const NamePair& pair : MatchByName(columns, rangeNames)) {
        if (pair.left.empty()) continue;  // a range of a compound no report names
        Form2Compound compound;
        compound.name = pair.name;
        // Without a usable range the compound keeps its column but has no limit. Its gap carries
        // position -1, as it belongs to no one sample.
        if (const auto range = pair.onlyRight())
            compound.limit = ranges[*range];
        else
            table.notChecked.push_back({{}, -1, pair.name, RightGap(pair, rangesFile), false});
        compound.rangeText = RangeText(compound.limit ? &*compound.limit : nullptr);
        table.compounds.push_back(compound);
    }

    for (const SkippedSample& sample : built.skipped)
        table.notChecked.push_back(
            {sample.sampleNo, sample.position, {}, skippedReason(sample), true});
    for (const MonitoringRecord& record : built.records) {
        Form2SampleRow row{int(table.rows.size()) + 1, record.position, record.sampleNo, {}};
        const QString file = NamePart(record.fileName);
        if (record.recoveries.empty())
            table.notChecked.push_back(
                {record.sampleNo, record.position, {}, "no monitoring compound in " + file, true});
        // A recovery whose name gives an empty key cannot be tied to a compound, so it is reported
        // by its file.
        for (const Recovery& recovery : record.recoveries)
            if (NameKey(recovery.name).isEmpty())
                table.notChecked.push_back({record.sampleNo,
                                            record.position,
                                            {},
                                            "a recovery without a compound name in " + file,
                                            true});
        // One cell is added for each pair, even an empty one, so that a cell's index stays the
        // index of its compound. Skipping a missing recovery would shift later values under the
        // wrong heading.
        for (const NamePair& pair : MatchByName(columns, namesOf(record))) {
            Form2Cell cell;
            if (const auto k = pair.onlyRight()) {
                const Form2Compound& compound = table.compounds[*pair.onlyLeft()];
                cell.value = record.recoveries[*k].value;
                cell.limit = compound.limit;
                cell.flag = RecoveryFlag(cell.limit ? &*cell.limit : nullptr, cell.value);
            } else if (!record.recoveries.empty()) {
                // Reached only when the record has some recoveries; a record with none was listed
                // once above and is not listed again for each compound.
                table.notChecked.push_back(
                    {record.sampleNo, record.position, pair.name, RightGap(pair, file), true});
            }
            row.cells.push_back(cell);
        }
        table.rows.push_back(row);
    }
    return table;
}

bool PrintForm2(Page& page, const SampleRecord& header, const Form2Table& table, Ui& ui) {
    Position at;
    const int columnPages = table.columnPages();
    const int rowPages = table.rowPages();
    // The callback returns whether another page follows. It moves the position on after drawing,
    // so the next call finds the page it must draw.
    return PrintDocument(page, ui, [&](Page& page) {
        drawPageHeader(page, header, at, rowPages);
        // The heading is drawn first, as the argument, and its bottom edge becomes the top of the
        // first row.
        const double bottom = drawTableBody(page, table, at, drawTableHeading(page, at.columnPage));
        drawQcLimits(page, table, at.columnPage, bottom);
        if (at.rowPage < rowPages) {
            ++at.rowPage;
            return true;
        }
        // The samples run through before the compounds move on. Two column pages and two row pages
        // print as A-1, A-2, B-1, B-2; then columnPage becomes 3 and printing ends.
        at.rowPage = 1;
        return ++at.columnPage <= columnPages;
    });
}

bool Form2Command(Form2Entries& entries, Form1HeaderEntries& header, const DataFileSet& files,
                  EntryDialog& dialog, PrintTarget& target, Ui& ui) {
    // Comes before the dialog, so the user is not asked for limits when no sample has a complete
    // header.
    const HeaderSearch search =
        FindCompleteHeader(header, files, 0, kHeaderFieldCount - 1, "Form 2", ui);
    if (!search.sample) return false;
    if (!dialog.run() || !entries.accepted) return false;
    const std::optional<RecoveryRanges> ranges = readRanges(entries, ui);
    if (!ranges) return false;
    const MonitoringRecords built = BuildMonitoringRecords(*files.sampleList);
    for (const SkippedSample& sample : built.skipped) tellSkipped(sample, ui);
    // Samples that were skipped are left out one by one; the form is given up only when none
    // remains.
    if (built.records.empty()) {
        ui.showMessage("Nothing to Print",
                       "No report has a volatile monitoring compound section\nthat could be "
                       "read. Form II is not printed.",
                       MessageIcon::None);
        return false;
    }
    const Form2Table table = Form2Rows(built, *ranges, NamePart(entries.FileEdit.trimmed()));
    // The samples left out have had their own messages.
    std::vector<NotChecked> untold;
    // Form2Rows also lists the skipped samples, so they are filtered out by position here.
    // Compound gaps have position -1, which matches no sample in the list, and stay in.
    for (const NotChecked& gap : table.notChecked)
        if (std::none_of(built.skipped.begin(), built.skipped.end(),
                         [&](const SkippedSample& s) { return s.position == gap.position; }))
            untold.push_back(gap);
    TellNotChecked("Form II", untold, ui);
    // Handed over before a page is asked for, so the target has the table even when preparePage
    // returns null and nothing is drawn.
    target.tableReady(Form2Data(table));
    Page* page = target.preparePage(ui);
    if (!page) return false;
    // The header fields come from the sample that the search found, and they are the same on each
    // page, whichever samples its rows show.
    return PrintForm2(*page, files.sampleList->at(static_cast<size_t>(*search.sample)), table, ui);
}

}  // namespace kvr
