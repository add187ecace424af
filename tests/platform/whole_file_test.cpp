/*
 * Writes files through WholeFile and WriteWholeFile on real folders and small disks, and checks
 * that a target holds either its old content or the whole new one. A writer goes through open(),
 * write() and commit(); until then the bytes lie in a temporary file beside the target.
 * WriteWholeFile does the same in one call and gives the reason of a failure through its last
 * argument. With a FileSyncer, commit() hands the file over and placed() gives the final verdict.
 * The tests on a SmallDisk are skipped where it can't be mounted.
 */
#include "platform/whole_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <thread>

#include "small_disk.h"
#include "test_files.h"

using kvr::WholeFile;
using kvr::WriteWholeFile;

namespace {

// An unreadable file gives a marker text, so that it can't pass for an empty one in a comparison.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Nothing but the named files: no temporary file is left behind.
QStringList filesIn(const QString& folder) {
    // Hidden entries are listed too, as a temporary file's name may begin with a dot. Sorting by
    // name lets the tests compare whole lists.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

}  // namespace

TEST(WholeFile, ReplacesTheTargetOnlyAtCommit) {
    TestFolder folder;
    const QString target = folder.write("out.csv", "old");
    WholeFile file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new, "));
    EXPECT_EQ(contentsOf(target), "old");
    ASSERT_TRUE(file.write("whole"));
    ASSERT_TRUE(file.commit()) << file.reason().toStdString();
    EXPECT_EQ(contentsOf(target), "new, whole");
    EXPECT_EQ(filesIn(folder.folder()), QStringList{"out.csv"});
}

TEST(WholeFile, AFailedWriterLeavesTheOldFileAndNoTrace) {
    TestFolder folder;
    const QString target = folder.write("form2.pdf", "old");
    {
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        file.write("half a docu");
        file.fail("the document was not completed");
        // After fail() the writer takes no more bytes and can't be committed; failure() joins the
        // target's path and the reason given to fail().
        EXPECT_FALSE(file.write("ment"));
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.failure(), target + " could not be written: the document was not completed");
    }
    {
        WholeFile abandoned(target);  // never committed: a command that stopped
        ASSERT_TRUE(abandoned.open());
        abandoned.write("new");
    }
    // Looked at after both blocks have ended, so that the writers' destructors have run and their
    // temporary files must be gone.
    EXPECT_EQ(contentsOf(target), "old");
    EXPECT_EQ(filesIn(folder.folder()), QStringList{"form2.pdf"});
}

TEST(WholeFile, AWriterByNameWritesTheTemporaryFile) {
    TestFolder folder;
    const QString target = folder.path("package.pdf");
    WholeFile file(target);
    ASSERT_TRUE(file.open());
    const QString temporary = file.temporaryPath();
    // The same folder means the same file system, which a rename over the target needs.
    EXPECT_EQ(QFileInfo(temporary).absolutePath(), QFileInfo(target).absolutePath());
    QFile byName(temporary);
    ASSERT_TRUE(byName.open(QIODevice::WriteOnly | QIODevice::Truncate));
    byName.write("%PDF");
    // Closing flushes what QFile still buffers; a commit before it could put a file without these
    // bytes in place.
    byName.close();
    EXPECT_FALSE(QFile::exists(target));
    ASSERT_TRUE(file.commit()) << file.reason().toStdString();
    EXPECT_EQ(contentsOf(target), "%PDF");
    EXPECT_FALSE(QFile::exists(temporary));
}

TEST(WholeFile, AReplacedFileKeepsItsPermissions) {
    TestFolder folder;
    const QString target = folder.write("b.kvf", "old");
    const auto shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(target, shared));
    QString reason;
    ASSERT_TRUE(WriteWholeFile(target, "new", reason));
    // Qt keeps owner, user, group and others in one hex digit each. The mode set above is 0x6044;
    // read back it may be 0x6644, and the mask clears the second digit to give 0x6044 again.
    const QFileDevice::Permissions notUser = {0x7077};  // the user's bits repeat the owner's
    EXPECT_EQ(QFile::permissions(target) & notUser, shared & notUser);
}

