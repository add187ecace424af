/*
 * Builds, lays out and prints the rows of Form VII. MakeForm7Rows pairs the calibration, check and
 * criteria lists by name and sets the flags; LayoutForm7Pages then decides which rows each page
 * holds, and PrintForm7 draws those pages. Layout and drawing both measure a row with rowBottom,
 * so a change to row heights has to be made there for the two to agree. Positions are page
 * coordinates with y growing downwards, and the table's outline, headings and column lines share
 * the constants at the top.
 */
#include "forms/continuing/form7_printer.h"

#include <cmath>
#include <optional>

#include "data/name_match.h"
#include "forms/laboratory_fields.h"
#include "platform/conversion.h"
#include "print/print_document.h"

namespace kvr {

namespace {

// Twenty-seven blank rows of 0.206 below the heading end at 3.7 + 5.562 = 9.262, inside the limit
// of 9.9. Rows with wrapped names are taller and can reach the limit before the count does.
constexpr size_t kRowsPerPage = 27;
constexpr double kTableLeft = 0.9;
constexpr double kTableRight = 7.6;
constexpr double kTableTop = 3.35;
constexpr double kHeadingBottom = 3.7;
constexpr double kBodyLimit = 9.9;
constexpr double kNameWidth = 2.5;
constexpr double kBlankRowHeight = 0.206;
constexpr double kColumnLines[] = {0.9, 4.1, 4.8, 5.5, 6.2, 6.9, 7.6};

// Values of the header block that come from the dialog, after the header fields.
enum DialogValue {
    // Numbering starts where the header fields end, so a single int in the layout can name either
    // kind of value and headerValue can tell them apart.
    calibrationDate = kHeaderFieldCount,
    calibrationTime,
    standardLabFileId,
    firstStandardDate,
    lastStandardDate,
    standardSampleNo,
    firstStandardTime,
    lastStandardTime,
};

// The entries with an empty label put the last standard's date and time on the same line as the
// first standard's.
constexpr auto kHeaderFields = WithLaboratoryFields(
    1.425, std::to_array<LabelledFieldLayout>({
               {"Instrument ID:", instrumentId, 0.9, 1.975, 2.1},
               {"Calibration Date:", calibrationDate, 4.5, 1.975, 0.65},
               {"Time:", calibrationTime, 6.4, 1.975, 0.65},
               {"Lab File ID:", standardLabFileId, 0.9, 2.25, 2.25},
               {"Init. Calib. Date(s):", firstStandardDate, 4.5, 2.25, 0.8},
               {"", lastStandardDate, 6.7, 2.25, 0.8},
               {"ZRT Sample No. (VSTD#####):", standardSampleNo, 0.9, 2.525, 1.1},
               {"Init. Calib. Time(s):", firstStandardTime, 4.5, 2.525, 0.8},
               {"", lastStandardTime, 6.7, 2.525, 0.8},
               {"Heated Purge: (Y/N)", heatedPurge, 0.9, 2.8, 0.65},
               {"GC Column:", gcColumn, 2.95, 2.8, 1.0},
               {"ID:", columnId, 4.9, 2.8, 0.5},
               {"Length:", columnLength, 6.225, 2.8, 0.5},
               {"Purge Volume:", purgeVolume, 0.9, 3.075, 2.05},
           }));

// Text that does not convert is printed as the report wrote it instead of stopping the form.
QString roundedOrAsRead(const QString& text) {
    try {
        return RoundToWhole(text);
    } catch (const ConversionError&) {
        return text;
    }
}

// Flags a check RF below the minimum and a %D whose size is above the
// maximum; a value or limit that is not a number cannot be checked. A
// compound without a check line has been named already.
void checkAgainstCriterion(Form7Row& row, bool measured, std::vector<NotChecked>& notChecked) {
    // The last argument is true for a measured value and false for a limit. Values of a compound
    // without its own check line are skipped, since MakeForm7Rows has listed that gap; its
    // unreadable limits are still listed.
    const auto untold = [&](const QString& what, const QString& text, bool value) {
        if (value && !measured) return;
        notChecked.push_back({{}, -1, row.name, what + " '" + text + "' is not a number", value});
    };
    const auto checkRF = ToFloat(row.checkRFAsRead);
    const auto minRF = ToFloat(row.minRF);
    if (!checkRF) untold("the check RF", row.checkRFAsRead.trimmed(), true);
    if (!minRF) untold("the minimum RF", row.minRF, false);
    // A check RF equal to the minimum is not flagged.
    if (checkRF && minRF && *checkRF < *minRF) row.checkRFFlag = "*";
    const auto percentD = ToFloat(row.percentD);
    const auto maxPercentD = ToFloat(row.maxPercentD);
    if (!percentD) untold("the %D", row.percentD.trimmed(), true);
    if (!maxPercentD) untold("the maximum %D", row.maxPercentD, false);
    // The sign of %D does not matter: with a maximum of 20, -25 is flagged because 25 > 20, while
    // 20 itself is not.
    if (percentD && maxPercentD && std::abs(*percentD) > *maxPercentD) row.percentDFlag = "*";
}

// The box holds "mm/dd/yyyy hh:nn": ten characters of date, a blank at position 10, then five of
// time from position 11. An unfilled box therefore prints only its slashes and colon.
QString datePart(const QString& box) {
    return box.left(10);
}

QString timePart(const QString& box) {
    return box.mid(11, 5);
}

QString headerValue(int value, const SampleRecord& sample, const ChkCalEntries& entries) {
    switch (value) {
        case calibrationDate:
            return datePart(entries.MaskEdit1);
        case calibrationTime:
            return timePart(entries.MaskEdit1);
        case standardLabFileId:
            return entries.LabFileEdit;
        case firstStandardDate:
            return datePart(entries.MaskEdit2);
        case lastStandardDate:
            return datePart(entries.MaskEdit3);
        case standardSampleNo:
            return entries.ZRT_IDEdit;
        case firstStandardTime:
            return timePart(entries.MaskEdit2);
        case lastStandardTime:
            return timePart(entries.MaskEdit3);
        // Whatever is not a dialog value must be a header field index, so a new DialogValue needs
        // its own case above or it would be cast to an index outside the header fields.
        default:
            return sample.field(static_cast<HeaderIndex>(value));
    }
}

void drawCentred(Page& page, const QString& text, double centre, double y) {
    page.drawText(text, centre - page.textWidth(text) / 2, y);
}

void drawPageHeader(Page& page, const SampleRecord& sample, const ChkCalEntries& entries,
                    size_t pageTotal) {
    // The page number supplies both the letter and the suffix: page 2 gives 64 + 2 = 'B' and the
    // title "7B - FORM VII VOA-2". The left edge is computed from the first page's title, so the
    // title starts at the same x on every page.
    const int p = page.canvas().pageNumber();
    const QString title = "7" + QString(QChar(64 + p)) + " - FORM VII VOA-" + QString::number(p);
    page.drawText(title, 4.25 - page.textWidth("7A - FORM VII VOA-1") / 2, 0.7);
    drawCentred(page, "VOLATILE CONTINUING CALIBRATION DATA", 4.25, 0.85);
    page.drawLabelledFields(kHeaderFields,
                            [&](int value) { return headerValue(value, sample, entries); });
    page.drawText("(mm)", 5.775, 2.8 + page.fontHeight());
    page.drawText("(m)", 7.35, 2.8 + page.fontHeight());
    page.drawText("(ml)", 4.0, 3.075 - page.charHeight());
    page.drawText("Page " + QString::number(p) + " of " + QString::number(pageTotal), 0.9, 10.45);
    page.drawText("QRT07.3 (5/2005)", 6.75, 10.45);
}

void drawColumnHeadings(Page& page, const QString& levelLabel) {
    Canvas& canvas = page.canvas();
    // The outline is one continuous path, each lineToPoint going on from where the last line
    // ended, so the order of these calls matters. Only the heading's bottom rule is drawn with pen
    // width 12; 6 is set again before the left side and serves the lines that follow.
    page.drawLine(kTableLeft, kTableTop, kTableRight, kTableTop);
    page.lineToPoint(kTableRight, kHeadingBottom);
    canvas.setPenWidth(12);
    page.lineToPoint(kTableLeft, kHeadingBottom);
    canvas.setPenWidth(6);
    page.lineToPoint(kTableLeft, kTableTop);

    page.drawText("COMPOUND", 1.0, 3.446);
    // A rule as wide as the text, 0.01 above it, puts the bar over RF that marks the mean.
    const double bar = page.textWidth("RF");
    drawCentred(page, "RF", 4.45, 3.446);
    page.drawLine(4.45 - bar / 2, 3.436, 4.45 + bar / 2, 3.436);
    const QString checkHeading = "RF____";
    const double left = 5.15 - page.textWidth(checkHeading) / 2;
    page.drawText(checkHeading, left, 3.446);
    // The level label is centred on the middle of the four underscores and set 0.031 higher than
    // the heading, so it stands on them like a filled-in blank.
    drawCentred(page, levelLabel, left + page.textWidth("RF__"), 3.415);
    drawCentred(page, "MIN", 5.85, 3.362);
    drawCentred(page, "RF", 5.85, 3.521);
    drawCentred(page, "%D", 6.55, 3.446);
    drawCentred(page, "MAX %D", 7.25, 3.446);
}

QStringList nameLines(const Page& page, const Form7Row& row) {
    QStringList lines;
    page.wrapText(row.name, lines, kNameWidth);
    return lines;
}

// The y of the bottom rule of a row whose top is at y: a line a name line.
double rowBottom(const Page& page, const Form7Row& row, double y) {
    // A name wrapped to two lines makes the row 2 * (charHeight + 0.025) + 0.025 high.
    for (qsizetype line = nameLines(page, row).size(); line > 0; --line)
        y += page.charHeight() + 0.025;
    return y + 0.025;
}

// Draws one row with its top at y; returns the y of its bottom rule.
double drawRow(Page& page, const Form7Row& row, double y) {
    const double top = y + 0.025;
    // The rounded text starts where the unrounded one would if that ended at 4.9: "412" is placed
    // by the width of "412.37". The check RF is placed the same way against 5.6.
    page.drawText(row.meanRF, 4.9 - page.textWidth(row.meanRFAsRead), top);
    page.drawText(row.checkRF, 5.6 - page.textWidth(row.checkRFAsRead), top);
    page.drawTextRight(row.percentD, 6.8, top);
    // Without a criterion the two limit cells stay blank on the form.
    if (row.hasCriterion) {
        page.drawTextRight(row.minRF, 6.1, top);
        page.drawTextRight(row.maxPercentD, 7.5, top);
    }
    double lineTop = y;
    for (const QString& line : nameLines(page, row)) {
        page.drawText(line, 1.0, lineTop + 0.025);
        lineTop += page.charHeight() + 0.025;
    }
    y = rowBottom(page, row, y);
    page.drawLine(kTableLeft, y, kTableRight, y);
    return y;
}

// Whether a row ending at that y stays whole above the foot of the table.
bool fits(double bottom) {
    // The small tolerance keeps rounding errors from the repeated additions to y from pushing out
    // a row that ends exactly on the limit.
    return bottom <= kBodyLimit + 1e-9;
}

void drawRows(Page& page, const Form7Rows& rows, const Form7Page& layout) {
    double y = kHeadingBottom;
    size_t count = 0;
    // The count runs on into the blank rows, so printed and blank rows together never exceed 27:
    // after 5 compounds at most 22 blank rows follow.
    for (; count < layout.rowCount; ++count)
        y = drawRow(page, rows.rows[layout.firstRow + count], y);
    // Blank rows fill out the last page; a page the names filled continues on the next.
    const bool last = layout.firstRow + layout.rowCount == rows.rows.size();
    for (; last && count < kRowsPerPage && fits(y + kBlankRowHeight); ++count) {
        y += kBlankRowHeight;
        page.drawLine(kTableLeft, y, kTableRight, y);
    }
    // The column lines come last because only now is the y of the table's foot known.
    for (const double x : kColumnLines) page.drawLine(x, kTableTop, x, y);
}

}  // namespace

Form7Rows MakeForm7Rows(const std::vector<CalibrationRecord>& calibration,
                        const std::vector<CheckCompoundLine>& check,
                        const std::vector<RfCriterion>& criteria, const Form7Sources& files) {
    Form7Rows result;
    QStringList calibrationNames;
    for (const CalibrationRecord& compound : calibration) calibrationNames << compound.name;
    std::vector<const CheckCompoundLine*> compoundLines;
    QStringList checkNames;
    for (const CheckCompoundLine& line : check) {
        // Internal standards are left out of both lists, which keeps compoundLines and checkNames
        // parallel; the match below returns positions that index either one.
        if (line.internalStandard) continue;
        compoundLines.push_back(&line);
        checkNames << line.record.name;
    }
    std::vector<CalibrationRecord> records;  // the check values, with the calibration's kinds
    std::vector<bool> measured;              // the record has its own check line
    for (const NamePair& pair : MatchByName(calibrationNames, checkNames)) {
        CalibrationRecord record;
        const auto line = pair.onlyRight();
        // A name found twice in the check report gives no single line, so the record stays empty,
        // just as for a missing one.
        if (line) record = compoundLines[*line]->record;
        measured.push_back(line.has_value());
        // Set after the copy from the check line, which would otherwise overwrite it.
        record.name = NameKey(pair.name);
        if (pair.matched()) {
            record.kind = calibration[*pair.onlyLeft()].kind;
        } else {
            // Either side may have nothing to report; its empty text is removed so that the join
            // leaves no stray "; ".
            QStringList gaps = {LeftGap(pair, files.calibration), RightGap(pair, files.check)};
            gaps.removeAll(QString());
            result.notChecked.push_back({{}, -1, record.name, gaps.join("; "), true});
        }
        records.push_back(std::move(record));
    }
    // Taken from the check records, which is why each matched record was given its calibration
    // kind first.
    result.levelLabel = GetLevelLabel(records, 0);

    QStringList names, criteriaNames;
    for (const CalibrationRecord& record : records) names << record.name;
    for (const RfCriterion& criterion : criteria) criteriaNames << criterion.name;
    for (const NamePair& pair : MatchByName(names, criteriaNames)) {
        if (pair.left.empty()) continue;  // criteria of compounds not calibrated here
        // Relies on the first match giving each name once, so a pair with a left side has exactly
        // one entry there. The same index finds the record and its measured mark.
        const size_t k = *pair.onlyLeft();
        const CalibrationRecord& record = records[k];
        Form7Row row;
        row.name = record.name;
        // In a check record, level 0 holds the mean RF and level 1 the check RF, while the amount
        // of level 1 holds the %D.
        row.meanRFAsRead = record.levelRF[0];
        row.meanRF = roundedOrAsRead(record.levelRF[0]);
        row.checkRFAsRead = record.levelRF[1];
        row.checkRF = roundedOrAsRead(record.levelRF[1]);
        row.percentD = record.levelAmount[1];
        if (const auto c = pair.onlyRight()) {
            row.hasCriterion = true;
            row.minRF = criteria[*c].minRF;
            row.maxPercentD = criteria[*c].maxPercentD;
            checkAgainstCriterion(row, measured[k], result.notChecked);
        } else {
            // Listed with false because it is the limit that is lacking, not the measured value. A
            // criterion listed twice ends up here too.
            result.notChecked.push_back({{}, -1, row.name, RightGap(pair, files.criteria), false});
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

std::vector<Form7Page> LayoutForm7Pages(const Page& page, const Form7Rows& rows) {
    std::vector<Form7Page> pages;
    size_t next = 0;
    // The body runs once even without rows, which gives an empty form one page. Letting a page's
    // first row in whatever its height also guarantees progress; otherwise a row taller than the
    // table would never be placed and the loop would not end.
    do {
        Form7Page layout{next, 0};
        double y = kHeadingBottom;
        while (next < rows.rows.size() && layout.rowCount < kRowsPerPage) {
            // A row that would reach below the foot starts the next page,
            // unless it is the page's first.
            const double bottom = rowBottom(page, rows.rows[next], y);
            if (layout.rowCount > 0 && !fits(bottom)) break;
            y = bottom;
            ++next;
            ++layout.rowCount;
        }
        pages.push_back(layout);
    } while (next < rows.rows.size());
    return pages;
}

bool PrintForm7(Page& page, const Form7Rows& rows, const SampleRecord& headerSample,
                const ChkCalEntries& entries, Ui& ui) {
    // All pages are laid out before the first is drawn, because every page prints the total.
    const std::vector<Form7Page> pages = LayoutForm7Pages(page, rows);
    size_t next = 0;
    return PrintDocument(page, ui, [&](Page& page) {
        drawPageHeader(page, headerSample, entries, pages.size());
        drawColumnHeadings(page, rows.levelLabel);
        drawRows(page, rows, pages[next]);
        // True while pages remain: with two pages the first call leaves next at 1 and returns
        // true, the second leaves it at 2 and returns false.
        return ++next < pages.size();
    });
}

}  // namespace kvr
