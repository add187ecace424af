#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

#include "forms/sample/form1_header_entries.h"
#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "test_files.h"

namespace {

struct ProgramRun {
    int status;
    QString err;
};

ProgramRun kvrforms(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.start(KVR_BINARY, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", pdf, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const QString kExample = KVR_EXAMPLE;

}  // namespace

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
    EXPECT_TRUE(text.contains(QRegularExpression("75-09-2 +Methylene chloride +2\\.3 +JB")));
}

TEST(CommandLine, RefusalsAndUsageErrorsHaveTheirOwnStatus) {
    TestFolder folder;
    const QString notQuant = folder.write("notes.prn", "Lab notes\n");
    const ProgramRun refused =
        kvrforms({"print", "1", "--report", notQuant, "--pdf", folder.path("x.pdf")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(
        "File Error: notes.prn does not appear to be a quantitation file.\nThe file will not be "
        "processed."))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path("x.pdf")));

    EXPECT_EQ(kvrforms({"print", "1", "--pdf", folder.path("x.pdf")}).status, 2);
    EXPECT_EQ(kvrforms({"frobnicate"}).status, 2);
}

TEST(CommandLine, LoadThenPrintGivesTheDesktopPages) {
    TestFolder folder;
    const QString batch = folder.path("b.kvf");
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
    kvr::ShowForm1Header(state.form1Header, state.files);
    kvr::SelectSample(state.form1Header, state.files, 1);
    {
        auto canvas = kvr::PainterCanvas::pdf(folder.path("desktop.pdf"));
        kvr::FixedPrintTarget target(*canvas, state.pageGrid);
        ASSERT_TRUE(kvr::PrintForm1Command(state.form1Header, state.files, target, ui));
    }
    const QString cli = pdfText(folder.path("cli.pdf"));
    EXPECT_TRUE(cli.contains("ZRT101"));
    EXPECT_EQ(cli, pdfText(folder.path("desktop.pdf")));
}

TEST(CommandLine, LoadLeavesOutAReportWhoseDateDoesNotReadAndSaysSo) {
    TestFolder folder;
    QFile good(kExample + "/zrt101.prn");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QString bad = folder.write(
        "zrt9.prn", good.readAll().replace("Date: 04/15/2009 11:20", "Date: 13/45/2009 11:20"));
    const QString batch = folder.path("b.kvf");
    const ProgramRun load =
        kvrforms({"load", "--quant", kExample + "/zrt101.prn", bad, "--save", batch});
    EXPECT_EQ(load.status, 1);
    EXPECT_TRUE(load.err.contains("Error: '13/45/2009 11:20' is not a valid date and time"))
        << load.err.toStdString();
    kvr::ScriptedUi ui;
    kvr::AppState state(folder.folder() + "/");
    ASSERT_TRUE(kvr::RestoreBatch(state, batch, ui));
    EXPECT_EQ(state.files.QFilesList, QStringList{kExample + "/zrt101.prn"});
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
    for (const char* name : {"blank.prn", "zrt101.prn", "zrt102.prn", "zrt103.prn", "example.kvf"})
        QFile::copy(kExample + "/" + name, folder.path(QString("copy/") + name)) ||
            (QDir().mkpath(folder.path("copy")) &&
             QFile::copy(kExample + "/" + name, folder.path(QString("copy/") + name)));
    const QString batch = folder.path("copy/example.kvf");
    const ProgramRun restoreRefused =
        kvrforms({"print", "all", "--batch", batch + ".missing", "--out-dir", folder.path("none")});
    EXPECT_EQ(restoreRefused.status, 1);
    EXPECT_TRUE(
        restoreRefused.err.contains("File Not Found: " + batch + ".missing could not be opened: "))
        << restoreRefused.err.toStdString();
    ASSERT_TRUE(QFile::remove(folder.path("copy/zrt102.prn")));
    const ProgramRun missing =
        kvrforms({"print", "all", "--batch", batch, "--out-dir", folder.path("out2")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("zrt102.prn does not exist.\nRestore will be aborted"))
        << missing.err.toStdString();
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
    EXPECT_TRUE(text.contains(QRegularExpression("benzene +1003 +1212 +500 +20\\.8 +25\\.0")));

    // A batch elsewhere whose criteria name has other letters: found beside the batch,
    // whatever the current folder. An empty name is asked for.
    QDir().mkpath(folder.path("copy"));
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        QFile::copy(kExample + "/" + name,
                    folder.path("copy/" + (name == "rfcriteria.txt" ? "RFCriteria.TXT" : name)));
    const QString batch = folder.path("copy/example.kvf");
    EXPECT_EQ(kvrforms({"print", "7", "--batch", batch, "--pdf", folder.path("copy.pdf")}).status,
              0);
    QFile file(batch);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll().replace(";rfcriteria.txt;", ";;");
    file.close();
    folder.write("copy/example.kvf", content);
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
    EXPECT_TRUE(text.contains(QRegularExpression("UPPER LIMIT +853770 +9\\.93")));
    EXPECT_TRUE(text.contains(QRegularExpression("1 +VBLK01 +394992 +9\\.40")));
}
