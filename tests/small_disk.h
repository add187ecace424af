#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A small file system of its own (a tmpfs), for writes that run out of room
// or meet a read-only folder. Mounting needs root: tests skip without it.
class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes) {
#ifdef Q_OS_LINUX
        mounted_ = QProcess::execute(
                       "mount", {"-t", "tmpfs", "-o", "size=" + QString::number(kilobytes) + "k",
                                 "kvr-small-disk", dir_.path()}) == 0;
#else
        Q_UNUSED(kilobytes);
#endif
    }
    ~SmallDisk() {
        if (mounted_) QProcess::execute("umount", {dir_.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const {
        return mounted_;
    }
    QString path(const QString& name) const {
        return dir_.filePath(name);
    }
    QString folder() const {
        return dir_.path();
    }
    // From now on nothing can be written here, whoever asks (root too).
    bool makeReadOnly() {
        return mounted_ && QProcess::execute("mount", {"-o", "remount,ro", dir_.path()}) == 0;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};
