#include "platform/conversion.h"

#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kvr {

namespace {

QString quoted(const QString& text) {
    return "'" + text + "'";
}

// 49 becomes 2049 and 50 becomes 1950.
int twoDigitYear(int year) {
    return year < 50 ? 2000 + year : 1900 + year;
}

struct TimeOfDay {
    bool ok = false;
    QTime time;
};

// Reads h:mm with optional seconds and an optional AM, PM, A or P in either case; the pattern must
// cover the whole text. 12 AM becomes hour 0, 12 PM stays 12 and 1 PM becomes 13.
TimeOfDay parseTime(const QString& text) {
    static const QRegularExpression pattern(
        R"(^(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?(?:\s*(AM|PM|A|P))?$)",
        QRegularExpression::CaseInsensitiveOption);
    const auto m = pattern.match(text);
    if (!m.hasMatch()) return {};
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const int second = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    const QString half = m.captured(4).toUpper();
    if (!half.isEmpty()) {
        // With a half of the day given, 0:30 AM and 13:00 PM are refused. Without one, the QTime
        // check below sets the limits, so 24:00 fails there.
        if (hour < 1 || hour > 12) return {};
        if (half.startsWith('A'))
            hour = hour == 12 ? 0 : hour;
        else
            hour = hour == 12 ? 12 : hour + 12;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid()) return {};
    return {true, time};
}

// ASCII only, unlike QChar::isDigit, which accepts the digits of other scripts.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// [+-] digits [. [digits]] or [+-] . digits, then [e|E [+-] digits]: no
// hexadecimal, no "inf" or "nan", no thousands separator.
bool isDecimalNumber(QStringView text) {
    // The two lambdas advance this shared position, so the order of the calls below is the grammar
    // itself.
    qsizetype at = 0;
    const auto digits = [&] {
        const qsizetype from = at;
        while (at < text.size() && isDigit(text[at])) ++at;
        return at - from;
    };
    const auto sign = [&] {
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) ++at;
    };
    sign();
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        fraction = digits();
    }
    // Refuses a lone sign or point, while "5." and ".5" pass with digits on one side.
    if (whole == 0 && fraction == 0) return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        sign();
        if (digits() == 0) return false;
    }
    // Anything left over fails: "1.5x" stops at position 3 of 4.
    return at == text.size();
}

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A decimal number without an exponent whose digits, leading zeros aside, are
// at most 15: its digits and its power of ten are doubles held exactly, so
// their quotient is the double nearest the number, as any exact reading gives.
// nullopt for anything else. The text is a decimal number (isDecimalNumber).
std::optional<double> shortDecimal(QStringView text) {
    qsizetype at = 0;
    const bool negative = text[0] == u'-';
    if (text[0] == u'-' || text[0] == u'+') ++at;
    std::uint64_t digits = 0;
    int significant = 0;
    int decimals = 0;
    bool fraction = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'.') {
            fraction = true;
            continue;
        }
        if (!isDigit(c)) return std::nullopt;  // an exponent
        if (fraction) ++decimals;
        if (digits == 0 && c == u'0') continue;
        if (++significant > 15) return std::nullopt;
        digits = digits * 10 + std::uint64_t(c.unicode() - u'0');
    }
    if (decimals >= int(std::size(kExactPowersOfTen))) return std::nullopt;
    const double value = double(digits) / kExactPowersOfTen[decimals];
    return negative ? -value : value;
}

// The value's shortest text that reads back as the value, when it has at most
// 15 significant digits, the first of them at the power of ten given: then it
// is also the value rounded to 15 significant digits, the nearest other such
// number lying more than twice as far off. nullopt otherwise.
std::optional<QString> shortestWithin15Digits(double value, int exponent) {
    char text[64];
    const auto [end, error] =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    if (error != std::errc()) return std::nullopt;
    int first = -1;  // the power of ten of the first significant digit
    int last = 0;    // and of the last
    int power = 0;   // of the digit at hand
    const char* point = std::find(std::begin(text), end, '.');
    for (const char* c = text; c != end; ++c) {
        if (*c < '0' || *c > '9') continue;
        power = c < point ? int(point - c) - 1 : -int(c - point);
        if (*c == '0') continue;
        if (first == -1) first = power;
        last = power;
    }
    if (first != exponent || first - last + 1 > 15) return std::nullopt;
    return QString::fromLatin1(text, end - text);
}

}  // namespace

