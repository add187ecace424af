/*
 * Reads arguments in one pass against a table of rules, then checks groups and required options
 * over the whole table; the usage line comes from the same table. The first error ends the
 * parsing, and failed() returns what was read so far with the error.
 */
#include "shell/option_parser.h"

#include <algorithm>
#include <cstring>

namespace kvr {

namespace {

bool sameGroup(const OptionRule& a, const OptionRule& b) {
    // Two null groups do not match, so options without a group never exclude each other, and
    // strcmp() gets no null.
    return a.group && b.group && std::strcmp(a.group, b.group) == 0;
}

Options failed(Options options, OptionError error, const QString& offending) {
    options.error = error;
    options.offending = offending;
    return options;
}

QString shown(const OptionRule& rule) {
    QString text = rule.name;
    if (rule.value) text += QString(" ") + rule.value;
    if (rule.repeats) text += " ...";
    return text;
}

}  // namespace

Options ParseOptions(std::span<const OptionRule> rules, const QStringList& arguments,
                     qsizetype from) {
    Options options;
    const OptionRule* current = nullptr;
    for (qsizetype i = from; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith("--")) {
            // In "--batch --save" the second option shows that the first got no value. The last
            // option has no successor, so it is checked after the loop.
            if (current && current->value && options.given[current->name].isEmpty())
                return failed(options, OptionError::MissingValue, current->name);
            const auto rule = std::find_if(rules.begin(), rules.end(),
                                           [&](const OptionRule& s) { return argument == s.name; });
            if (rule == rules.end()) return failed(options, OptionError::Unknown, argument);
            if (options.has(argument)) return failed(options, OptionError::Repeated, argument);
            current = &*rule;
            options.given.insert(argument, {});
            continue;
        }
        // In "--batch A B" the B is a stray value unless the option repeats; a flag takes none.
        const bool takesIt = current && current->value &&
                             (current->repeats || options.given[current->name].isEmpty());
        if (!takesIt) return failed(options, OptionError::StrayValue, argument);
        options.given[current->name] << argument;
    }
    if (current && current->value && options.given[current->name].isEmpty())
        return failed(options, OptionError::MissingValue, current->name);
    for (const OptionRule& rule : rules) {
        const auto given = [&](const OptionRule& other) {
            return sameGroup(rule, other) && options.has(other.name);
        };
        // The count includes the rule itself, so more than 1 means that another of its group was
        // given too.
        if (rule.group && options.has(rule.name) &&
            std::count_if(rules.begin(), rules.end(), given) > 1)
            return failed(options, OptionError::Excluded, rule.name);
        if (rule.required && !options.has(rule.name) &&
            std::none_of(rules.begin(), rules.end(), given))
            return failed(options, OptionError::RequiredMissing, rule.name);
    }
    return options;
}

QString OptionsUsage(std::span<const OptionRule> rules) {
    QStringList parts;
    for (size_t i = 0; i < rules.size(); ++i) {
        QStringList alternatives{shown(rules[i])};
        // Only neighbours in the table are joined. This moves i to the group's last rule, whose
        // required flag then picks the brackets.
        while (i + 1 < rules.size() && sameGroup(rules[i], rules[i + 1]))
            alternatives << shown(rules[++i]);
        const QString joined = alternatives.join(" | ");
        if (!rules[i].required)
            parts << "[" + joined + "]";
        else if (alternatives.size() > 1)
            parts << "(" + joined + ")";
        else
            parts << joined;
    }
    return parts.join(' ');
}

}  // namespace kvr
