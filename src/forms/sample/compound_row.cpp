#include "forms/sample/compound_row.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/conversion.h"

namespace kvr {

namespace {

// Scales the value into [10^(figures-1), 10^figures) by powers of ten, but never
// below one decimal place; returns the power of ten taken out.
int scaleToFigures(double& value, int figures) {
    int power = 0;
    auto magnitude = [&] { return static_cast<int>(std::trunc(std::log10(value))); };
    for (int now = magnitude(); now != figures - 1; now = magnitude()) {
        if (now > 1) {
            value *= 0.1;
            ++power;
        } else {
            value *= 10;
            if (--power == -1) break;
        }
    }
    return power;
}

// The text up to the first ";", and the rest after it; without a ";" the
// whole text, and the rest stays as it is.
QStringView takeField(QStringView& rest) {
    const qsizetype cut = rest.indexOf(u';');
    if (cut < 0) return rest;
    const QStringView field = rest.left(cut);
    rest = rest.mid(cut + 1);
    return field;
}

// The general form of whole x 10^power with ".0" when it has one figure fewer
// than asked, and its sign. A whole number below a million times a power of
// ten from 0.1 to 10^8 is written straight from its digits, as FormatGeneral
// writes it: the number, or its tenths.
QString writtenRounded(double whole, int power, bool negative, int figures) {
    if (power >= -1 && power <= 8 && whole >= 0 && whole < 1e6) {
        auto number = static_cast<qint64>(whole);
        int tenths = 0;
        if (power < 0) {
            tenths = int(number % 10);
            number /= 10;
        }
        for (int i = 0; i < power; ++i) number *= 10;
        // Sign, digits, tenths and ".0" made in one buffer: one string a value.
        char text[40];
        char* const digits = text + (negative ? 1 : 0);
        text[0] = '-';
        char* end = std::to_chars(digits, std::end(text) - 4, number).ptr;
        if (tenths != 0) {
            *end++ = '.';
            *end++ = char('0' + tenths);
        }
        if (end - digits == figures - 1) {
            *end++ = '.';
            *end++ = '0';
        }
        return QString::fromLatin1(text, end - text);
    }
    QString result =
        FormatGeneral(power < 0 ? whole / std::pow(10.0, -power) : whole * std::pow(10.0, power));
    if (result.size() == figures - 1) result += u".0";
    if (negative) result.prepend(u'-');
    return result;
}

QString roundConcentration(QStringView text, int figures) {
    const auto number = ToFloat(text);
    if (!number) return text.toString();
    double value = *number;
    if (value == 0) return QStringLiteral("0.00");
    const bool negative = value < 0;
    value = std::fabs(value);
    const int power = scaleToFigures(value, figures);
    double whole = std::floor(value);
    if (value - whole >= 0.5) whole += 1;
    const double rounded =
        power < 0 ? whole / std::pow(10.0, -power) : whole * std::pow(10.0, power);
    // Rounded up past the largest double: no number to print.
    if (!std::isfinite(rounded)) throw NotAFloatingPointValue(text.toString());
    return writtenRounded(whole, power, negative, figures);
}

}  // namespace

QString RoundConcentration(const QString& text, int figures) {
    return roundConcentration(text, figures);
}

CompoundRow ReadCompoundRow(QStringView line, int compoundIndex, const BlankMatch& blank) {
    CompoundRow row;
    // Fields: number; name; concentration; CRQL; units; qualifier; area; CAS number.
    QStringView rest = line;
    takeField(rest);
    row.compoundName = takeField(rest).toString();
    QStringView concentration = takeField(rest);
    const bool undetected = concentration.startsWith(u'U');
    if (undetected) {
        concentration = concentration.mid(1);
        row.qualifier = QStringLiteral("U");
    }
    row.concentration = roundConcentration(concentration, 2);
    if (row.concentration.startsWith('U')) row.concentration.clear();
    if (!undetected) {
        takeField(rest);
        takeField(rest);
        const QStringView qualifier = takeField(rest);
        const auto& flags = blank.blankDetected;
        const bool inBlank = compoundIndex >= 0 && compoundIndex < static_cast<int>(flags.size()) &&
                             flags[compoundIndex];
        if (!flags.empty() && blank.samplePosition != 0 && inBlank) {
            row.qualifier.reserve(qualifier.size() + 1);
            row.qualifier.append(qualifier);
            row.qualifier.append(u'B');
        } else {
            row.qualifier = qualifier.toString();
        }
    }
    row.casNumber = line.mid(line.lastIndexOf(u';') + 1).trimmed().toString();
    return row;
}

}  // namespace kvr
