#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>

namespace kvr {

namespace {

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

}  // namespace

QString NamePart(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return path.mid(cut + 1);
}

QString FolderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QString ResolveFile(const QString& writtenPath, const QString& referringFolder) {
    // A file name may end in a blank: the path as written comes first.
    if (isFile(writtenPath)) return writtenPath;
    const QString path = writtenPath.trimmed();
    if (path.isEmpty()) return {};
    if (isFile(path)) return path;
    QString forward = path;
    forward.replace('\\', '/');
    if (isFile(forward)) return forward;
    if (referringFolder.isEmpty()) return {};
    const QString name = NamePart(path);
    if (name.isEmpty()) return {};
    const QDir folder(referringFolder);
    const QString exact = folder.filePath(name);
    if (isFile(exact)) return exact;
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
    return {};
}

}  // namespace kvr
