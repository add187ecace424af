#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <span>

namespace kvr {

// One option of a command-line command, as "--batch B.kvf".
struct OptionRule {
    const char* name;             // "--batch"
    const char* value = nullptr;  // the value's name in the usage line; null: a flag
    bool required = false;        // for a group: one of its options is required
    bool repeats = false;         // takes every value up to the next option
    const char* group = nullptr;  // options of one group exclude each other
};

enum class OptionError {
    None,
    Unknown,          // an option the command does not take
    Repeated,         // an option given twice
    MissingValue,     // an option without its value
    StrayValue,       // a value that no option takes
    RequiredMissing,  // a required option (or each of a required group) not given
    Excluded,         // two options of one group
};

// The options given, each with its values (none for a flag).
struct Options {
    bool has(const QString& name) const { return given.contains(name); }
    QString value(const QString& name) const { return given.value(name).value(0); }
    QStringList values(const QString& name) const { return given.value(name); }
    bool ok() const { return error == OptionError::None; }

    QMap<QString, QStringList> given;
    OptionError error = OptionError::None;
    QString offending;  // the argument, or the option, that the error is about
};

// The arguments from `from` on read against the rules. Anything that begins
// with "--" is an option, so no value does.
Options ParseOptions(std::span<const OptionRule> rules, const QStringList& arguments,
                     qsizetype from = 0);

// "--batch B.kvf", "[--sample S]", "[--quant F ...]", "(--pdf OUT.pdf | --printer NAME)":
// the options as a usage line shows them, in the rules' order.
QString OptionsUsage(std::span<const OptionRule> rules);

}  // namespace kvr
