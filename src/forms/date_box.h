#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace kvr {

// The shape of a date or time box, written as an edit mask's places: "0" a
// digit that must be typed, "9" a digit that may stay blank; every other
// character is a literal the box shows.
struct DateBoxShape {
    const char* places;  // "90/90/0000 90:00"
    const char* format;  // what the analyst is told to type: "MM/DD/YYYY HH:MI"
};

// Date and time of a calibration or standard analysis.
inline constexpr DateBoxShape kDateTimeBox{"90/90/0000 90:00", "MM/DD/YYYY HH:MI"};
// The initial calibration's last standard: its month and day may stay blank.
inline constexpr DateBoxShape kLastStandardBox{"99/99/0000 90:00", "MM/DD/YYYY HH:MI"};
// The Form 1 header's dates received and analyzed: every digit may stay blank.
inline constexpr DateBoxShape kHeaderDateBox{"99/99/9999 99:99", "MM/DD/YYYY HH:MI"};
inline constexpr DateBoxShape kDayBox{"90/90/0000", "MM/DD/YYYY"};
inline constexpr DateBoxShape kClockBox{"90:00", "HH:MI"};

// The box's text with nothing typed: a blank in every digit place ("  /  /    ").
QString UnfilledDateText(const DateBoxShape& shape);

// Empty, or nothing but blanks and the literals "/" and ":".
bool IsUnfilledDate(const QString& text);

// The date or time a box holds when it is whole: month, day and hour of one
// or two digits (a one-digit one after a blank), a four-digit year and
// two-digit minutes, nothing else but blanks around it, and a real date and
// time. A date alone falls at midnight, a time alone on 12/30/1899.
std::optional<QDateTime> WholeDateOf(const QString& text, const DateBoxShape& shape);
bool IsWholeDate(const QString& text, const DateBoxShape& shape);

// Names the field and what it holds, then the format to type:
// "BFB Injection Date: 06/01/20\nEnter the date/time format as\n MM/DD/YYYY".
QString DateFormatMessage(const QString& field, const QString& text, const DateBoxShape& shape);

// A date text as a form prints it: empty when nothing was typed.
QString PrintedDate(const QString& text);

// Typing a box's separator right after a one-digit month, day or hour pads
// it with a leading zero: "4" then "/" gives "04/". The text uses a blank for
// a place not typed; cursor is the place the separator is typed at. Returns
// the new text and the cursor after the separator, or nothing when the key
// is no such separator.
struct PaddedEntry {
    QString text;
    int cursor = 0;
};
std::optional<PaddedEntry> PadBeforeSeparator(const QString& text, int cursor, QChar typed,
                                              const DateBoxShape& shape);

}  // namespace kvr
