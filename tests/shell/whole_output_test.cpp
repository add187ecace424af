// Every file the command line writes is whole or not there, and the exit
// status is 0 only when every file named on standard output is whole.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "program_run.h"
#include "small_disk.h"
#include "test_files.h"

namespace {

const QString kExample = KVR_EXAMPLE;
const QString kBatch = kExample + "/example.kvf";
const QByteArray kInfinite = "1.7976931348623157e308";

QStringList lines(const QString& out) {
    return out.split('\n', Qt::SkipEmptyParts);
}

// Every file under a folder, hidden ones too, but the disk filler.
QStringList filesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName() != "filler") files << file;
    }
    files.sort();
    return files;
}

bool pdfIsWhole(const QString& pdf) {
    return RunProgram("qpdf", {"--check", pdf}).status == 0;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the disk, leaving about `leftKb` free.
void fill(const SmallDisk& disk, int sizeKb, int leftKb) {
    QFile filler(disk.path("filler"));
    filler.open(QIODevice::WriteOnly);
    filler.write(QByteArray((sizeKb - leftKb) * 1024, 'f'));
}

// The example with one text of a report replaced; the copied batch's path.
QString exampleWith(const TestFolder& folder, const QString& report, const QByteArray& from,
                    const QByteArray& to) {
    const QString batch = CopyExample(folder);
    return EditCopy(folder, report, from, to) ? batch : QString();
}

}  // namespace

// With the disk nearly full, each command tells every file it could not write
// (the file and the reason), leaves no cut or temporary file behind, names on
// standard output only files that are whole, and exits 1.
TEST(WholeOutput, AFullDiskLeavesNoCutFileAndExitsOne) {
    struct Case {
        const char* name;
        QStringList arguments;  // %1: the disk's folder
        int leftKb;             // free room on the disk
    } const cases[] = {
        {"print 2", {"print", "2", "--batch", kBatch, "--pdf", "%1/form2.pdf"}, 8},
        {"export 1", {"export", "1", "--batch", kBatch, "--csv", "%1/form1.csv"}, 4},
        {"print all", {"print", "all", "--batch", kBatch, "--out-dir", "%1/all"}, 64},
        {"check --csv", {"check", "--batch", kBatch, "--csv", "%1/qc.csv"}, 0},
        {"export all", {"export", "all", "--batch", kBatch, "--out-dir", "%1/csv"}, 12},
        {"print package", {"print", "package", "--batch", kBatch, "--pdf", "%1/package.pdf"}, 64},
        {"load --save",
         {"load", "--blank", kExample + "/blank.prn", "--quant", kExample + "/zrt101.prn", "--save",
          "%1/b.kvf"},
         0},
    };
    constexpr int kDiskKb = 128;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same command where there is room: what a whole CSV holds.
        TestFolder roomy;
        QStringList roomyArguments = c.arguments;
        roomyArguments.replaceInStrings("%1", roomy.folder());
        RunKvrForms(roomyArguments);

        SmallDisk disk(kDiskKb);
        if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
        fill(disk, kDiskKb, c.leftKb);
        QStringList arguments = c.arguments;
        arguments.replaceInStrings("%1", disk.folder());
        const ProgramRun run = RunKvrForms(arguments);

        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        // The message names the file and the reason.
        EXPECT_TRUE(run.err.contains(disk.folder() + "/") &&
                    run.err.contains("No space left on device"))
            << run.err.toStdString();
        const QStringList named = lines(run.out).filter(disk.folder());
        EXPECT_EQ(filesUnder(disk.folder()), named);
        for (const QString& file : named) {
            if (file.endsWith(".pdf")) {
                EXPECT_TRUE(pdfIsWhole(file)) << file.toStdString();
            } else {
                const QString same = QString(file).replace(disk.folder(), roomy.folder());
                EXPECT_EQ(contentsOf(file), contentsOf(same)) << file.toStdString();
            }
        }
    }
}

#ifdef Q_OS_UNIX
// A pipe or a folder is never replaced by a file: each writer refuses it.
TEST(WholeOutput, APipeOrAFolderIsRefusedByEveryWriter) {
    TestFolder folder;
    const QString fifo = folder.path("pipe");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    const QString directory = folder.path("folder");
    QDir().mkpath(directory);
    const QStringList commands[] = {
        {"print", "2", "--batch", kBatch, "--pdf"},
        {"print", "1", "--report", kExample + "/zrt101.prn", "--pdf"},
        {"export", "2", "--batch", kBatch, "--csv"},
        {"check", "--batch", kBatch, "--csv"},
        {"print", "package", "--batch", kBatch, "--pdf"},
        {"load", "--quant", kExample + "/zrt101.prn", "--save"},
    };
    for (const QStringList& command : commands) {
        for (const QString& target : {fifo, directory}) {
            SCOPED_TRACE((command.join(' ') + " " + target).toStdString());
            const ProgramRun run = RunKvrForms(command + QStringList{target});
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(run.err.contains(target + ": not a regular file") ||
                        run.err.contains(target + " could not be written: not a regular file"))
                << run.err.toStdString();
            EXPECT_FALSE(QFileInfo(target).isFile());
            EXPECT_FALSE(run.out.contains(target));
        }
    }
}
#endif

