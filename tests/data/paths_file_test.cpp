/*
 * Checks the four folders remembered as the lines of KVRpaths.txt, and the choice of the folders
 * for the settings and the example. getFolder takes a line number from 1 to 4, while saveFolder
 * takes a filter index, which maps onto those lines in another order. The first use reads the
 * file; a save changes at most one line but writes all four again. Tests that need no separate
 * settings folder use Install, and ScriptedUi collects the messages.
 */
#include "data/paths_file.h"

#include <gtest/gtest.h>

#include <QStandardPaths>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kMissing = "Pathfile missing.  Creating new pathfile.";
const QString kEndOfFile = "End of file:\nreached before expected";

QByteArray contentOf(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QStringList texts(const ScriptedUi& ui) {
    QStringList list;
    for (const auto& message : ui.messages) list << message.text;
    return list;
}

// The program's folder and its paths file, the settings kept beside the program.
struct Install {
    TestFolder dir;
    // Members are initialised in the order they are declared, and this order is needed: app takes
    // its path from dir, and folders takes both of its paths from app.
    QString app = dir.folder() + "/";
    RememberedFolders folders{app, app};
    ScriptedUi ui;

    void writePaths(const QByteArray& content) const { dir.write("KVRpaths.txt", content); }
    QByteArray paths() const { return contentOf(folders.pathsFile()); }
};

}  // namespace

TEST(RememberedFolders, MissingFileIsMadeWithTheApplicationFolder) {
    Install install;
    // The call that finds no file returns an empty folder, although it writes the application
    // folder to all four lines. The next call returns that folder and shows nothing more.
    EXPECT_EQ(install.folders.getFolder(2, install.ui), "");
    ASSERT_EQ(install.ui.messages.size(), 1u);
    EXPECT_EQ(install.ui.messages[0].title, kProgramTitle);
    EXPECT_EQ(install.ui.messages[0].text, kMissing);
    EXPECT_EQ(install.ui.messages[0].icon, MessageIcon::None);
    const QByteArray line = install.app.toUtf8() + "\n";
    EXPECT_EQ(install.paths(), line + line + line + line);

    EXPECT_EQ(install.folders.getFolder(2, install.ui), install.app);
    EXPECT_EQ(install.ui.messages.size(), 1u);
}

TEST(RememberedFolders, InstallPathIsTheExampleFolderBesideTheProgram) {
    TestFolder program, settings;
    settings.write("KVRpaths.txt", "installPath\n/cal\n/txt\n/kvf\n");
    RememberedFolders folders(program.folder() + "/", settings.folder() + "/");
    ScriptedUi ui;
    EXPECT_EQ(folders.getFolder(1, ui), program.folder() + "/example/");
    EXPECT_EQ(folders.getFolder(2, ui), "/cal");
    folders.saveFolder(2, "/new/a.cal", ui);
    // The word installPath goes back to the file as it stood, not as the folder it resolves to, so
    // it keeps following the program's own folder.
    EXPECT_EQ(contentOf(folders.pathsFile()), "installPath\n/new\n/txt\n/kvf\n");
    EXPECT_TRUE(ui.messages.empty());
}

