#include "platform/conversion.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kvr {

namespace {

QString quoted(const QString& text) {
    return "'" + text + "'";
}

int twoDigitYear(int year) {
    return year < 50 ? 2000 + year : 1900 + year;
}

struct TimeOfDay {
    bool ok = false;
    QTime time;
};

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

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// [+-] digits [. [digits]] or [+-] . digits, then [e|E [+-] digits]: no
// hexadecimal, no "inf" or "nan", no thousands separator.
bool isDecimalNumber(QStringView text) {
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
    if (whole == 0 && fraction == 0) return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        sign();
        if (digits() == 0) return false;
    }
    return at == text.size();
}

}  // namespace

ConversionError NotAFloatingPointValue(const QString& text) {
    return ConversionError(quoted(text) + " is not a valid floating point value");
}

std::optional<double> ToFloat(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (!isDecimalNumber(trimmed)) return std::nullopt;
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

int StrToInt(const QString& text) {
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
    if (m.captured(3).size() <= 2) year = twoDigitYear(year);
    const QDate date(year, m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid()) throw fail();
    QTime time(0, 0);
    if (!m.captured(4).isEmpty()) {
        const TimeOfDay parsed = parseTime(m.captured(4).trimmed());
        if (!parsed.ok) throw fail();
        time = parsed.time;
    }
    return QDateTime(date, time, Qt::UTC);
}

QString DateTimeToText(const QDateTime& value) {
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
