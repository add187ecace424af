// The command line prints a header that still holds the Form 1 header's
// start-up texts, with one warning.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "test_files.h"

namespace {

const QString kExample = KVR_EXAMPLE;

}  // namespace

TEST(CommandLine, PrintsStartUpTextsWithOneWarningLine) {
    TestFolder folder;
    // The whole example is copied, so the edited batch still has its data files beside it.
    QDir().mkpath(folder.path("copy"));
    for (const QString& name : QDir(kExample).entryList(QDir::Files))
        QFile::copy(kExample + "/" + name, folder.path("copy/" + name));
    QFile original(kExample + "/example.kvf");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QString batch = QString::fromUtf8(original.readAll());
    // ZRT102 as a report never filled in.
    const QString lab = "Lakeside Environmental Laboratory;68-W-05-012;LKSD;38215;M1;ZRT101;";
    // The laboratory fields alone could match another sample's record, so the search begins with
    // ZRT102's own two fields.
    const qsizetype at = batch.indexOf("ZRT102;LAB-0904-118;" + lab);
    ASSERT_GE(at, 0);
    // "ZRT102;LAB-0904-118;" is 7 + 13 = 20 characters long, so the replacement starts at the
    // laboratory name. Six fields replace six, which keeps the later ones in place.
    batch.replace(at + 20, lab.size(), "Lab;Contract#;XXX;case001;Mod00;No123;");
    // QFile::copy copies the permissions too, so the copy of a read-only example could not be
    // written over.
    QFile::remove(folder.path("copy/example.kvf"));
    folder.write("copy/example.kvf", batch.toUtf8());

    const auto print = [&](const QString& sample, const QString& pdf) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these variables the program has to print with no display and no platform plugin
        // chosen for it.
        env.remove("DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.remove("XDG_RUNTIME_DIR");
        process.setProcessEnvironment(env);
        process.start(KVR_BINARY, {"print", "1", "--batch", folder.path("copy/example.kvf"),
                                   "--sample", sample, "--pdf", folder.path(pdf)});
        // The exit code and the error output are complete only once the process has ended; it gets
        // up to two minutes.
        process.waitForFinished(120000);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(folder.path(pdf)));
        return QString::fromUtf8(process.readAllStandardError());
    };
    const QString err = print("2", "zrt102.pdf");
    EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
    EXPECT_TRUE(
        err.startsWith("Warning: Form I: the header of sample ZRT102 still holds the Form 1 "
                       "header's start-up texts (Lab Name \"Lab\", Contract \"Contract#\""))
        << err.toStdString();
    // Sample 1 has its header filled in, so nothing at all may appear on standard error.
    EXPECT_EQ(print("1", "zrt101.pdf"), "");
}
