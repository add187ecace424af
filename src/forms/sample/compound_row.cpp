/*
 * Cuts a compound line into fields by position and derives the printed concentration and qualifier
 * from them. Rounding brings the digits to keep in front of the decimal point, rounds there and
 * scales back before the number is formatted.
 */
#include "forms/sample/compound_row.h"

#include <cmath>

#include "data/text_line.h"
#include "platform/conversion.h"

namespace kvr {

namespace {

// Scales the value into [10^(figures-1), 10^figures) by powers of ten, but never
// below one decimal place; returns the power of ten taken out.
int scaleToFigures(double& value, int figures) {
    int power = 0;
    // log10 needs a value above zero; RoundConcentration has dealt with zero and removed the sign
    // before calling.
    auto magnitude = [&] { return static_cast<int>(std::trunc(std::log10(value))); };
    // For two figures, 123.4 becomes 12.34 with power 1. 3.46 becomes 34.6 with power -1, where
    // the break stops further scaling and so keeps one decimal place.
    while (magnitude() != figures - 1) {
        if (magnitude() > 1) {
            value *= 0.1;
            ++power;
        } else {
            value *= 10;
            if (--power == -1) break;
        }
    }
    return power;
}

}  // namespace

QString RoundConcentration(const QString& text, int figures) {
    const auto number = ToFloat(text);
    if (!number) return text;
    double value = *number;
    if (value == 0) return "0.00";
    const bool negative = value < 0;
    value = std::fabs(value);
    const int power = scaleToFigures(value, figures);
    double whole = std::floor(value);
    // Halves round up on the magnitude, so -12.5 gives -13.
    if (value - whole >= 0.5) whole += 1;
    const double rounded =
        power < 0 ? whole / std::pow(10.0, -power) : whole * std::pow(10.0, power);
    // Rounded up past the largest double: no number to print.
    if (!std::isfinite(rounded)) throw NotAFloatingPointValue(text);
    QString result = FormatGeneral(rounded);
    // 3.04 rounds to 3; if that is formatted as "3", one character short of two figures, it
    // becomes "3.0".
    if (result.size() == figures - 1) result += ".0";
    return negative ? "-" + result : result;
}

CompoundRow ReadCompoundRow(const QString& line, int compoundIndex, const BlankMatch& blank) {
    CompoundRow row;
    QString rest = DropFields(line, 1);
    row.compoundName = FirstField(rest);
    rest = DropFields(rest, 1);
    row.concentration = FirstField(rest);
    if (row.concentration.startsWith('U')) {
        row.concentration.remove(0, 1);
        row.qualifier = "U";
    }
    row.concentration = RoundConcentration(row.concentration, 2);
    // Text that is no number passes through rounding unchanged, so a second leading "U" can still
    // stand here; the concentration is then left blank.
    if (row.concentration.startsWith('U')) row.concentration.clear();
    rest = DropFields(rest, 3);
    // A "U" taken from the concentration stands alone: the line's own qualifier is not read and no
    // "B" is added. Otherwise "J" for a compound found in the blank becomes "JB".
    if (row.qualifier != "U") {
        row.qualifier = FirstField(rest);
        const auto& flags = blank.blankDetected;
        const bool inBlank = compoundIndex >= 0 && compoundIndex < static_cast<int>(flags.size()) &&
                             flags[compoundIndex];
        if (!flags.empty() && blank.samplePosition != 0 && inBlank) row.qualifier += "B";
    }
    row.casNumber = TextAfterLast(line, ';').trimmed();
    return row;
}

}  // namespace kvr
