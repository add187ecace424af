#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace kvr {

// An output file that is whole or not there. The contents go to a temporary
// file in the target's folder, which takes the target's place at commit()
// only when every write was complete; until then, and whenever anything
// fails, the target keeps what it held. A symbolic link is followed, even
// one that names no file yet: the file it names is written. A target that
// exists and is not a regular file (a folder, a pipe, a device) is refused.
//
//   WholeFile file(path);
//   if (!file.open() || !file.write(bytes) || !file.commit())
//       ui.showMessage(title, file.failure(), MessageIcon::Error);
//
// A writer that writes to a device (QPdfWriter, QTextStream) takes device();
// one that opens a file by its name (QPrinter) takes temporaryPath(). Either
// way the writer's own verdict (QPainter::end) is passed on with fail().
//
// Given a FileSyncer, commit() hands the written file over to it and returns
// at once; the syncing to the disk and the replacing are done by the syncer's
// threads, and placed() waits for their verdict. A file is only told as
// written once placed() says so.
class FileSyncer;
class WholeFile {
  public:
    explicit WholeFile(const QString& target, FileSyncer* syncer = nullptr);
    ~WholeFile();  // an uncommitted temporary file is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Makes the temporary file; false when the target is refused or its
    // folder takes no new file.
    bool open();
    // The open temporary file. Every write through it is made whole or
    // remembered as failed (a writer need not look at what write returns),
    // and a failed one fails the commit.
    QIODevice& device();
    // Writes all of the bytes; false once a write has failed.
    bool write(const QByteArray& bytes);
    // The temporary file's path, for a writer that opens the file by name;
    // it is closed here so that the writer can.
    QString temporaryPath();
    // The writer's own failure; the commit then fails with this reason.
    void fail(const QString& reason);
    // Puts the written file in the target's place; false with the reason
    // when any write failed, the writer failed or the replacing did. With a
    // syncer: true once the file is handed over to it.
    bool commit();
    // After a commit that was true: whether the file is in the target's
    // place, synced to the disk; false with the reason when the syncer could
    // not put it there (the target then keeps what it held). Waits for the
    // syncer, and does work of its queue meanwhile.
    bool placed();

    // The path as given.
    const QString& target() const { return target_; }
    bool failed() const { return !reason_.isEmpty(); }
    // Why the file was not written.
    const QString& reason() const { return reason_; }
    // "<target> could not be written: <reason>", for the message that tells it.
    QString failure() const;

  private:
    class Device;
    bool writePending();
    bool writeThrough(const QByteArray& bytes);
    void discard();

    QString target_;
    FileSyncer* syncer_;
    std::future<QString> placing_;  // from the syncer: why the file was not placed, or empty
    QString written_;               // the file the target names, its links followed
    QFile file_;
    std::unique_ptr<Device> device_;
    bool made_ = false;  // the temporary file exists
    bool byName_ = false;
    bool committed_ = false;
    QString reason_;
};

// Puts written files in place for the threads that wrote them: each file
// handed over is synced to the disk and renamed over its target by one of
// the syncer's threads, while the writer goes on with the next file. The
// syncing, not the writing, is most of a small file's time on a busy disk.
// Each thread takes what has queued up as one batch: its files are synced,
// renamed, and then their folders synced once, so that the renames are on
// the disk too before any file of the batch is told as placed. With no
// threads, files wait until placeWaiting() or placed() is called. The
// threads are Qt's own (see StartQtThread).
class FileSyncer {
  public:
    explicit FileSyncer(int threads);
    ~FileSyncer();  // puts every file handed over in place first
    FileSyncer(const FileSyncer&) = delete;
    FileSyncer& operator=(const FileSyncer&) = delete;

    // Places the files waiting on the calling thread, as one batch.
    void placeWaiting();

  private:
    friend class WholeFile;
    struct Handed {
        QString temporary;
        QString written;
        std::promise<QString> placed;
    };
    std::future<QString> putInPlace(const QString& temporary, const QString& written);
    // Takes the files waiting; false when there are none (and, with `wait`,
    // only once the syncer stops).
    bool take(std::vector<Handed>& batch, bool wait);
    void run();
    static void place(std::vector<Handed>& batch);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Handed> queue_;
    bool stopping_ = false;
    std::vector<std::unique_ptr<QThread>> threads_;
};

// A thread that uses Qt objects, started on `work`; wait() joins it. Qt's
// own thread, not a std::thread: Qt adopts a thread it did not start, and
// on Windows a thread of Qt's then watches it and tears down what Qt kept
// for it after it has ended, while the program may be exiting already (the
// program crashed at its exit under Wine now and then). A thread of Qt's
// own tears that down itself before wait() returns.
std::unique_ptr<QThread> StartQtThread(std::function<void()> work);

// The bytes written whole to the path; false with the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

}  // namespace kvr
