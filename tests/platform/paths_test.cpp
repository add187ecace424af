/*
 * Checks how a path written in a report, perhaps with a drive, backslashes or other letter case,
 * is matched to a real file in a temporary folder. A match returns the path as spelled on disk and
 * a miss returns an empty string. ResolveFile and PathResolver must agree on both.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include "test_files.h"

using namespace kvr;

TEST(NamePart, TakesTheTextAfterTheLastSeparator) {
    EXPECT_EQ(NamePart("C:\\DATA\\STD01.TXT"), "STD01.TXT");
    EXPECT_EQ(NamePart("/home/lab/a.prn"), "a.prn");
    EXPECT_EQ(NamePart("plain.prn"), "plain.prn");
    EXPECT_EQ(NamePart("C:\\DATA\\"), "");
}

TEST(ResolveFile, TriesTheWrittenPathThenSlashesThenTheReportsFolder) {
    TestFolder folder;
    const QString local = folder.write("STD01.TXT", "x");
    const QString windowsStyle = QString(local).replace('/', '\\');
    EXPECT_EQ(ResolveFile(local), local);
    EXPECT_EQ(ResolveFile(windowsStyle), local);
    // The written folder does not exist, so the name part is looked up in the report's folder
    // without regard to case.
    EXPECT_EQ(ResolveFile("C:\\DATA\\std01.txt", folder.folder()), local);
    EXPECT_EQ(ResolveFile("C:\\DATA\\std02.txt", folder.folder()), "");
    EXPECT_EQ(ResolveFile("C:\\DATA\\std01.txt"), "");
    EXPECT_EQ(ResolveFile("", folder.folder()), "");
    // The name part is empty here, and the folder itself must not count as the file.
    EXPECT_FALSE(FileExists("C:\\DATA\\", folder.folder()));
}

TEST(ResolveFile, APathKeptLowerCasedFindsItsFileFolderByFolder) {
    TestFolder folder;
    const QString local = folder.write("Example/Sub/CCV0415.Check", "x");
    // A longer name with the same beginning, which must not be taken for the file.
    folder.write("Example/Sub/ccv0415.check.bak", "x");
    EXPECT_EQ(ResolveFile(local.toLower()), local);
    EXPECT_EQ(ResolveFile(QString(local.toLower()).replace('/', '\\')), local);
    EXPECT_EQ(ResolveFile(folder.path("example/sub/missing.check")), "");
    // A name alike but for case does not stand in for a folder.
    EXPECT_EQ(ResolveFile(folder.path("example/sub/ccv0415.check/x")), "");
}

TEST(PathResolver, ResolvesPathAfterPathAsResolveFileDoes) {
    TestFolder folder;
    const QString first = folder.write("STD01.TXT", "x");
    const QString second = folder.write("Sub/Std02.txt", "x");
    // One resolver takes the cases in order, so nothing it keeps may alter a later answer: a miss
    // in SUB comes before a hit there, and the last case repeats the first path without its folder
    // and must find nothing.
    const struct {
        QString written;
        QString referringFolder;
        QString expected;
    } cases[] = {
        {"C:\\DATA\\std01.txt", folder.folder(), first},
        {"C:\\DATA\\std03.txt", folder.folder(), ""},
        {folder.path("SUB/std03.txt"), "", ""},
        {folder.path("SUB/STD02.TXT"), "", second},
        {folder.path("sub/std02.txt"), folder.folder(), second},
        {"C:\\DATA\\std01.txt", "", ""},
    };
    PathResolver resolver;
    for (const auto& c : cases) {
        EXPECT_EQ(resolver.resolve(c.written, c.referringFolder), c.expected)
            << qPrintable(c.written);
        EXPECT_EQ(ResolveFile(c.written, c.referringFolder), c.expected) << qPrintable(c.written);
    }
}

// A NUL, as in a damaged report, names no file as written: the system is not
// asked about it (Qt would warn of a broken file name), and the file of its
// name part in the report's folder is still found.
TEST(ResolveFile, APathWithANulIsNotAskedAboutButItsNamePartIsLookedFor) {
    TestFolder folder;
    const QString local = folder.write("STD01.TXT", "x");
    // Static, so that the handler can reach it without a capture; a capturing lambda would not
    // convert to the function pointer Qt takes.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    const QChar nul(0);
    EXPECT_EQ(ResolveFile(QString("C:\\DA%1TA\\std01.txt").arg(nul), folder.folder()), local);
    // The NUL is now in the name part, so the report's folder has no match either.
    EXPECT_EQ(ResolveFile(QString("C:\\DATA\\std%101.txt").arg(nul), folder.folder()), "");
    // The text before the NUL names a real file, so a path cut short at the NUL would wrongly be
    // found.
    EXPECT_EQ(ResolveFile(folder.path("STD01.TXT") + nul), "");
    EXPECT_EQ(ResolveFile(folder.path("std01.txt") + nul), "");
    EXPECT_EQ(FolderOf(folder.path("STD01.TXT") + nul), "");
    // The handler serves the whole process, so the former one returns before the check.
    qInstallMessageHandler(before);
    EXPECT_EQ(warnings.join('\n').toStdString(), "");
}