#ifdef Q_OS_UNIX
TEST(WholeFile, RefusesWhatIsNotARegularFile) {
    TestFolder folder;
    const QString fifo = folder.path("pipe.csv");
    ASSERT_EQ(QProcess::execute("mkfifo", {fifo}), 0);
    QDir().mkpath(folder.path("folder.csv"));
    QStringList targets = {fifo, folder.path("folder.csv")};
    // A device node of our own (the null device), where the system lets us make one.
    if (QProcess::execute("mknod", {folder.path("device.csv"), "c", "1", "3"}) == 0)
        targets << folder.path("device.csv");
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        QString reason;
        EXPECT_FALSE(WriteWholeFile(target, "x", reason));
        EXPECT_EQ(reason, "not a regular file");
        // A refused target must not have been replaced by a regular file either.
        EXPECT_FALSE(QFileInfo(target).isFile());
    }
}

TEST(WholeFile, FollowsSymbolicLinksEvenToNoFileYet) {
    TestFolder folder;
    const QString real = folder.write("real.csv", "old");
    ASSERT_TRUE(QFile::link(real, folder.path("link.csv")));
    // This link names a file that doesn't exist yet; writing through it has to create later.csv
    // and leave the link a link.
    ASSERT_TRUE(QFile::link(folder.path("later.csv"), folder.path("dangling.csv")));
    QString reason;
    ASSERT_TRUE(WriteWholeFile(folder.path("link.csv"), "through the link", reason));
    ASSERT_TRUE(WriteWholeFile(folder.path("dangling.csv"), "made", reason));
    EXPECT_EQ(contentsOf(real), "through the link");
    EXPECT_EQ(contentsOf(folder.path("later.csv")), "made");
    EXPECT_TRUE(QFileInfo(folder.path("link.csv")).isSymbolicLink());
    EXPECT_TRUE(QFileInfo(folder.path("dangling.csv")).isSymbolicLink());

    // Two links that name each other lead to no file. Following them has to end in a failure, not
    // in a loop or in a file put in place of ring1.
    ASSERT_TRUE(QFile::link(folder.path("ring2"), folder.path("ring1")));
    ASSERT_TRUE(QFile::link(folder.path("ring1"), folder.path("ring2")));
    EXPECT_FALSE(WriteWholeFile(folder.path("ring1"), "x", reason));
    EXPECT_TRUE(QFileInfo(folder.path("ring1")).isSymbolicLink());
}
#endif

// The disk takes part of a large write without an error, and small writes
// until its last block is full: neither may end in a file cut short.
TEST(WholeFile, AFullDiskLeavesTheOldFile) {
    SmallDisk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
    const QString target = disk.path("form1.csv");
    QString reason;
    ASSERT_TRUE(WriteWholeFile(target, "old", reason));
    // 64 KiB in one write, more than the disk has room for.
    EXPECT_FALSE(WriteWholeFile(target, QByteArray(64 * 1024, 'x'), reason));
    EXPECT_EQ(reason.toStdString(), "No space left on device");

    {
        WholeFile file(target);
        ASSERT_TRUE(file.open());
        // The same 64 KiB as 8192 writes of 8 bytes, made straight on the device and so past
        // WholeFile::write(). No caller sees an error here, so commit() has to find it.
        for (int i = 0; i < 8 * 1024; ++i) file.device().write("12345678");  // results unread
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.reason().toStdString(), "No space left on device");
    }

    EXPECT_EQ(contentsOf(target), "old");
    EXPECT_EQ(filesIn(disk.folder()), QStringList{"form1.csv"});
}

TEST(WholeFile, AReadOnlyFolderIsTold) {
    SmallDisk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
    const QString target = disk.path("b.kvf");
    QString reason;
    ASSERT_TRUE(WriteWholeFile(target, "old", reason));
    // The test may run as root, whom folder permissions don't stop; a read-only mount stops root
    // too.
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_FALSE(WriteWholeFile(target, "new", reason));
    EXPECT_EQ(reason, "Read-only file system");
    EXPECT_EQ(contentsOf(target), "old");
}

