#include "platform/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#endif

#include "platform/text_reader.h"

namespace kvr {

namespace {

constexpr int kMostLinks = 40;  // as many as the system follows in one path
constexpr int kNameTries = 100;

// The file a path names once its symbolic links are followed; empty for a
// ring of links.
QString followLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hop = 0; hop < kMostLinks; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymbolicLink()) return current;
        current = info.symLinkTarget();
    }
    return {};
}

QString temporaryName(const QString& written) {
    const QFileInfo info(written);
    const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
    return info.dir().filePath("." + info.fileName() + "." + suffix + ".part");
}

// Written out of the system's caches before it takes the target's place,
// so that a power cut leaves the old file or the new one.
bool syncToDisk(QFile& file) {
#ifdef Q_OS_WIN
    Q_UNUSED(file);
    return true;  // the replacing is done with write-through
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// The folder's entries (a file renamed into it) written out of the system's
// caches; a file system that syncs no folders has nothing to write.
bool syncFolder(const QString& folder, QString& reason) {
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(reason);
    return true;  // the replacing is done with write-through
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = handle >= 0 && (::fsync(handle) == 0 || errno == EINVAL);
    if (!synced) reason = qt_error_string(errno);
    if (handle >= 0) ::close(handle);
    return synced;
#endif
}

// The data of each file set on its way to the disk, so that syncing them
// one after another waits for the disk about once, not once a file.
void startWriting(const std::vector<QFile*>& files) {
#ifdef Q_OS_LINUX
    for (QFile* file : files) ::sync_file_range(file->handle(), 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(files);
#endif
}

bool replace(const QString& from, const QString& to, QString& reason) {
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    reason = qt_error_string(int(GetLastError()));
    return false;
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    reason = qt_error_string(errno);
    return false;
#endif
}

}  // namespace

// The temporary file as writers see it: writes gathered into large blocks,
// each carried on until it is complete or fails (a full disk takes what fits
// without an error, and only the next write tells why), a failure told to the
// WholeFile.
class WholeFile::Device : public QIODevice {
  public:
    explicit Device(WholeFile& owner) : owner_(owner) { open(QIODevice::WriteOnly); }
    bool writePending() {
        const bool written = owner_.writeThrough(pending_);
        pending_.resize(0);  // its room kept for the next block
        return written;
    }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        pending_.append(data, length);
        if (pending_.size() >= kBlock && !writePending()) return -1;
        return owner_.failed() ? -1 : length;
    }

  private:
    static constexpr qsizetype kBlock = 64 * 1024;
    WholeFile& owner_;
    QByteArray pending_;
};

WholeFile::WholeFile(const QString& target, FileSyncer* syncer)
    : target_(target), syncer_(syncer) {}

WholeFile::~WholeFile() {
    if (!committed_) discard();
}

bool WholeFile::open() {
    if (target_.isEmpty()) {
        fail("no file name");
        return false;
    }
    written_ = followLinks(target_);
    if (written_.isEmpty()) {
        fail("too many levels of symbolic links");
        return false;
    }
    const QFileInfo existing(written_);
    if (NotARegularFile(written_)) {
        fail("not a regular file");
        return false;
    }
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        file_.setFileName(temporaryName(written_));
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
        // Another file of the same name: try another; anything else is the answer.
        if (!file_.exists()) {
            fail(file_.errorString());
            return false;
        }
    }
    if (!file_.isOpen()) {
        fail(file_.errorString());
        return false;
    }
    made_ = true;
    // A file replaced keeps who may read it.
    if (existing.exists()) file_.setPermissions(existing.permissions());
    return true;
}

QIODevice& WholeFile::device() {
    if (!device_) device_ = std::make_unique<Device>(*this);
    return *device_;
}

bool WholeFile::write(const QByteArray& bytes) {
    return writePending() && writeThrough(bytes);
}

bool WholeFile::writePending() {
    return !device_ || device_->writePending();
}

bool WholeFile::writeThrough(const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size() && !failed();) {
        const qint64 written = file_.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            fail(file_.error() != QFileDevice::NoError ? file_.errorString()
                                                       : QStringLiteral("the file took no more"));
        else
            done += written;
    }
    return !failed();
}

