/*
 * Runs the built kvrforms program as a child process and judges it from outside, by its exit
 * status, its standard error and the text pdftotext reads from the PDFs it writes. Status 0 stands
 * for success, 1 for a refusal with its reason on standard error, and 2 for a usage error. Each
 * test that writes files does so in a TestFolder of its own, and tests that need a damaged or
 * incomplete batch alter a copy of the example. A few tests also call the kvr code in-process, to
 * make the desktop's pages for comparison, to inspect a saved batch or to prepare one.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/form_table.h"
#include "test_files.h"

namespace {

// What one run leaves behind, apart from its standard output, which the few tests that want it
// collect through a pointer.
struct ProgramRun {
    int status;
    QString err;
};

// Starts the program without a shell, so an argument with spaces stays one argument, and blocks
// until it ends, for at most two minutes. Both output channels are buffered by QProcess meanwhile
// and read afterwards as UTF-8.
ProgramRun kvrforms(const QStringList& arguments, QString* out = nullptr) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With neither variable set, the program has to find a way to run without a screen by itself.
    // A platform inherited from the caller's environment would hide a failure to do so.
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // Qt warns about it on start-up; the command line must not pass that on.
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start(KVR_BINARY, arguments);
    process.waitForFinished(120000);
    if (out) *out = QString::fromUtf8(process.readAllStandardOutput());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The text of a PDF, or of its first page only.
QString pdfText(const QString& pdf, bool firstPageOnly = false) {
    // The layout option keeps the cells of a table row on one line with runs of spaces between
    // them, which is why the patterns in the tests join cells with " +". The final dash sends the
    // text to standard output.
    QStringList arguments{"-layout", pdf, "-"};
    // Page options have to stand before the file name, so they are put in front of the list and
    // not appended.
    if (firstPageOnly) arguments = QStringList{"-f", "1", "-l", "1"} + arguments;
    QProcess process;
    process.start("pdftotext", arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The example folder's path is fixed at build time. The folder is shared by the tests, so one that
// needs a changed batch or report writes it into its TestFolder.
const QString kExample = KVR_EXAMPLE;

// The example folder copied into folder/copy without the files named; the
// copied batch's path.
QString copyExample(const TestFolder& folder, const QStringList& leaveOut = {}) {
    // QFile::copy creates no folders, so the target has to exist first. It does not overwrite
    // either: a second call with the same TestFolder keeps the files already there, altered or
    // not.
    QDir().mkpath(folder.path("copy"));
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        if (!leaveOut.contains(name))
            QFile::copy(kExample + "/" + name, folder.path("copy/" + name));
    return folder.path("copy/example.kvf");
}

// An example report whose analysis date does not convert.
QString reportWithBadDate(const TestFolder& folder) {
    // Month 13 and day 45 are both out of range, while the text keeps its 16 characters, so
    // nothing else in the report moves. Returns an empty string if the example report cannot be
    // read.
    QFile good(kExample + "/zrt101.prn");
    if (!good.open(QIODevice::ReadOnly)) return {};
    return folder.write("zrt9.prn",
                        good.readAll().replace("Date: 04/15/2009 11:20", "Date: 13/45/2009 11:20"));
}

}  // namespace

// The missing display comes from kvrforms() above, which strips the variables from the child's
// environment. The report and its blank are given directly, with no batch file involved.
TEST(CommandLine, PrintsFormOneWithoutADisplay) {
    TestFolder folder;
    const QString pdf = folder.path("zrt101.pdf");
    const ProgramRun run = kvrforms({"print", "1", "--report", kExample + "/zrt101.prn", "--blank",
                                     kExample + "/blank.prn", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected : {"1A - FORM I VOA-1", "1B - FORM I VOA-2", "1C - FORM I VOA-3",
                                 "VOLATILE ORGANICS ANALYSIS DATA SHEET", "ZRT101", "LAB-0904-117",
                                 "04/15/2009 11:20", "Methylene chloride", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // Number, name, amount and qualifier must stand in one row. The separate searches above would
    // also pass if they were scattered over the pages.
    EXPECT_TRUE(text.contains(QRegularExpression("75-09-2 +Methylene chloride +2\\.3 +JB")));
}

TEST(CommandLine, PrintsFormSixOfTheExample) {
    TestFolder folder;
    const QString pdf = folder.path("form6.pdf");
    const ProgramRun run =
        kvrforms({"print", "6", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    // The titles 6A and 6C together with "Page 3 of 3" show that the PDF runs from the first page
    // through to the last.
    for (const char* expected :
         {"6A - FORM VI VOA-1", "6C - FORM VI VOA-3", "VOLATILE ORGANICS INITIAL CALIBRATION DATA",
          "Lakeside Environmental Laboratory", "VSTD0414A.D", "VSTD0414E.D", "11:36", "Page 3 of 3",
          "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // Acetone's lowest level is not used: its row has four RFs, the mean and the %RSD.
    EXPECT_TRUE(text.contains(QRegularExpression("\\n acetone( +\\d+){5} +\\d+\\.\\d\\d\\n")));
}

// Status 1 means the command was understood but its input refused; status 2 means the command line
// itself was wrong. Scripts can tell the two apart, so a new error has to be put on the right
// side.
TEST(CommandLine, RefusalsAndUsageErrorsHaveTheirOwnStatus) {
    TestFolder folder;
    // The extension is that of a report but the content is not, so the refusal has to come from
    // reading the file.
    const QString notQuant = folder.write("notes.prn", "Lab notes\n");
    const ProgramRun refused =
        kvrforms({"print", "1", "--report", notQuant, "--pdf", folder.path("x.pdf")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(
        "File Error: notes.prn does not appear to be a quantitation file.\nThe file will not be "
        "processed."))
        << refused.err.toStdString();
    // A refused print must leave no file behind that could be taken for a result.
    EXPECT_FALSE(QFile::exists(folder.path("x.pdf")));

    // Form 1 needs either a report or a batch to print from; with neither, nothing is opened and
    // the usage error comes first.
    EXPECT_EQ(kvrforms({"print", "1", "--pdf", folder.path("x.pdf")}).status, 2);
    EXPECT_EQ(kvrforms({"frobnicate"}).status, 2);
}

TEST(CommandLine, LoadThenPrintGivesTheDesktopPages) {
    TestFolder folder;
    const QString batch = folder.path("b.kvf");
    // The order of the reports matters: zrt102 comes first, so ZRT101 is the second sample of the
    // saved batch. Printing it shows that the sample is chosen by name and not simply the first
    // one taken.
    const ProgramRun load =
        kvrforms({"load", "--blank", kExample + "/blank.prn", "--quant", kExample + "/zrt102.prn",
                  kExample + "/zrt101.prn", "--save", batch});
    ASSERT_EQ(load.status, 0) << load.err.toStdString();
    const ProgramRun print = kvrforms(
        {"print", "1", "--batch", batch, "--sample", "ZRT101", "--pdf", folder.path("cli.pdf")});
    ASSERT_EQ(print.status, 0) << print.err.toStdString();

    // The desktop program: Restore Batch, Form 1, Print Form for the second sample.
    kvr::ScriptedUi ui;
    kvr::AppState state(folder.folder() + "/");
    ASSERT_TRUE(kvr::RestoreBatch(state, batch, ui));
    kvr::ShowForm1Header(state.entries.of<kvr::Form1HeaderEntries>(), state.files);
    // Samples are counted from 0 here, so 1 is the second report loaded, the same ZRT101 that
    // --sample names above.
    kvr::SelectSample(state.entries.of<kvr::Form1HeaderEntries>(), state.files, 1);
    {
        // The inner block ends the lives of target and canvas before the PDF is read below, as a
        // PDF is complete only once its writer has finished with it. The target uses the canvas,
        // so it is declared after it and destroyed before it.
        auto canvas = kvr::PainterCanvas::pdf(folder.path("desktop.pdf"));
        kvr::FixedPrintTarget target(*canvas, state.pageGrid);
        ASSERT_TRUE(kvr::PrintForm1Command(state.entries.of<kvr::Form1HeaderEntries>(), state.files,
                                           target, ui));
    }
    const QString cli = pdfText(folder.path("cli.pdf"));
    // Guards the comparison that follows: if neither PDF gave any text, two empty strings would
    // compare equal.
    EXPECT_TRUE(cli.contains("ZRT101"));
    EXPECT_EQ(cli, pdfText(folder.path("desktop.pdf")));
}

// One bad report does not cost the batch. The good one is loaded and saved, yet the status is 1,
// so a script notices that something was left out.
TEST(CommandLine, LoadLeavesOutAReportWhoseDateDoesNotReadAndSaysSo) {
    TestFolder folder;
    const QString bad = reportWithBadDate(folder);
    const QString batch = folder.path("b.kvf");
    const ProgramRun load =
        kvrforms({"load", "--quant", kExample + "/zrt101.prn", bad, "--save", batch});
    EXPECT_EQ(load.status, 1);
    EXPECT_TRUE(load.err.contains("Error: '13/45/2009 11:20' is not a valid date and time"))
        << load.err.toStdString();
    // The saved file is restored in-process to see what it really holds, since the program's
    // messages alone would not show it.
    kvr::ScriptedUi ui;
    kvr::AppState state(folder.folder() + "/");
    ASSERT_TRUE(kvr::RestoreBatch(state, batch, ui));
    EXPECT_EQ(state.files.QFilesList, QStringList{kExample + "/zrt101.prn"});
    // An assertion and not an expectation, because the next line dereferences the sample list.
    ASSERT_TRUE(state.files.filesSpecified());
    EXPECT_EQ(state.files.sampleList->size(), 1u);
}

TEST(CommandLine, PrintAllWritesOnePdfPerSampleAndReportsRefusals) {
    TestFolder folder;
    const ProgramRun run = kvrforms(
        {"print", "all", "--batch", kExample + "/example.kvf", "--out-dir", folder.path("out")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    for (const char* sample : {"VBLK01", "ZRT101", "ZRT102", "ZRT103"}) {
        const QString pdf = folder.path(QString("out/form1-%1.pdf").arg(sample));
        ASSERT_TRUE(QFile::exists(pdf)) << sample;
        EXPECT_TRUE(pdfText(pdf).contains("Lakeside Environmental Laboratory")) << sample;
    }

    // A batch that is not there, then a report gone since the batch was saved:
    // each refuses the restore, and says why.
    const QString batch = copyExample(folder);
    // The expected message stops after the colon because the system's own reason follows it, and
    // that wording is not pinned down here.
    const ProgramRun restoreRefused =
        kvrforms({"print", "all", "--batch", batch + ".missing", "--out-dir", folder.path("none")});
    EXPECT_EQ(restoreRefused.status, 1);
    EXPECT_TRUE(
        restoreRefused.err.contains("File Not Found: " + batch + ".missing could not be opened: "))
        << restoreRefused.err.toStdString();
    // The copied batch still names this report. Were the removal to fail unnoticed, the run below
    // would succeed for the wrong reason, hence the assertion.
    ASSERT_TRUE(QFile::remove(folder.path("copy/zrt102.prn")));
    const ProgramRun missing =
        kvrforms({"print", "all", "--batch", batch, "--out-dir", folder.path("out2")});
    // A single missing report aborts the whole restore, unlike load, which goes on without a
    // report it cannot use.
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("zrt102.prn does not exist.\nRestore will be aborted"))
        << missing.err.toStdString();
}

// Every key of the form table: a built form prints its first page with its
// title; one not built yet is refused.
TEST(CommandLine, EveryFormOfTheTablePrintsItsTitleOrIsRefused) {
    // The first page's title for each built form, looked up by the row's key. A form that becomes
    // built needs its title added here.
    const QMap<QString, QString> titles = {
        {"1", "1A - FORM I VOA-1"},   {"1tic", "VOA-TIC"},         {"2", "2A - FORM II VOA-1"},
        {"4", "4A - FORM IV VOA-1"},  {"5", "5A - FORM V VOA-1"},  {"6", "6A - FORM VI VOA-1"},
        {"7", "7A - FORM VII VOA-1"}, {"8", "8A - FORM VIII VOA"},
    };
    TestFolder folder;
    QString usage;
    ASSERT_EQ(kvrforms({"--help"}, &usage).status, 0);
    for (const kvr::FormRow& row : kvr::FormTable()) {
        SCOPED_TRACE(row.key);
        // The spaces around the key keep short keys from matching longer ones: "  1 " is not found
        // in the line of 1tic.
        EXPECT_TRUE(usage.contains(QString("  %1 ").arg(row.key)));
        const QString pdf = folder.path(QString(row.fileStem) + ".pdf");
        QStringList arguments{"print", row.key, "--batch", kExample + "/example.kvf", "--pdf", pdf};
        // This form can be printed only for a sample that has TICs. ZRT101 has some in the
        // example, whereas ZRT102 is refused.
        if (row.scope == kvr::PrintScope::EachSampleWithTics)
            arguments << "--sample"
                      << "ZRT101";
        const ProgramRun run = kvrforms(arguments);
        if (row.built()) {
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            EXPECT_TRUE(pdfText(pdf, true).contains(titles.value(row.key)));
        } else {
            // The whole of standard error is compared, so a form that is not built must give this
            // one message and nothing besides.
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.trimmed(),
                      QString("Not Available: %1 is not available yet.").arg(row.title));
        }
    }
}

// Help and version are answers that were asked for, so they go to standard output with status 0
// and leave standard error empty.
TEST(CommandLine, HelpVersionAndNoQtNoise) {
    QString out;
    const ProgramRun help = kvrforms({"--help"}, &out);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(out.contains("Exit status: 0 only when"));
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    const ProgramRun version = kvrforms({"--version"}, &out);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(out.trimmed(), "kvrforms 2.0");

    TestFolder folder;
    // A real print brings up far more of Qt than --help does. It too has to stay silent on
    // standard error, even with XDG_RUNTIME_DIR missing from the environment.
    const ProgramRun print = kvrforms(
        {"print", "1", "--report", kExample + "/zrt101.prn", "--pdf", folder.path("a.pdf")});
    EXPECT_EQ(print.status, 0);
    EXPECT_TRUE(print.err.isEmpty()) << print.err.toStdString();
}

// Load leaves such a report out and carries on; printing straight from it has nothing to fall back
// on, so the command is refused and no PDF appears.
TEST(CommandLine, PrintFromReportsRefusesAReportWhoseDateDoesNotRead) {
    TestFolder folder;
    const QString bad = reportWithBadDate(folder);
    const QString pdf = folder.path("x.pdf");
    const ProgramRun run =
        kvrforms({"print", "1", "--report", bad, "--blank", kExample + "/blank.prn", "--pdf", pdf});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains("'13/45/2009 11:20' is not a valid date and time"))
        << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// The name with its spaces reaches the program as one argument and comes back whole in the
// message. The refusal must not turn into printing on some other printer.
TEST(CommandLine, APrinterThatDoesNotExistIsRefused) {
    const ProgramRun run = kvrforms(
        {"print", "1", "--report", kExample + "/zrt101.prn", "--printer", "No Such Printer 42"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.trimmed(), "Printer Error: There is no printer named No Such Printer 42.");
}

// Inputs that once hung, printed wrong or were reported as done.
TEST(CommandLine, HostileInputsAreRefusedWithTheirReason) {
    TestFolder folder;
    const QString pdf = folder.path("x.pdf");
    // The message is a part of standard error to look for, held as a QString because one of them
    // is built from the test folder's path.
    struct Case {
        const char* name;
        QStringList arguments;
        QString message;
    };
    // The device cases are limited to Unix, where /dev/zero yields bytes without end: a program
    // that tried to read it whole would never return. The last case names a folder, no, that does
    // not exist, so the PDF cannot be created there.
    const Case cases[] = {
#ifdef Q_OS_UNIX
        {"a device as report",
         {"print", "1", "--report", "/dev/zero", "--pdf", pdf},
         "zero could not be opened."},
        {"a device as batch",
         {"print", "1", "--batch", "/dev/zero", "--pdf", pdf},
         "File Not Found: /dev/zero could not be opened: not a regular file"},
#endif
        {"a blank whose date does not read",
         {"print", "1", "--report", kExample + "/zrt101.prn", "--blank", reportWithBadDate(folder),
          "--pdf", pdf},
         "'13/45/2009 11:20' is not a valid date and time"},
        {"a PDF that cannot be written",
         {"print", "1", "--report", kExample + "/zrt101.prn", "--pdf", folder.path("no/x.pdf")},
         "Print Error: " + folder.path("no/x.pdf") + " could not be written: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = kvrforms(c.arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

TEST(CommandLine, PrintAllShortensFileNamesOfLongSampleNumbers) {
    TestFolder folder;
    kvr::ScriptedUi ui;
    kvr::AppState state(folder.folder() + "/");
    // Restores the real batch and changes one field, so the saved file differs from a working one
    // in the sample number alone.
    ASSERT_TRUE(kvr::RestoreBatch(state, kExample + "/example.kvf", ui));
    // With "form1-" and ".pdf" the name would take 6 + 251 + 4 = 261 characters, above the 255
    // that common file systems allow. Cut to 100 letters it takes 110.
    state.files.sampleList->at(1).field(kvr::zrtSampleNo) = QString(251, 'S');
    const QString batch = folder.path("long.kvf");
    ASSERT_TRUE(kvr::WriteBatchFile(state, batch, ui));
    QString out;
    const ProgramRun run =
        kvrforms({"print", "all", "--batch", batch, "--out-dir", folder.path("out")}, &out);
    EXPECT_TRUE(out.contains("form1-" + QString(100, 'S') + ".pdf")) << out.toStdString();
    EXPECT_FALSE(run.err.contains("Print Error")) << run.err.toStdString();
}

// Side by side or one after another, print all gives the same files and the
// same output, word for word and position for position.
TEST(CommandLine, PrintAllInParallelPrintsWhatASerialRunPrints) {
    TestFolder folder;
    QMap<QString, QString> printed[2];
    QString listed[2];
    // Entry 0 of each array belongs to the serial run and entry 1 to the run with four jobs.
    const char* jobs[] = {"1", "4"};
    for (int run = 0; run < 2; ++run) {
        const QString out = folder.path(QString("out%1").arg(run));
        const ProgramRun print = kvrforms({"print", "all", "--batch", kExample + "/example.kvf",
                                           "--out-dir", out, "--jobs", jobs[run]},
                                          &listed[run]);
        EXPECT_EQ(print.status, 0) << print.err.toStdString();
        // The listed paths contain the run's own folder, out0 or out1. Replacing it by one word
        // leaves just the differences that matter, the names and their order.
        listed[run].replace(out, "OUT");
        for (const QString& name : QDir(out).entryList({"*.pdf"})) {
            QProcess bbox;
            // The bbox option writes every word with its coordinates, so a word that moved on the
            // page shows up even where the plain text would be equal.
            bbox.start("pdftotext", {"-bbox", out + "/" + name, "-"});
            bbox.waitForFinished(60000);
            QString text = QString::fromUtf8(bbox.readAllStandardOutput());
            // The head of the extract describes the document and not its pages, so its meta tags
            // and title are taken out before the comparison.
            text.remove(QRegularExpression("<meta[^>]*>|<title>[^<]*</title>"));
            printed[run][name] = text;
        }
    }
    // Two runs that list nothing would also be equal, so the output must first be shown to hold
    // something.
    EXPECT_FALSE(listed[0].isEmpty());
    EXPECT_EQ(listed[0], listed[1]);
    // Comparing the sets of names first catches a file that only one run made. QMap keeps its keys
    // sorted, so the order in which the folder was read plays no part.
    EXPECT_EQ(printed[0].keys(), printed[1].keys());
    for (const QString& name : printed[0].keys())
        EXPECT_EQ(printed[0][name], printed[1][name]) << name.toStdString();
    // At least one job is needed; zero is a usage error and not taken as a default.
    EXPECT_EQ(kvrforms({"print", "all", "--batch", kExample + "/example.kvf", "--out-dir",
                        folder.path("x"), "--jobs", "0"})
                  .status,
              2);
}

TEST(CommandLine, PrintsFormOneTicForTheSamplesWithTics) {
    TestFolder folder;
    const ProgramRun all = kvrforms(
        {"print", "all", "--batch", kExample + "/example.kvf", "--out-dir", folder.path("out")});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_TRUE(QFile::exists(folder.path("out/form1tic-ZRT101.pdf")));
    // Under print all, a sample without TICs is passed over quietly and the status stays 0. Asking
    // for that sample's form by name, as further down, is refused.
    EXPECT_FALSE(QFile::exists(folder.path("out/form1tic-ZRT102.pdf")));
    // The PDF holds no Form I text beneath the TIC header: its title lines
    // read as they show.
    const QString text = pdfText(folder.path("out/form1tic-ZRT103.pdf"));
    for (const char* expected :
         {"1J - FORM I VOA-TIC", "VOLATILE ORGANICS ANALYSIS DATA SHEET",
          "TENTATIVELY IDENTIFIED COMPOUNDS", "ZRT103", "Total Alkanes",
          "ZRT - designated Registry Number.", "QRT07.3 (5/2005)", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    EXPECT_FALSE(text.contains("1A - FORM I VOA-1"));
    EXPECT_EQ(text.count("VOLATILE ORGANICS ANALYSIS DATA SHEET"), 1);
    EXPECT_EQ(text.count("Purge Volume:"), 1);
    EXPECT_EQ(text.count("(mL)"), 1);
    // The second compound with its registry number, name, figures and qualifier, all in one row.
    EXPECT_TRUE(text.contains(QRegularExpression("2 +287-92-3 +cyclopentane +5\\.87 +4\\.1 +JN")))
        << text.toStdString();

    // The same lack of TICs that print all accepts gives status 1 here, because this sample was
    // asked for and there is nothing to print.
    const ProgramRun none = kvrforms({"print", "1tic", "--batch", kExample + "/example.kvf",
                                      "--sample", "ZRT102", "--pdf", folder.path("none.pdf")});
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.contains(
        "TIC Compounds Not Entered: There are no TIC compounds listed\nfor this sample."))
        << none.err.toStdString();
}

TEST(CommandLine, PrintsFormFiveOfTheExampleBatch) {
    TestFolder folder;
    const QString pdf = folder.path("form5.pdf");
    const ProgramRun run =
        kvrforms({"print", "5", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected : {"5A - FORM V VOA-1", "BROMOFLUOROBENZENE (BFB)", "BFB0415",
                                 "VT0415A.D", "Page 1 of 1", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The measured 0.6 stands in its brackets beside the limit it is held against, less than 2.0.
    // The 1 after the bracket is printed as part of the entry.
    EXPECT_TRUE(
        text.contains(QRegularExpression("173 +Less than 2\\.0% of mass 174 +\\( +0\\.6 +\\)1")));
    // The second sample's row, with number, laboratory number, data file, date and time. Date and
    // time are separate cells here, so any number of spaces may part them.
    EXPECT_TRUE(text.contains(
        QRegularExpression("2 +ZRT101 +LAB-0904-117 +VS0415B\\.D +04/15/2009 +11:20")));
}

TEST(CommandLine, PrintsFormTwoOfTheExampleBatchAndRefusesWithoutItsRangesFile) {
    TestFolder folder;
    const QString pdf = folder.path("form2.pdf");
    const ProgramRun run =
        kvrforms({"print", "2", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"2A - FORM II VOA-1", "2B - FORM II VOA-1", "VOLATILE MONITORING COMPOUND RECOVERY",
          "VMC8 = 1,2-dichloropropane-d6", "VMC14 = 1,2-dichlorobenzene-d4", "(80-131)",
          "Page 1 of 1", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // 1,1-Dichloroethene-d2 at 104.5 recovers 105, above its 104.
    EXPECT_TRUE(text.contains(QRegularExpression("ZRT101 +106 +106 +105 +\\*")));

    // The copy lacks the ranges file and nothing else, so the refusal can have no other cause. The
    // recoveries are not printed without the limits they are judged by.
    const ProgramRun refused =
        kvrforms({"print", "2", "--batch", copyExample(folder, {"recovery_ranges.txt"}), "--pdf",
                  folder.path("none.pdf")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("File Not Found: recovery_ranges.txt\ncould not be opened."))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path("none.pdf")));
}

TEST(CommandLine, PrintsFormFourOfTheExampleBatch) {
    TestFolder folder;
    const QString pdf = folder.path("form4.pdf");
    const ProgramRun run =
        kvrforms({"print", "4", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"4A - FORM IV VOA-1", "VOLATILE METHOD BLANK SUMMARY", "VBLK01", "VB0415A.D", "10:42",
          "Method blank VBLK01 was analysed", "Page 1 of 1", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // Unlike Form V, this form prints date and time as one cell, with a single space between them.
    EXPECT_TRUE(
        text.contains(QRegularExpression("3 +ZRT103 +LAB-0904-121 +VS0415D.D +04/15/2009 12:36")));
    // Form IV covers the whole batch. Naming a sample for it is a usage error, so the option is
    // not silently ignored.
    EXPECT_EQ(kvrforms({"print", "4", "--batch", kExample + "/example.kvf", "--sample", "1",
                        "--pdf", pdf})
                  .status,
              2);
}

TEST(CommandLine, PrintsFormSevenFromTheExampleBatch) {
    TestFolder folder;
    const QString pdf = folder.path("form7.pdf");
    const ProgramRun run =
        kvrforms({"print", "7", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"7A - FORM VII VOA-1", "7C - FORM VII VOA-3", "VOLATILE CONTINUING CALIBRATION DATA",
          "Page 1 of 3", "Page 3 of 3", "vc0415a.d", "vstd05001", "04/15/2009", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The figures belong together: 1212 is 209 above 1003, and 209 / 1003 gives the 20.8, which
    // stays below the 25.0 at the end of the row.
    EXPECT_TRUE(text.contains(QRegularExpression("benzene +1003 +1212 +500 +20\\.8 +25\\.0")));

    // A batch elsewhere whose criteria name has other letters: found beside the batch,
    // whatever the current folder. An empty name is asked for.
    QDir().mkpath(folder.path("copy"));
    // The batch goes on naming rfcriteria.txt in small letters. On a file system that tells case
    // apart, opening that exact name would fail.
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        QFile::copy(kExample + "/" + name,
                    folder.path("copy/" + (name == "rfcriteria.txt" ? "RFCriteria.TXT" : name)));
    const QString batch = folder.path("copy/example.kvf");
    EXPECT_EQ(kvrforms({"print", "7", "--batch", batch, "--pdf", folder.path("copy.pdf")}).status,
              0);
    QFile file(batch);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the name goes; both semicolons stay, so the fields after it keep their places.
    const QByteArray content = file.readAll().replace(";rfcriteria.txt;", ";;");
    file.close();
    folder.write("copy/example.kvf", content);
    // There is nobody to answer the question on the command line, so it becomes a refusal with the
    // same words as its message.
    const ProgramRun asked =
        kvrforms({"print", "7", "--batch", batch, "--pdf", folder.path("none.pdf")});
    EXPECT_EQ(asked.status, 1);
    EXPECT_TRUE(asked.err.contains("Required Input Missing: Please enter an appropriate value."))
        << asked.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path("none.pdf")));
}

TEST(CommandLine, PrintsFormEightOfTheExampleBatch) {
    TestFolder folder;
    const QString pdf = folder.path("form8.pdf");
    const ProgramRun run =
        kvrforms({"print", "8", "--batch", kExample + "/example.kvf", "--pdf", pdf});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"8A - FORM VIII VOA", "VOLATILE INTERNAL STANDARD AREA AND RETENTION TIME SUMMARY",
          "VSTD05001", "vc0415a.d", "Page 1 of 1", "QRT07.3 (5/2005)"})
        EXPECT_TRUE(text.contains(expected)) << expected;
    // The check report's chlorobenzene-d5 and its limits, then the lab blank's row.
    EXPECT_TRUE(text.contains(QRegularExpression("12 HOUR STD +426885 +9\\.43")));
    // The limit follows from the standard's row above: twice the area, 2 x 426885 = 853770, and
    // the retention time plus half a minute, 9.43 + 0.50 = 9.93.
    EXPECT_TRUE(text.contains(QRegularExpression("UPPER LIMIT +853770 +9\\.93")));
    // The first sample row is the blank's, whose 394992 and 9.40 stay under those upper limits.
    EXPECT_TRUE(text.contains(QRegularExpression("1 +VBLK01 +394992 +9\\.40")));
}

// The unchanged OK of the command line checks a batch's dates as the dialog
// does: a half-filled one is refused, not read as another date.
TEST(CommandLine, AHalfFilledTuneDateFromTheBatchIsRefused) {
    struct Case {
        const char* tune;
        const char* message;
    };
    // Each replacement is as long as the original, padded with spaces where digits are missing.
    // The messages quote the value without that padding.
    const Case cases[] = {
        {"04/15/20  ;09:05",
         "Incorrect Time Format: BFB Injection Date: 04/15/20\nEnter the date/time format as\n "
         "MM/DD/YYYY"},
        {"04/15/2009;09:0 ",
         "Incorrect Time Format: BFB Injection Time: 09:0\nEnter the date/time format as\n HH:MI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tune);
        // Every case needs a fresh folder. copyExample does not overwrite, so in a shared one the
        // second case would start from the first one's altered batch and not find the text to
        // replace.
        TestFolder folder;
        const QString batch = copyExample(folder);
        QFile file(batch);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll().replace("04/15/2009;09:05", c.tune);
        // Closed before the same path is written again by folder.write.
        file.close();
        folder.write("copy/example.kvf", text);
        const QString pdf = folder.path("form5.pdf");
        const ProgramRun run = kvrforms({"print", "5", "--batch", batch, "--pdf", pdf});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}
