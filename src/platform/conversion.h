#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

namespace kvr {

// A text that does not convert; the message is the one the analyst sees.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

// "'text' is not a valid floating point value".
ConversionError NotAFloatingPointValue(const QString& text);

// US settings: blanks around the number, "." as decimal point, optional sign and exponent.
double StrToFloat(const QString& text);
// The same without the throw, for a text that may well not be a number.
std::optional<double> ToFloat(const QString& text);
std::optional<double> ToFloat(QStringView text);
int StrToInt(const QString& text);

// month/day/year [h:mm[:ss] [AM|PM]]; a time alone falls on 12/30/1899.
// The result is a time on the laboratory's clock, held as UTC so that no time
// zone's changes enter a comparison or a sum: 12 hours on are 12 hours on the clock.
QDateTime StrToDateTime(const QString& text);

// "mm/dd/yyyy hh:nn", 24-hour.
QString DateTimeToText(const QDateTime& value);
// "%.2f"
QString FormatFixed2(double value);
// Shortest general form, up to 15 significant digits: 81, 0.5, 1234.5.
QString FormatGeneral(double value);
// Half up to a whole number, fraction dropped toward zero: 2.5 -> 3, 2.49 -> 2,
// -2.5 -> -2. A text that is not a number throws ConversionError.
QString RoundToWhole(const QString& text);

}  // namespace kvr
