#pragma once

#include <QDateTime>
#include <QString>

namespace kvr {

// The 12 hours that follow a lab blank's analysis (Form IV) or a BFB
// injection (Form V), both ends inside, on the laboratory's clock.
struct AnalysisWindow {
    QDateTime start;

    QDateTime end() const;
    // "06/01/2005 08:00 - 06/01/2005 20:00"
    QString text() const;
};

enum class WindowCheck { Inside, Outside, NotChecked };

// Where a sample's analysis date and time lies; NotChecked when the text is
// empty, unfilled or no whole date and time.
WindowCheck CheckAnalysisTime(const QString& dateAnalyzed, const AnalysisWindow& window);

// What the form prints beside the time: "*" outside the window and where it
// could not be checked.
QString WindowFlag(WindowCheck check);
// The limit a QC summary lists: the window, or "Not Checked: date".
QString WindowLimit(WindowCheck check, const AnalysisWindow& window);

inline constexpr char kDateNotChecked[] = "Not Checked: date";

}  // namespace kvr
