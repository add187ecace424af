#include "shell/option_parser.h"

#include <algorithm>
#include <cstring>

namespace kvr {

namespace {

bool sameGroup(const OptionSpec& a, const OptionSpec& b) {
    return a.group && b.group && std::strcmp(a.group, b.group) == 0;
}

Options failed(Options options, OptionError error, const QString& offending) {
    options.error = error;
    options.offending = offending;
    return options;
}

QString shown(const OptionSpec& spec) {
    QString text = spec.name;
    if (spec.value) text += QString(" ") + spec.value;
    if (spec.repeats) text += " ...";
    return text;
}

}  // namespace

Options ParseOptions(std::span<const OptionSpec> specs, const QStringList& arguments,
                     qsizetype from) {
    Options options;
    const OptionSpec* current = nullptr;
    for (qsizetype i = from; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument.startsWith("--")) {
            if (current && current->value && options.given[current->name].isEmpty())
                return failed(options, OptionError::MissingValue, current->name);
            const auto spec = std::find_if(specs.begin(), specs.end(),
                                           [&](const OptionSpec& s) { return argument == s.name; });
            if (spec == specs.end()) return failed(options, OptionError::Unknown, argument);
            if (options.has(argument)) return failed(options, OptionError::Repeated, argument);
            current = &*spec;
            options.given.insert(argument, {});
            continue;
        }
        const bool takesIt = current && current->value &&
                             (current->repeats || options.given[current->name].isEmpty());
        if (!takesIt) return failed(options, OptionError::StrayValue, argument);
        options.given[current->name] << argument;
    }
    if (current && current->value && options.given[current->name].isEmpty())
        return failed(options, OptionError::MissingValue, current->name);
    for (const OptionSpec& spec : specs) {
        const auto given = [&](const OptionSpec& other) {
            return sameGroup(spec, other) && options.has(other.name);
        };
        if (spec.group && options.has(spec.name) &&
            std::count_if(specs.begin(), specs.end(), given) > 1)
            return failed(options, OptionError::Excluded, spec.name);
        if (spec.required && !options.has(spec.name) &&
            std::none_of(specs.begin(), specs.end(), given))
            return failed(options, OptionError::RequiredMissing, spec.name);
    }
    return options;
}

QString OptionsUsage(std::span<const OptionSpec> specs) {
    QStringList parts;
    for (size_t i = 0; i < specs.size(); ++i) {
        QStringList alternatives{shown(specs[i])};
        while (i + 1 < specs.size() && sameGroup(specs[i], specs[i + 1]))
            alternatives << shown(specs[++i]);
        const QString joined = alternatives.join(" | ");
        if (!specs[i].required)
            parts << "[" + joined + "]";
        else if (alternatives.size() > 1)
            parts << "(" + joined + ")";
        else
            parts << joined;
    }
    return parts.join(' ');
}

}  // namespace kvr
