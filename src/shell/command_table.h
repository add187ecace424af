#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

#include "platform/ui.h"
#include "shell/option_parser.h"

namespace kvr {

// How a command-line command ends: the program's exit status.
enum class ExitStatus {
    Done = 0,        // all of its work done, and every file it wrote is whole
    Refused = 1,     // something refused or left out (a message says what); check: a value flagged
    UsageError = 2,  // the arguments are not a command; the usage text is shown
};

// One call of a command.
struct CommandCall {
    QString sub;  // the sub-name as given: "all", a form key for kAnyForm; empty without one
    const Options& options;
    Ui& ui;  // tells the messages as "Title: text" on standard error
    QTextStream& out;
    QTextStream& err;
};

using CommandHandler = ExitStatus (*)(const CommandCall& call);

// The call's --out-dir folder, made when missing; nullopt, told as "Folder
// Error", when it cannot be made.
std::optional<QDir> MadeOutDir(const CommandCall& call);

// A sub-name that stands for any key of the form table.
inline constexpr char kAnyForm[] = "FORM";

// One command: "kvrforms NAME [SUB] OPTIONS".
struct CommandRow {
    const char* name;  // "print"
    const char* sub;   // "all", "1", kAnyForm; null for a command without one
    std::vector<OptionRule> options;
    CommandHandler run;
};

// Every command, in the order --help lists them. Rows of one name and sub-name
// are told apart by their options: the first whose options the arguments
// satisfy is the one called.
const std::vector<CommandRow>& CommandTable();

// The row the arguments call, with their options; no row for a usage error.
struct CommandMatch {
    const CommandRow* row = nullptr;
    QString sub;  // as given, for a row with a sub-name
    Options options;
};
CommandMatch MatchCommand(const QStringList& arguments);

// "kvrforms print all --batch B.kvf --out-dir DIR [--jobs N]"
QString UsageLine(const CommandRow& row);

// What --help shows (and the manual page holds): a usage line for each row,
// the form keys, then what the options, the messages and the exit statuses mean.
QString HelpText();

}  // namespace kvr