ConversionError NotAFloatingPointValue(const QString& text) {
    return ConversionError(quoted(text) + " is not a valid floating point value");
}

std::optional<double> ToFloat(const QString& text) {
    return ToFloat(QStringView(text));
}

std::optional<double> ToFloat(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (!isDecimalNumber(trimmed)) return std::nullopt;
    if (const auto value = shortDecimal(trimmed)) return value;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

double StrToFloat(const QString& text) {
    const auto value = ToFloat(text);
    if (!value) throw NotAFloatingPointValue(text);
    return *value;
}

namespace {

// A sign and up to nine ASCII digits, which every int holds; nullopt for
// anything else.
std::optional<int> shortInteger(QStringView text) {
    qsizetype at = !text.isEmpty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    const qsizetype digits = text.size() - at;
    if (digits < 1 || digits > 9) return std::nullopt;
    int value = 0;
    for (; at < text.size(); ++at) {
        if (!isDigit(text[at])) return std::nullopt;
        value = value * 10 + (text[at].unicode() - u'0');
    }
    return text[0] == u'-' ? -value : value;
}

}  // namespace

int StrToInt(const QString& text) {
    if (const auto value = shortInteger(QStringView(text).trimmed())) return *value;
    static const QRegularExpression pattern(R"(^[+-]?\d+$)");
    const QString trimmed = text.trimmed();
    bool ok = false;
    int value = 0;
    if (pattern.match(trimmed).hasMatch()) value = trimmed.toInt(&ok);
    if (!ok) throw ConversionError(quoted(text) + " is not a valid integer value");
    return value;
}

QDateTime StrToDateTime(const QString& text) {
    static const QRegularExpression datePattern(
        R"(^(\d{1,2})/(\d{1,2})/(\d{4}|\d{1,2})(?:\s+(.*))?$)");
    const QString trimmed = text.trimmed();
    const auto fail = [&]() {
        return ConversionError(quoted(text) + " is not a valid date and time");
    };

    const auto m = datePattern.match(trimmed);
    if (!m.hasMatch()) {
        const TimeOfDay alone = parseTime(trimmed);
        if (!alone.ok) throw fail();
        return QDateTime(QDate(1899, 12, 30), alone.time, Qt::UTC);
    }
    int year = m.captured(3).toInt();
    // Decided by the number of digits, not the value: "49" is 2049, but "0049" stays year 49. The
    // pattern lets no three-digit year through.
    if (m.captured(3).size() <= 2) year = twoDigitYear(year);
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid()) throw fail();
    // A date without a time means midnight.
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        const TimeOfDay parsed = parseTime(m.captured(4).trimmed());
        if (!parsed.ok) throw fail();
        time = parsed.time;
    }
    return QDateTime(date, time, Qt::UTC);
}

QString DateTimeToText(const QDateTime& value) {
    // The case matters to Qt: MM is the month and mm the minutes. Seconds are left out.
    return value.toString("MM/dd/yyyy HH:mm");
}

// QString::asprintf writes "." whatever the process locale; QCoreApplication
// takes the user's locale into the C library, where "%.2f" could write ",".
QString FormatFixed2(double value) {
    return QString::asprintf("%.2f", value);
}

QString FormatGeneral(double value) {
    if (value == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (exponent >= 15 || exponent < -5) {
        const QString text = QString::asprintf("%.14E", value);
        // 1.50000000000000E+020 -> 1.5E20
        const int e = text.indexOf('E');
        QString mantissa = text.left(e);
        if (mantissa.contains('.')) {
            while (mantissa.endsWith('0')) mantissa.chop(1);
            if (mantissa.endsWith('.')) mantissa.chop(1);
        }
        const int power = text.mid(e + 1).toInt();
        return mantissa + "E" + QString::number(power);
    }
    if (auto shortest = shortestWithin15Digits(value, exponent)) return *std::move(shortest);
    QString text = QString::asprintf("%.*f", std::max(0, 14 - exponent), value);
    if (text.contains('.')) {
        while (text.endsWith('0')) text.chop(1);
        if (text.endsWith('.')) text.chop(1);
    }
    return text;
}

QString RoundToWhole(const QString& text) {
    double x = StrToFloat(text);
    if (x - std::trunc(x) >= 0.5) x += 1;
    const double whole = std::trunc(x);
    return QString::number(whole == 0 ? 0.0 : whole, 'f', 0);
}

}  // namespace kvr