TEST(WholeFile, TwoWritersAtOnceLeaveOneWholeFile) {
    TestFolder folder;
    const QString target = folder.path("form1.pdf");
    // The two contents differ in letter and length, so a mixture shows: b written over a in place,
    // for instance, would leave 256 KiB of a's letters at the end.
    const QByteArray a(512 * 1024, 'a');
    const QByteArray b(256 * 1024, 'b');
    for (int round = 0; round < 20; ++round) {
        bool wroteA = false;
        bool wroteB = false;
        QString reasonA;
        QString reasonB;
        std::thread other([&] { wroteB = WriteWholeFile(target, b, reasonB); });
        wroteA = WriteWholeFile(target, a, reasonA);
        // The other thread writes wroteB and reasonB, so they are read after the join. An
        // assertion that returned before it would destroy a running std::thread, which ends the
        // program.
        other.join();
        ASSERT_TRUE(wroteA) << reasonA.toStdString();
        ASSERT_TRUE(wroteB) << reasonB.toStdString();
        const QByteArray written = contentsOf(target);
        ASSERT_TRUE(written == a || written == b) << "round " << round << ": " << written.size();
    }
    EXPECT_EQ(filesIn(folder.folder()), QStringList{"form1.pdf"});
}

// Handed to a syncer, a file takes the target's place only once the syncer
// has synced it: with threads of its own or, without, when it is asked to.
TEST(WholeFile, ASyncerPutsEveryFileHandedOverInPlace) {
    for (const int threads : {0, 1, 3}) {
        SCOPED_TRACE(threads);
        TestFolder folder;
        QStringList targets;
        for (int k = 0; k < 12; ++k) targets << folder.write(QString("form%1.pdf").arg(k), "old");
        // Declared before the writers that get its address, so it is destroyed after them.
        kvr::FileSyncer syncer(threads);
        std::vector<std::unique_ptr<WholeFile>> files;
        for (const QString& target : targets) {
            files.push_back(std::make_unique<WholeFile>(target, &syncer));
            ASSERT_TRUE(files.back()->open());
            ASSERT_TRUE(files.back()->write("new " + target.toUtf8()));
            // True here means handed over, not yet in place; a later failure shows in placed().
            ASSERT_TRUE(files.back()->commit()) << files.back()->reason().toStdString();
        }
        if (threads == 0) {
            // Without threads the old content is certain to be here still; with threads the syncer
            // may already have replaced it, so the check is made for 0 alone.
            EXPECT_EQ(contentsOf(targets[0]), "old");  // nothing synced yet
            syncer.placeWaiting();
            EXPECT_EQ(contentsOf(targets[0]), "new " + targets[0].toUtf8());
        }
        for (size_t k = 0; k < files.size(); ++k) {
            ASSERT_TRUE(files[k]->placed()) << files[k]->reason().toStdString();
            EXPECT_EQ(contentsOf(targets[int(k)]), "new " + targets[int(k)].toUtf8());
        }
        QStringList names = targets;
        for (QString& name : names) name = QFileInfo(name).fileName();
        // Sorted as filesIn() sorts, by characters and not by number: form10.pdf comes before
        // form2.pdf.
        names.sort();
        EXPECT_EQ(filesIn(folder.folder()), names);
    }
}

// What fails after the file was handed over (here the folder turned
// read-only before the syncer came to it) is still a failure, told as one.
TEST(WholeFile, AFailureAfterTheHandingOverIsTold) {
    SmallDisk disk(16);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (needs root)";
    const QString target = disk.path("form1.pdf");
    QString reason;
    ASSERT_TRUE(WriteWholeFile(target, "old", reason));
    // With no threads the file waits until placed() asks for it, so the disk is surely read-only
    // by then. A thread could have put it in place before.
    kvr::FileSyncer syncer(0);
    WholeFile file(target, &syncer);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new"));
    ASSERT_TRUE(file.commit()) << file.reason().toStdString();
    ASSERT_TRUE(disk.makeReadOnly());
    EXPECT_FALSE(file.placed());
    EXPECT_FALSE(file.placed());  // asked again: the same verdict
    EXPECT_EQ(file.failure(), target + " could not be written: Read-only file system");
    EXPECT_EQ(contentsOf(target), "old");
}
