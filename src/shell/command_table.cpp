/*
 * Matches the words typed after the program's name to the function that runs them, and builds the
 * usage lines from the same rows, so a row added to the table is both callable and listed.
 * MatchCommand walks the rows in order and returns the first whose name, sub-name and options all
 * fit; the caller then runs that row's handler. A match points into the static table, so its row
 * stays valid after the call.
 */
#include "shell/command_table.h"

#include <cstring>

#include "shell/deliverable_commands.h"
#include "shell/form_table.h"
#include "shell/load_command.h"
#include "shell/print_commands.h"

namespace kvr {

namespace {

// The options that print a form somewhere: one of them.
const OptionRule kPdf{.name = "--pdf", .value = "OUT.pdf", .required = true, .group = "target"};
const OptionRule kPrinter{
    .name = "--printer", .value = "NAME", .required = true, .group = "target"};
const OptionRule kBatch{.name = "--batch", .value = "B.kvf", .required = true};
const OptionRule kOutDir{.name = "--out-dir", .value = "DIR", .required = true};

// Unlike the usage lines and the form list, this text is kept by hand: a change to the ExitStatus
// values or to what --jobs and --sample accept has to be repeated here.
const char* const kHelpTail =
    "--jobs N: print all prints N documents at a time (1: one after another; default:\n"
    "one for each processor core). Each document is printed as \"print FORM\" alone prints it.\n"
    "--sample S, for the forms printed per sample: a position in the sample list\n"
    "(the lab blank is 0 when there is one) or a ZRT sample number; 0 when not given.\n"
    "\n"
    "Messages go to standard error as \"Title: text\".\n"
    "\n"
    "Exit status: 0 only when the command did all of its work and every file it\n"
    "wrote is whole: each file named on standard output, and the file of --pdf,\n"
    "--csv or --save. 1 when something was refused or left out (a message says\n"
    "what), and for check when a value is flagged. 2 for a usage error.\n"
    "\n"
    "Output files are written to a temporary file in their folder, which takes\n"
    "the old file's place only once it is whole: a write that fails (a full disk,\n"
    "a folder that cannot be written) leaves the old file as it was, and its\n"
    "message names the file and the reason. A target that exists and is not a\n"
    "regular file (a folder, a pipe, a device) is refused. Symbolic links are\n"
    "followed: writing to a link writes the file it names, even one that does not\n"
    "exist yet. export and print package write a form or a package that lacks\n"
    "some samples or documents with the rest and name it on standard output; each\n"
    "part left out is named in a \"Left Out\" message, and the status is then 1.\n"
    "\n"
    "Files: the folders last used (KVRpaths.txt) and the laboratory defaults\n"
    "(DefaultInfo.txt) are kept beside the program where its folder can be written.\n"
    "An installed program keeps them in the per-user data folder: on Linux\n"
    "$XDG_DATA_HOME/KVRForms, that is ~/.local/share/KVRForms when XDG_DATA_HOME is not set.\n"
    "On Windows they are always kept per user, in %APPDATA%\\KVRForms.\n"
    "An installed program's example batch is share/kvrforms/example/example.kvf under\n"
    "the installation prefix (/usr/share/kvrforms/example/example.kvf from the package).";

// Needs a row.sub that is not null, which MatchCommand checks first, since strcmp cannot take
// null. Any sub-name but kAnyForm must equal the typed one exactly, case included.
bool subMatches(const CommandRow& row, const QString& sub) {
    if (std::strcmp(row.sub, kAnyForm) == 0) return FindForm(sub) != nullptr;
    return sub == row.sub;
}

}  // namespace

// Rows may share a name, so their order and options decide. The call print 1 --report R.prn --pdf
// O.pdf passes the FORM row, which requires --batch and lists no --report, and reaches the row for
// "1".
const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> table = {
        {"load",
         nullptr,
         {{.name = "--blank", .value = "F"},
          {.name = "--quant", .value = "F", .repeats = true},
          {.name = "--cal", .value = "F"},
          {.name = "--check", .value = "F"},
          {.name = "--save", .value = "B.kvf", .required = true}},
         RunLoad},
        {"print",
         kAnyForm,
         {kBatch, {.name = "--sample", .value = "S"}, kPdf, kPrinter},
         RunPrintForm},
        {"print", "all", {kBatch, kOutDir, {.name = "--jobs", .value = "N"}}, RunPrintAll},
        {"print",
         "1",
         {{.name = "--report", .value = "R.prn", .required = true},
          {.name = "--blank", .value = "B.prn"},
          kPdf,
          kPrinter},
         RunPrintFromReport},
        {"print",
         "package",
         {kBatch, {.name = "--pdf", .value = "OUT.pdf", .required = true}},
         RunPrintPackage},
        {"check", nullptr, {kBatch, {.name = "--csv", .value = "FILE"}}, RunCheck},
        {"export",
         kAnyForm,
         {kBatch, {.name = "--csv", .value = "OUT.csv", .required = true}},
         RunExportForm},
        {"export", "all", {kBatch, kOutDir}, RunExportAll},
    };
    return table;
}

// Options that do not parse are no error yet: the result is dropped and the next row tried. The
// size test must come before at(1), which may not be asked for an item past the end.
CommandMatch MatchCommand(const QStringList& arguments) {
    for (const CommandRow& row : CommandTable()) {
        if (arguments.value(0) != row.name) continue;
        if (row.sub && (arguments.size() < 2 || !subMatches(row, arguments.at(1)))) continue;
        // Parsing starts after the words already matched: at index 2 for print all --batch B.kvf,
        // at index 1 for load --save B.kvf.
        Options options = ParseOptions(row.options, arguments, row.sub ? 2 : 1);
        if (options.ok()) return {&row, row.sub ? arguments.at(1) : QString(), std::move(options)};
    }
    // The null row is what makes RunCommandLine keep UsageError and show the help.
    return {};
}

std::optional<QDir> MadeOutDir(const CommandCall& call) {
    const QDir folder(call.options.value("--out-dir"));
    // mkpath makes missing parent folders too, and succeeds when the folder is already there.
    if (QDir().mkpath(folder.path())) return folder;
    call.ui.showMessage("Folder Error", folder.path() + " could not be made.", MessageIcon::Error);
    return std::nullopt;
}

QString UsageLine(const CommandRow& row) {
    QString line = QString("kvrforms ") + row.name;
    // A kAnyForm row prints the word FORM itself, which HelpText then explains with the list of
    // keys.
    if (row.sub) line += QString(" ") + row.sub;
    return line + " " + OptionsUsage(row.options);
}

QString HelpText() {
    QString text =
        "usage:\n"
        "  kvrforms                    the desktop program\n";
    for (const CommandRow& row : CommandTable()) text += "  " + UsageLine(row) + "\n";
    text +=
        "  kvrforms --help | --version\n"
        "\n"
        "FORM is one of (export takes the same):\n";
    for (const FormRow& row : FormTable()) {
        // The negative width pads the key on its right to five characters, so that the titles line
        // up.
        text += QString("  %1  %2").arg(QString(row.key), -5).arg(row.title);
        if (row.scope != PrintScope::Batch) text += ", one sample";
        if (!row.built()) text += " (not available yet)";
        text += "\n";
    }
    return text + "\n" + kHelpTail;
}

}  // namespace kvr
