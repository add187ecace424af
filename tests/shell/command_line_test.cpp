#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>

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
    const ProgramRun refused = kvrforms({"print", "1", "--report", notQuant, "--pdf", folder.path("x.pdf")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(
        "File Error: notes.prn does not appear to be a quantitation file.\nThe file will not be "
        "processed."))
        << refused.err.toStdString();
    EXPECT_FALSE(QFile::exists(folder.path("x.pdf")));

    EXPECT_EQ(kvrforms({"print", "1", "--pdf", folder.path("x.pdf")}).status, 2);
    EXPECT_EQ(kvrforms({"frobnicate"}).status, 2);
}
