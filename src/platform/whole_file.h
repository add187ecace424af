#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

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
class WholeFile {
  public:
    explicit WholeFile(const QString& target);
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
    // when any write failed, the writer failed or the replacing did.
    bool commit();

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
    QString written_;  // the file the target names, its links followed
    QFile file_;
    std::unique_ptr<Device> device_;
    bool made_ = false;  // the temporary file exists
    bool byName_ = false;
    bool committed_ = false;
    QString reason_;
};

// The bytes written whole to the path; false with the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason);

}  // namespace kvr