QString WholeFile::temporaryPath() {
    writePending();
    file_.close();
    byName_ = true;
    return file_.fileName();
}

void WholeFile::fail(const QString& reason) {
    if (reason_.isEmpty()) reason_ = reason.isEmpty() ? QStringLiteral("unknown error") : reason;
}

bool WholeFile::commit() {
    if (!writePending()) return false;
    if (byName_) file_.open(QIODevice::ReadWrite);  // to be synced
    if (!file_.isOpen() || file_.error() != QFileDevice::NoError)
        fail(file_.errorString());
    else if (!syncer_ && !syncToDisk(file_))
        fail(qt_error_string());
    if (failed()) return false;
    file_.close();
    if (syncer_) {
        placing_ = syncer_->putInPlace(file_.fileName(), written_);
        made_ = false;  // the syncer's now, removed by it when it cannot be placed
        // What the writing held is let go: a command may keep many files waiting.
        device_.reset();
        file_.setFileName({});
        return true;
    }
    QString reason;
    if (!replace(file_.fileName(), written_, reason)) {
        fail(reason);
        return false;
    }
    committed_ = true;
    return true;
}

bool WholeFile::placed() {
    if (placing_.valid()) {
        syncer_->placeWaiting();
        const QString reason = placing_.get();
        if (reason.isEmpty())
            committed_ = true;
        else
            fail(reason);
    }
    return committed_;
}

QString WholeFile::failure() const {
    return target_ + " could not be written: " + reason_;
}

void WholeFile::discard() {
    if (!made_) return;
    file_.close();
    QFile::remove(file_.fileName());
}

FileSyncer::FileSyncer(int threads) {
    for (int k = 0; k < threads; ++k) threads_.push_back(StartQtThread([this] { run(); }));
}

FileSyncer::~FileSyncer() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (const auto& thread : threads_) thread->wait();
    placeWaiting();
}

std::future<QString> FileSyncer::putInPlace(const QString& temporary, const QString& written) {
    std::future<QString> placed;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({temporary, written, {}});
        placed = queue_.back().placed.get_future();
    }
    wake_.notify_one();
    return placed;
}

bool FileSyncer::take(std::vector<Handed>& batch, bool wait) {
    batch.clear();
    std::unique_lock lock(mutex_);
    if (wait) wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    for (Handed& handed : queue_) batch.push_back(std::move(handed));
    queue_.clear();
    return !batch.empty();
}

void FileSyncer::placeWaiting() {
    std::vector<Handed> batch;
    if (take(batch, false)) place(batch);
}

void FileSyncer::run() {
    std::vector<Handed> batch;
    while (take(batch, true)) place(batch);
}

void FileSyncer::place(std::vector<Handed>& batch) {
    std::vector<QString> reasons(batch.size());
    std::vector<std::unique_ptr<QFile>> files;
    std::vector<QFile*> open;
    for (size_t i = 0; i < batch.size(); ++i) {
        files.push_back(std::make_unique<QFile>(batch[i].temporary));
        if (files[i]->open(QIODevice::ReadWrite))
            open.push_back(files[i].get());
        else
            reasons[i] = files[i]->errorString();
    }
    startWriting(open);
    QStringList folders;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (reasons[i].isEmpty() && !syncToDisk(*files[i])) reasons[i] = qt_error_string();
        files[i]->close();
        if (reasons[i].isEmpty() && replace(batch[i].temporary, batch[i].written, reasons[i])) {
            const QString folder = QFileInfo(batch[i].written).path();
            if (!folders.contains(folder)) folders << folder;
        } else {
            QFile::remove(batch[i].temporary);
        }
    }
    for (const QString& folder : folders) {
        QString reason;
        if (syncFolder(folder, reason)) continue;
        for (size_t i = 0; i < batch.size(); ++i)
            if (reasons[i].isEmpty() && QFileInfo(batch[i].written).path() == folder)
                reasons[i] = reason;
    }
    for (size_t i = 0; i < batch.size(); ++i) batch[i].placed.set_value(reasons[i]);
}

std::unique_ptr<QThread> StartQtThread(std::function<void()> work) {
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->start();
    return thread;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& reason) {
    WholeFile file(path);
    if (file.open() && file.write(bytes) && file.commit()) return true;
    reason = file.reason();
    return false;
}

}  // namespace kvr
