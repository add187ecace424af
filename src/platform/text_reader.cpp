#include "platform/text_reader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace kvr {

namespace {

// Windows-1252 code points for 0x80..0x9F; the five unassigned bytes keep their C1 value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeWindows1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

#ifndef Q_OS_WIN
constexpr qsizetype kMoreRoom = 16 * 1024;

// Everything up to the end, which may come after the size the file had; a
// failing read ends it with what was read.
QByteArray readToEnd(int handle, qint64 size) {
    // A byte more than the size, so that the read that finds the end needs no more room.
    QByteArray bytes(qsizetype(size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(done + kMoreRoom);
        const ssize_t got = ::read(handle, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}
#endif

}  // namespace

QString DecodeReportText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One malformed sequence sends the whole input to the other decoding; the two are never mixed
    // in one text.
    if (!utf8.hasError()) return text;
    return decodeWindows1252(bytes);
}

bool IsRegularFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool NotARegularFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

std::optional<TextReader> TextReader::open(const QString& path) {
    // A device or a pipe may never end: only regular files are read.
#ifdef Q_OS_WIN
    if (!IsRegularFile(path)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return fromBytes(file.readAll());
#else
    // What is opened is asked what it is, without a look at the path first; a
    // pipe without a writer does not hold the opening.
    if (path.isEmpty()) return std::nullopt;
    const int handle =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (handle < 0) return std::nullopt;
    struct stat info;
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(handle);
        return std::nullopt;
    }
    const QByteArray bytes = readToEnd(handle, info.st_size);
    ::close(handle);
    return fromBytes(bytes);
#endif
}

TextReader TextReader::fromBytes(const QByteArray& bytes) {
    TextReader reader;
    reader.text_ = DecodeReportText(bytes);
    const QString& text = reader.text_;
    // A final line end does not start another line; an empty text has none.
    // Decoding keeps every line end, so the bytes tell how many lines start.
    reader.starts_.reserve(size_t(bytes.count('\n')) + 1);
    if (!text.isEmpty()) reader.starts_.push_back(0);
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        if (at + 1 < text.size()) reader.starts_.push_back(at + 1);
    return reader;
}

QString TextReader::readLine() {
    return readLineView().toString();
}

QStringView TextReader::readLineView() {
    if (atEnd()) return {};
    const qsizetype start = starts_[size_t(next_)];
    ++next_;
    // next_ has already moved on, so atEnd() now tells whether this line is the last.
    qsizetype end = atEnd() ? text_.size() : starts_[size_t(next_)] - 1;
    if (end == text_.size() && text_.endsWith(u'\n')) --end;
    if (end > start && text_.at(end - 1) == u'\r') --end;
    return QStringView(text_).mid(start, end - start);
}

}  // namespace kvr
