#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace kvr {

// A report's text, read whole and split into lines. Valid UTF-8 is decoded as
// UTF-8, anything else as Windows-1252, so that no byte is lost. "\r\n" and
// "\n" both end a line; lines are kept whole whatever their length. The text
// is kept as decoded and a line is cut from it only when it is read.
class TextReader {
  public:
    // nullopt when the path names no regular file or it cannot be read.
    static std::optional<TextReader> open(const QString& path);
    static TextReader fromBytes(const QByteArray& bytes);

    bool atEnd() const { return next_ >= lineCount(); }
    // The next line without its end; an empty line once the end is reached.
    QString readLine();
    // The same without a copy, valid while the reader lives.
    QStringView readLineView();
    qsizetype position() const { return next_; }
    void seek(qsizetype line) { next_ = line; }
    void rewind() { next_ = 0; }
    qsizetype lineCount() const { return qsizetype(starts_.size()); }

  private:
    QString text_;
    std::vector<qsizetype> starts_;  // where each line begins in text_
    qsizetype next_ = 0;
};

QString DecodeReportText(const QByteArray& bytes);

// A file that exists and is a regular file, or a link to one: no device, pipe or folder.
bool IsRegularFile(const QString& path);
// Something under the path, its links followed, that is not a regular file (a
// folder, a pipe, a device): neither read nor written over.
bool NotARegularFile(const QString& path);

}  // namespace kvr
