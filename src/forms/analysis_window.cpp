/*
 * Tests whether an analysis time falls in the 12 hours after a window's start and words the result
 * for the forms. CheckAnalysisTime gives the verdict that WindowFlag and WindowLimit turn into
 * text.
 */
#include "forms/analysis_window.h"

#include "forms/date_box.h"
#include "platform/conversion.h"

namespace kvr {

namespace {

constexpr qint64 kWindowSeconds = 12 * 60 * 60;

}  // namespace

QDateTime AnalysisWindow::end() const {
    return start.addSecs(kWindowSeconds);
}

QString AnalysisWindow::text() const {
    return DateTimeToText(start) + " - " + DateTimeToText(end());
}

WindowCheck CheckAnalysisTime(const QString& dateAnalyzed, const AnalysisWindow& window) {
    const std::optional<QDateTime> time = WholeDateOf(dateAnalyzed, kDateTimeBox);
    if (!time) return WindowCheck::NotChecked;
    // Both comparisons are strict: for a start at 08:00, 20:00:00 is Inside and 20:00:01 is
    // Outside.
    return *time < window.start || *time > window.end() ? WindowCheck::Outside
                                                        : WindowCheck::Inside;
}

QString WindowFlag(WindowCheck check) {
    return check == WindowCheck::Inside ? QString() : QStringLiteral("*");
}

QString WindowLimit(WindowCheck check, const AnalysisWindow& window) {
    return check == WindowCheck::NotChecked ? QString(kDateNotChecked) : window.text();
}

}  // namespace kvr