TEST(RememberedFolders, FilterIndexSetsItsLine) {
    struct Case {
        int filterIndex;
        QString picked;
        QByteArray expected;
    } cases[] = {
        {1, "/data/q/s1.prn", "/data/q\n/cal\n/txt\n/kvf\n"},
        {2, "/data/c/i.cal", "/quant\n/data/c\n/txt\n/kvf\n"},
        {3, "c:\\cc\\x.check", "c:\\cc\n/cal\n/txt\n/kvf\n"},
        {4, "/data/b/batch.kvf", "/quant\n/cal\n/txt\n/data/b\n"},
        {5, "/data/t/ranges.txt", "/quant\n/cal\n/data/t\n/kvf\n"},
        {6, "/data/any/batch.kvf", "/quant\n/cal\n/txt\n/kvf\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filterIndex);
        Install install;
        // The missing last line break makes the rewriting visible: the expected text has one even
        // for index 6, where no folder changes.
        install.writePaths("/quant\n/cal\n/txt\n/kvf");  // rewritten even for all files
        install.folders.getFolder(1, install.ui);
        install.folders.saveFolder(c.filterIndex, c.picked, install.ui);
        EXPECT_EQ(install.paths(), c.expected);
    }
}

TEST(RememberedFolders, EachReadThatReachesTheEndIsReported) {
    struct Case {
        QByteArray content;
        int endOfFileMessages;
        QString folders[4];
    } cases[] = {
        {"/a\n/b\n/c\n/d\n", 0, {"/a", "/b", "/c", "/d"}},
        {"/a\n/b\n/c\n/d", 1, {"/a", "/b", "/c", "/d"}},
        {" /a \r\n/b\n", 2, {"/a", "/b", "", ""}},
        {"", 4, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.constData());
        Install install;
        install.writePaths(c.content);
        EXPECT_EQ(install.folders.getFolder(1, install.ui), c.folders[0]);
        EXPECT_EQ(texts(install.ui), QStringList(c.endOfFileMessages, kEndOfFile));
        // One getFolder has read all four lines, whichever was asked for, so the others can be
        // compared without another read.
        for (int kind = 1; kind <= 4; ++kind)
            EXPECT_EQ(install.folders.folder(kind), c.folders[kind - 1]);
        if (c.endOfFileMessages) {
            EXPECT_EQ(install.ui.messages[0].title, "Message");
        }
    }
}

TEST(RememberedFolders, LongFoldersAreReadWhole) {
    Install install;
    const QString longFolder = "/" + QString(300, 'f');
    install.writePaths(longFolder.toUtf8() + "\n/cal\n/txt\n/kvf\n");
    EXPECT_EQ(install.folders.getFolder(1, install.ui), longFolder);
    EXPECT_EQ(install.folders.getFolder(2, install.ui), "/cal");
    install.folders.saveFolder(4, "/b/x.kvf", install.ui);
    EXPECT_EQ(install.paths(), longFolder.toUtf8() + "\n/cal\n/txt\n/b\n");
    EXPECT_TRUE(install.ui.messages.empty());
}

// A save with no getFolder before it has to take over the file's lines first, or it would lose
// them. An empty line becomes the application folder, as do the other lines of a missing file, and
// neither case shows a message.
TEST(RememberedFolders, SaveBeforeAnyReadKeepsTheOtherLines) {
    const QByteArray app = "@\n";  // stands for the application folder
    struct Case {
        bool fileExists;
        QByteArray content;
        QByteArray expected;
    } cases[] = {
        {true, "/quant\n/cal\n/txt\n/kvf\n", "/quant\n/cal\n/txt\n/b\n"},
        {true, "/quant\n\n/txt", "/quant\n" + app + "/txt\n/b\n"},
        {false, "", app + app + app + "/b\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.constData());
        Install install;
        if (c.fileExists) install.writePaths(c.content);
        install.folders.saveFolder(4, "/b/first.kvf", install.ui);
        QByteArray expected = c.expected;
        expected.replace("@", install.app.toUtf8());
        EXPECT_EQ(install.paths(), expected);
        EXPECT_TRUE(install.ui.messages.empty());
    }
}

TEST(RememberedFolders, UnwritableFileIsReportedOnceAndThePicksGoOn) {
    TestFolder program, settings;
    QDir(settings.folder()).mkdir("KVRpaths.txt");  // a folder where the file belongs
    // A path that leads through a regular file cannot be created, and a folder cannot be opened as
    // a file. Both hold for root too, whom permissions would not stop.
    const QString blocked = settings.write("blocked", "a regular file") + "/";
    for (const QString& settingsFolder : {settings.folder() + "/", blocked}) {
        SCOPED_TRACE(settingsFolder.toStdString());
        RememberedFolders folders(program.folder() + "/", settingsFolder);
        ScriptedUi ui;
        EXPECT_EQ(folders.getFolder(1, ui), "");
        folders.saveFolder(1, "/data/q/s1.prn", ui);
        folders.saveFolder(4, "/data/b/b.kvf", ui);
        ASSERT_EQ(ui.messages.size(), 2u);
        EXPECT_EQ(ui.messages[0].text, kMissing);
        EXPECT_EQ(ui.messages[1].title, "File Not Saved");
        EXPECT_EQ(ui.messages[1].icon, MessageIcon::Warning);
        EXPECT_TRUE(
            ui.messages[1].text.startsWith(folders.pathsFile() + " could not be written:\n"));
        EXPECT_GT(ui.messages[1].text.split('\n')[1].size(), 0);  // the reason

        // The folders of this run are still remembered.
        EXPECT_EQ(folders.getFolder(1, ui), "/data/q");
        EXPECT_EQ(folders.getFolder(2, ui), program.folder() + "/");
        EXPECT_EQ(ui.messages.size(), 2u);
    }
}

TEST(SettingsFolder, IsTheApplicationFolderWhereItCanBeWritten) {
    // Test mode moves the per-user folders elsewhere, so the real settings of whoever runs the
    // tests stay untouched.
    QStandardPaths::setTestModeEnabled(true);
    TestFolder program;
    const QString app = program.folder() + "/";
    EXPECT_EQ(SettingsFolder(app), app);

    // This "folder" is a regular file with a slash behind it, so nothing can be written inside it.
    const QString installed = program.write("kvrforms", "a program") + "/";
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/";
    EXPECT_EQ(SettingsFolder(installed), perUser);
    // Naming the folder is not enough: it has to exist by the time SettingsFolder returns.
    EXPECT_TRUE(QFileInfo(perUser).isDir());
    QStandardPaths::setTestModeEnabled(false);
}

// An installed program (bin/ beside share/kvrforms/) finds its example in the
// data folder and keeps its settings per user, even where its own folder can
// be written (as root can write /usr/bin).
TEST(SettingsFolder, InstalledProgramKeepsItsSettingsPerUserAndFindsItsExample) {
    QStandardPaths::setTestModeEnabled(true);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/";
    // What lies under share/kvrforms decides where the settings go, but an example beside the
    // program comes first as the example. Another folder under share does not count as an
    // installation, and with no example at all the answer is still bin/example/, though it does
    // not exist.
    struct Case {
        const char* layout;
        QStringList folders;  // made under the prefix
        QString settings;     // "@" for the program's folder
        QString example;      // under the prefix
    } cases[] = {
        {"build folder", {"bin", "bin/example"}, "@", "bin/example/"},
        {"installed", {"bin", "share/kvrforms/example"}, perUser, "share/kvrforms/example/"},
        {"installed, example also beside",
         {"bin/example", "share/kvrforms/example"},
         perUser,
         "bin/example/"},
        {"no example anywhere", {"bin", "share/other"}, "@", "bin/example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        TestFolder prefix;
        for (const QString& folder : c.folders) QDir(prefix.folder()).mkpath(folder);
        const QString app = prefix.path("bin") + "/";
        EXPECT_EQ(SettingsFolder(app), c.settings == "@" ? app : c.settings);
        EXPECT_EQ(ExampleFolder(app), prefix.path(c.example));

        // The settings lie apart from bin and share, so installPath has to be resolved from the
        // program's folder and not from the one that holds the paths file.
        prefix.write("settings/KVRpaths.txt", "installPath\n/c\n/t\n/b\n");
        RememberedFolders folders(app, prefix.path("settings") + "/");
        ScriptedUi ui;
        EXPECT_EQ(folders.getFolder(1, ui), prefix.path(c.example));
    }
    QStandardPaths::setTestModeEnabled(false);
}