// Two runs of print all into one folder at once: every PDF there is whole.
TEST(WholeOutput, TwoPrintAllRunsIntoOneFolderLeaveWholePdfs) {
    TestFolder folder;
    const QString out = folder.path("out");
    for (int round = 0; round < 3; ++round) {
        const QStringList arguments = {"print", "all", "--batch", kBatch, "--out-dir", out};
        QProcess first;
        QProcess second;
        first.start(KVR_BINARY, arguments);
        second.start(KVR_BINARY, arguments);
        ASSERT_TRUE(first.waitForFinished(120000));
        ASSERT_TRUE(second.waitForFinished(120000));
        EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        const QStringList pdfs = filesUnder(out);
        EXPECT_EQ(pdfs.size(), lines(QString::fromUtf8(first.readAllStandardOutput())).size());
        for (const QString& pdf : pdfs) EXPECT_TRUE(pdfIsWhole(pdf)) << pdf.toStdString();
    }
}

// Every command-line command meets a text that does not convert: it ends
// with the conversion's message and status 1, never with an abort, and
// writes nothing from what did not convert.
TEST(WholeOutput, EveryCommandRefusesAValueThatDoesNotConvert) {
    TestFolder folder;
    const QString batch =
        exampleWith(folder, "zrt101.prn", "9;Acetone;5.64;", "9;Acetone;" + kInfinite + ";");
    ASSERT_FALSE(batch.isEmpty());
    const QString report = folder.path("copy/zrt101.prn");
    TestFolder dates;
    const QString badDate = exampleWith(dates, "zrt102.prn", "04/15/2009", "13/45/2009");
    ASSERT_FALSE(badDate.isEmpty());
    const QString out = folder.path("out");
    const QString infinite = "Error: '" + kInfinite + "' is not a valid floating point value";
    struct Case {
        QStringList arguments;
        QString message;
        QString notWritten;  // a file that must not be there afterwards
    } const cases[] = {
        {{"load", "--quant", dates.path("copy/zrt102.prn"), "--save", out + "/l.kvf"},
         "is not a valid date and time",
         {}},
        {{"print", "1", "--report", report, "--pdf", out + "/r.pdf"}, infinite, out + "/r.pdf"},
        {{"print", "1", "--batch", batch, "--sample", "ZRT101", "--pdf", out + "/1.pdf"},
         infinite,
         out + "/1.pdf"},
        {{"print", "all", "--batch", batch, "--out-dir", out + "/all"},
         infinite,
         out + "/all/form1-ZRT101.pdf"},
        {{"print", "package", "--batch", batch, "--pdf", out + "/p.pdf"}, infinite, {}},
        {{"check", "--batch", batch, "--csv", out + "/qc.csv"}, infinite, {}},
        {{"export", "1", "--batch", batch, "--csv", out + "/1.csv"}, infinite, {}},
        {{"export", "all", "--batch", batch, "--out-dir", out + "/csv"}, infinite, {}},
    };
    QDir().mkpath(out);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = RunKvrForms(c.arguments);
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("terminate")) << run.err.toStdString();
        if (!c.notWritten.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.notWritten));
        }
    }
}

// A dialog line that does not convert leaves its dialog as it was: nothing is
// printed or exported from it, while the dialogs restored before it print.
TEST(WholeOutput, ARestoreErrorRefusesTheCommandsOfItsDialog) {
    TestFolder folder;
    const QString batch = CopyExample(folder);
    ASSERT_TRUE(EditCopy(folder, "example.kvf", "9.43;6.54;12.12;1;", "9.43;6.54;12.12;x;"));
    const QString notRestored =
        "Entries Not Restored: The Form VIII entries of the batch did not restore";
    struct Case {
        QStringList arguments;
        int status;
        QString message;
        QString file;
        bool written;
    } const cases[] = {
        {{"print", "8", "--batch", batch, "--pdf", folder.path("8.pdf")},
         1,
         notRestored,
         folder.path("8.pdf"),
         false},
        {{"export", "8", "--batch", batch, "--csv", folder.path("8.csv")},
         1,
         notRestored,
         folder.path("8.csv"),
         false},
        {{"print", "package", "--batch", batch, "--pdf", folder.path("p.pdf")},
         1,
         "Left Out: Form VIII is left out of the package.",
         folder.path("p.pdf"),
         true},
        {{"print", "2", "--batch", batch, "--pdf", folder.path("2.pdf")},
         0,
         {},
         folder.path("2.pdf"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProgramRun run = RunKvrForms(c.arguments);
        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Error: 'x' is not a valid integer value"))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_EQ(QFile::exists(c.file), c.written);
    }
}

// A form that cannot be tabulated for one sample is written for the others,
// named on standard output, and the sample left out is named; status 1.
TEST(WholeOutput, APartialExportNamesItsFileAndTheSampleLeftOut) {
    TestFolder folder;
    const QString batch = exampleWith(folder, "zrt102.prn", "3;Vinyl chloride;0.06;",
                                      "3;Vinyl chloride;" + kInfinite + ";");
    ASSERT_FALSE(batch.isEmpty());
    const QString one = folder.path("one.csv");
    const QString all = folder.path("all/form1.csv");
    const QStringList commands[] = {
        {"export", "1", "--batch", batch, "--csv", one},
        {"export", "all", "--batch", batch, "--out-dir", folder.path("all")},
    };
    for (const QStringList& command : commands) {
        SCOPED_TRACE(command.join(' ').toStdString());
        const ProgramRun run = RunKvrForms(command);
        const QString csv = command.contains(one) ? one : all;
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(lines(run.out).contains(csv)) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains("Left Out: Form I, ZRT102 is left out of " + csv + "."))
            << run.err.toStdString();
        const QByteArray written = contentsOf(csv);
        EXPECT_TRUE(written.contains("ZRT101") && written.contains("ZRT103"));
        EXPECT_FALSE(written.contains("ZRT102"));
    }
}
