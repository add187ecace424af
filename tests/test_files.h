#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// A temporary folder that tests write small report files into.
class TestFolder {
  public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString folder() const { return dir_.path(); }

    QString write(const QString& name, const QByteArray& content) const {
        const QString file = path(name);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        return file;
    }

  private:
    QTemporaryDir dir_;
};

// Files that no reader may crash or hang on: empty, binary, one 5000-character
// line, a title and nothing more.
inline std::vector<QByteArray> HostileContents(const QByteArray& title) {
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = char(i * 37 % 256);
    return {"", binary, QByteArray(5000, 'n') + "\n" + QByteArray(5000, ';'), title,
            title + "\n" + QByteArray(5000, ';') + "\n"};
}
