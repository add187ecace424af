/*
 * Checks, reads and completes the text of date and time boxes, guided by the places of a
 * DateBoxShape. WholeDateOf first tests the form of the text by pattern and then converts it, so
 * both a half-typed and an impossible date give nullopt. PadBeforeSeparator works while the
 * analyst is still typing and looks only at single places.
 */
#include "forms/date_box.h"

#include <QRegularExpression>

#include "platform/conversion.h"

namespace kvr {

namespace {

bool isDigitPlace(QChar place) {
    return place == u'0' || place == u'9';
}

// The pattern of a whole text: a one-digit month, day or hour may follow a
// blank; the year has four digits, the minutes two.
const QRegularExpression& wholePattern(const DateBoxShape& shape) {
    static const QRegularExpression dateTime(
        R"(^\s*(\d{1,2})/( ?\d|\d\d)/(\d{4})\s+( ?\d|\d\d):(\d\d)\s*$)");
    static const QRegularExpression date(R"(^\s*(\d{1,2})/( ?\d|\d\d)/(\d{4})\s*$)");
    static const QRegularExpression time(R"(^\s*(\d{1,2}):(\d\d)\s*$)");
    const QString places = QString::fromLatin1(shape.places);
    // The literals decide: no "/" means a time, both "/" and ":" a date with time, "/" alone a
    // date.
    if (!places.contains(u'/')) return time;
    return places.contains(u':') ? dateTime : date;
}

}  // namespace

QString UnfilledDateText(const DateBoxShape& shape) {
    QString text = QString::fromLatin1(shape.places);
    for (QChar& c : text)
        if (isDigitPlace(c)) c = u' ';
    return text;
}

bool IsUnfilledDate(const QString& text) {
    for (const QChar c : text)
        if (!c.isSpace() && c != u'/' && c != u':') return false;
    return true;
}

std::optional<QDateTime> WholeDateOf(const QString& text, const DateBoxShape& shape) {
    const auto m = wholePattern(shape).match(text);
    if (!m.hasMatch()) return std::nullopt;
    QStringList parts = m.capturedTexts().mid(1);
    for (QString& part : parts) part = part.trimmed();
    // The number of captured parts tells the kind: two for a time, three for a date, five for
    // both. " 4/ 1/2020  9:05" becomes "4/1/2020 9:05".
    const QString normal = parts.size() == 2 ? parts.join(u':')
                           : parts.size() == 3
                               ? parts.join(u'/')
                               : parts.mid(0, 3).join(u'/') + u' ' + parts.mid(3).join(u':');
    try {
        // The pattern checks only the number of digits, so 13/45/2020 gets this far and is refused
        // by the conversion.
        return StrToDateTime(normal);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

bool IsWholeDate(const QString& text, const DateBoxShape& shape) {
    return WholeDateOf(text, shape).has_value();
}

QString DateFormatMessage(const QString& field, const QString& text, const DateBoxShape& shape) {
    const QString typed = IsUnfilledDate(text) ? QStringLiteral("nothing typed") : text.trimmed();
    return field + ": " + typed + "\nEnter the date/time format as\n " +
           QString::fromLatin1(shape.format);
}

QString PrintedDate(const QString& text) {
    return IsUnfilledDate(text) ? QString() : text;
}

std::optional<PaddedEntry> PadBeforeSeparator(const QString& text, int cursor, QChar typed,
                                              const DateBoxShape& shape) {
    const QString places = QString::fromLatin1(shape.places);
    // The section of two digit places whose second place the cursor is at,
    // ended by the typed separator.
    const int start = cursor - 1;
    if (start < 0 || cursor + 1 >= places.size()) return std::nullopt;
    if (!isDigitPlace(places.at(start)) || !isDigitPlace(places.at(cursor))) return std::nullopt;
    // A digit place before the pair means a longer section, so the end of a four-digit year is
    // never padded.
    if (start > 0 && isDigitPlace(places.at(start - 1))) return std::nullopt;
    const QChar separator = places.at(cursor + 1);
    if (isDigitPlace(separator) || separator != typed) return std::nullopt;

    // Filled up or cut to the mask's length, so that every place has a character to index.
    QString padded = text.leftJustified(places.size(), u' ', true);
    if (!padded.at(start).isDigit() || padded.at(cursor) != u' ') return std::nullopt;
    // With "4" typed and "/" at cursor 1, the 4 moves to place 1, a 0 takes place 0, and the
    // cursor goes to 3, past the separator.
    padded[cursor] = padded.at(start);
    padded[start] = u'0';
    return PaddedEntry{padded, cursor + 2};
}

}  // namespace kvr
