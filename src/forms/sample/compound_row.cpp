#include "forms/sample/compound_row.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/conversion.h"

namespace kvr {

namespace {

// trunc(log10(value)) for a positive value. Between 10^-6 and 10^9, a value
// clearly between two powers of ten is placed by comparisons: the logarithm's
// error of an ulp or two cannot carry it across a whole number there.
int magnitudeOf(double value) {
    static constexpr double kPowers[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1,
                                         1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9};
    static constexpr int kFirst = -6;
    static constexpr double kMargin = 1e-12;
    if (value > kPowers[0] && value < kPowers[std::size(kPowers) - 1]) {
        size_t k = 0;
        while (value >= kPowers[k + 1]) ++k;
        // 10^p < value < 10^(p+1): log10 lies between p and p + 1.
        if (value > kPowers[k] * (1 + kMargin) && value < kPowers[k + 1] * (1 - kMargin)) {
            const int p = int(k) + kFirst;
            return p >= 0 ? p : p + 1;
        }
    }
    return static_cast<int>(std::trunc(std::log10(value)));
}

// Scales the value into [10^(figures-1), 10^figures) by powers of ten, but never
// below one decimal place; returns the power of ten taken out.
int scaleToFigures(double& value, int figures) {
    int power = 0;
    auto magnitude = [&] { return magnitudeOf(value); };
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
    // Fields are short: a plain loop finds the ";" sooner than a call.
    const char16_t* const text = rest.utf16();
    for (qsizetype cut = 0; cut < rest.size(); ++cut) {
        if (text[cut] != u';') continue;
        const QStringView field = rest.left(cut);
        rest = rest.mid(cut + 1);
        return field;
    }
    return rest;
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

QString RoundedConcentrations::rounded(QStringView text) {
    for (size_t i = 0; i < count_; ++i)
        if (seen_[i].text == text) return seen_[i].rounded;
    QString result = roundConcentration(text, 2);
    seen_[next_] = {text, result};
    next_ = (next_ + 1) % kKept;
    count_ = std::max(count_, next_ == 0 ? kKept : next_);
    return result;
}

CompoundRow ReadCompoundRow(QStringView line, int compoundIndex, const BlankMatch& blank,
                            RoundedConcentrations* rounded) {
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
    row.concentration =
        rounded ? rounded->rounded(concentration) : roundConcentration(concentration, 2);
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
