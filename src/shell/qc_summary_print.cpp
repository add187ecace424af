/*
 * Prints the batch's QC entries as a table over as many pages as they need, and words the heading
 * lines, which the summary window shows too. PrintQcSummary hands PrintDocument a callback that
 * draws one page per call. The callback keeps a running row index and page number between calls,
 * and its result tells whether rows remain. The heading lines come on the first page, the column
 * titles on every page.
 */
#include "shell/qc_summary_print.h"

#include <algorithm>

#include "print/print_document.h"

namespace kvr {

namespace {

constexpr double kLeft = 0.5;
constexpr double kTop = 0.5;
constexpr double kLineHeight = 0.2;
// The lower edge of a row may reach this position but not pass it.
constexpr double kBottom = 10.3;
// Form, sample, compound (or ion, standard), value, limit.
constexpr double kColumns[] = {0.5, 1.4, 2.7, 5.8, 6.9};

// Cells beyond the last column position are dropped, and a shorter list leaves the columns on its
// right empty.
void drawRow(Page& page, const QStringList& cells, double y) {
    for (qsizetype c = 0; c < cells.size() && c < qsizetype(std::size(kColumns)); ++c)
        page.drawText(cells.at(c), kColumns[c], y);
}

}  // namespace

QStringList QcSummaryHeading(const std::vector<QcFlag>& flags, const QStringList& unread) {
    // Entries that were not checked sit in the same list as the flagged ones, so the flagged count
    // is what remains. Five entries with two not checked give "3 values are outside their limits."
    // and then the line for the 2 not checked.
    const auto unchecked = std::count_if(flags.begin(), flags.end(),
                                         [](const QcFlag& flag) { return flag.notChecked; });
    const qsizetype flagged = qsizetype(flags.size()) - unchecked;
    QStringList heading = {flagged == 0 ? QString("No value of the batch is flagged.")
                                        : QString::number(flagged) +
                                              (flagged == 1 ? " value is outside its limit."
                                                            : " values are outside their limits.")};
    if (unchecked > 0)
        heading
            << QString::number(unchecked) +
                   (unchecked == 1
                        ? " value is not checked: a report, ranges or criteria file lacks it."
                        : " values are not checked: a report, ranges or criteria file lacks them.");
    if (!unread.isEmpty()) heading << "Not checked (could not be read): " + unread.join(", ");
    return heading;
}

bool PrintQcSummary(Page& page, const std::vector<QcFlag>& flags, const QStringList& unread,
                    Ui& ui) {
    page.setupPage();
    // These two outlive a single call of the callback, so that each page goes on with the row
    // after the last one drawn.
    size_t next = 0;
    int pageNumber = 0;
    return PrintDocument(page, ui, [&](Page& page) {
        ++pageNumber;
        double y = kTop;
        page.canvas().setFontBold(true);
        page.drawText("QC Summary" + (pageNumber > 1 ? QString(" (continued)") : QString()), kLeft,
                      y);
        y += 1.5 * kLineHeight;
        if (pageNumber == 1) {
            page.canvas().setFontBold(false);
            for (const QString& line : QcSummaryHeading(flags, unread)) {
                page.drawText(line, kLeft, y);
                y += kLineHeight;
            }
            y += kLineHeight / 2;
            page.canvas().setFontBold(true);
        }
        drawRow(page, {"Form", "Sample", "Compound, Ion or Standard", "Value", "Limit"}, y);
        page.canvas().setFontBold(false);
        y += kLineHeight;
        page.drawLine(kLeft, y, 8.0, y);
        y += kLineHeight / 4;
        // A row is drawn only when it fits whole. With one heading line the rows of the first page
        // start at 1.35 and 44 fit; on a continued page they start at 1.05 and 46 fit.
        for (; next < flags.size() && y + kLineHeight <= kBottom; ++next, y += kLineHeight) {
            const QcFlag& f = flags[next];
            drawRow(page, {f.form, f.sample, f.item, f.value, f.limit}, y);
        }
        // True while rows are left over. An empty list therefore ends after the first page, which
        // still carries the heading and the column titles.
        return next < flags.size();
    });
}

}  // namespace kvr
