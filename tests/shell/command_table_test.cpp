/*
 * Checks that the command table decides which command a list of arguments means, and that the help
 * text is made from the same table. The first test calls MatchCommand in-process and compares the
 * usage line of the row it returns. The second runs the program and compares its output with
 * HelpText, CommandTable and FormTable, so a row or form added to a table is covered without
 * changing that test.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "program_run.h"
#include "shell/form_table.h"

using namespace kvr;

// The row that arguments call, by its usage line; rows of one name and
// sub-name are told apart by their options.
TEST(CommandTable, ArgumentsCallTheirRow) {
    // A row is identified by its usage line, which also tells apart the two rows for print 1.
    struct Case {
        QStringList arguments;
        QString usage;  // empty: a usage error
    };
    const QString printForm =
        "kvrforms print FORM --batch B.kvf [--sample S] (--pdf OUT.pdf | --printer NAME)";
    const QString printReport =
        "kvrforms print 1 --report R.prn [--blank B.prn] (--pdf OUT.pdf | --printer NAME)";
    // The one-letter values name no real files: matching goes by command words, form keys and
    // options and opens nothing. The errors cover options that exclude each other, required ones
    // left out, a form key the table lacks, and a command in capitals.
    const Case cases[] = {
        {{"load", "--quant", "a", "b", "--save", "s"},
         "kvrforms load [--blank F] [--quant F ...] [--cal F] [--check F] --save B.kvf"},
        {{"print", "1", "--batch", "b", "--pdf", "p"}, printForm},
        {{"print", "1tic", "--batch", "b", "--sample", "2", "--printer", "n"}, printForm},
        {{"print", "1", "--report", "r", "--pdf", "p"}, printReport},
        {{"print", "1", "--report", "r", "--blank", "b", "--printer", "n"}, printReport},
        {{"print", "all", "--batch", "b", "--out-dir", "d", "--jobs", "2"},
         "kvrforms print all --batch B.kvf --out-dir DIR [--jobs N]"},
        {{"print", "package", "--batch", "b", "--pdf", "p"},
         "kvrforms print package --batch B.kvf --pdf OUT.pdf"},
        {{"check", "--batch", "b"}, "kvrforms check --batch B.kvf [--csv FILE]"},
        {{"export", "8", "--batch", "b", "--csv", "c"},
         "kvrforms export FORM --batch B.kvf --csv OUT.csv"},
        {{"export", "all", "--out-dir", "d", "--batch", "b"},
         "kvrforms export all --batch B.kvf --out-dir DIR"},
        // Usage errors.
        {{"print", "1", "--report", "r", "--batch", "b", "--pdf", "p"}, ""},
        {{"print", "1tic", "--report", "r", "--pdf", "p"}, ""},
        {{"print", "1", "--report", "r", "--sample", "1", "--pdf", "p"}, ""},
        {{"print", "all", "--batch", "b", "--out-dir", "d", "--pdf", "p"}, ""},
        {{"print", "package", "--batch", "b"}, ""},
        {{"print", "3", "--batch", "b", "--pdf", "p"}, ""},
        {{"print", "--batch", "b", "--pdf", "p"}, ""},
        {{"print"}, ""},
        {{"export", "package", "--batch", "b", "--csv", "c"}, ""},
        {{"export", "all", "--batch", "b", "--csv", "c"}, ""},
        {{"check", "--csv", "c"}, ""},
        {{"load", "--quant", "a"}, ""},
        {{"LOAD", "--save", "s"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CommandMatch match = MatchCommand(c.arguments);
        // No match gives a null row, turned here into an empty string so that one comparison
        // serves both kinds of case.
        EXPECT_EQ(match.row ? UsageLine(*match.row) : QString(), c.usage);
    }
}

// --help, and so the manual page, shows every row of the table and every form key.
TEST(CommandTable, HelpListsEveryRow) {
    const ProgramRun help = RunKvrForms({"--help"});
    ASSERT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_EQ(help.out, HelpText() + "\n");
    const QStringList lines = help.out.split('\n');
    // Whole lines are counted, so a row that is missing fails and so does one shown twice.
    for (const CommandRow& row : CommandTable())
        EXPECT_EQ(lines.count("  " + UsageLine(row)), 1) << UsageLine(row).toStdString();
    // Keys and titles are escaped because they are plain text and not patterns. The space required
    // after the key keeps 1 from matching the line of 1tic.
    for (const FormRow& form : FormTable())
        EXPECT_TRUE(lines
                        .filter(QRegularExpression("^  " + QRegularExpression::escape(form.key) +
                                                   " +" + QRegularExpression::escape(form.title)))
                        .size() == 1)
            << form.key;
    // A usage error shows the same text on standard error.
    const ProgramRun usage = RunKvrForms({"print", "all"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err, help.out);
    EXPECT_TRUE(usage.out.isEmpty());
}
