/*
 * Finds the local file meant by a path that may have been written on another system, going from
 * exact spellings to comparisons without case. PathResolver::resolve() runs the steps in order and
 * the first hit ends it, so a folder is listed only after the exact spellings have failed. Those
 * listings come through entries(), which keeps them in the resolver. ResolveFile() makes a
 * resolver for a single path and so keeps nothing between calls.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kvr {

namespace {

// A NUL (a damaged report's) names no file; Qt would warn of a broken name.
bool namesNoFile(const QString& path) {
    return path.isEmpty() || path.contains(QChar(0));
}

bool isFile(const QString& path) {
    return !namesNoFile(path) && QFileInfo(path).isFile();
}

QString findWithoutCase(const QStringList& entries, const QString& name) {
    // When several entries differ only in case, the first in the listing wins.
    const auto found = std::find_if(entries.begin(), entries.end(), [&name](const QString& e) {
        return e.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == entries.end() ? QString() : *found;
}

}  // namespace

QString NamePart(const QString& path) {
    // lastIndexOf() gives -1 for a missing separator, so a bare name is kept from 0. In
    // C:\DATA\STD01.TXT the last one is at 7 and the name starts at 8; a path ending in a
    // separator has an empty name.
    const qsizetype cut = std::max(path.lastIndexOf('\\'), path.lastIndexOf('/'));
    return path.mid(cut + 1);
}

QString FolderOf(const QString& path) {
    if (path.contains(QChar(0))) return {};
    // A relative path is taken from the current folder.
    return QFileInfo(path).absolutePath();
}

QString ResolveFile(const QString& writtenPath, const QString& referringFolder) {
    return PathResolver().resolve(writtenPath, referringFolder);
}

// The reference points into the hash and may dangle after the next insert, so use it before asking
// for another folder. A folder that cannot be listed is kept as an empty list.
const QStringList& PathResolver::entries(const QString& folder, bool files) {
    QHash<QString, QStringList>& lists = files ? fileLists_ : folderLists_;
    auto found = lists.find(folder);
    if (found == lists.end()) {
        const QDir::Filters filter =
            files ? QDir::Files | QDir::Hidden : QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
        found = lists.insert(folder, QDir(folder).entryList(filter));
    }
    return *found;
}

// The file whose path equals the given one but for the case of its letters,
// folder by folder; empty when there is none.
QString PathResolver::matchWithoutCase(const QString& path) {
    if (namesNoFile(path)) return {};
    QStringList parts = path.split('/');
    QDir folder = QDir::current();
    if (QDir::isAbsolutePath(path)) {
        folder = QDir(parts.takeFirst() + '/');  // "/" or a drive, "C:/"
    }
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i == parts.size() - 1;
        // Doubled slashes and "." stay in the same folder. An empty last part, from a path ending
        // in "/", is not skipped and matches no file.
        if (!last && (part.isEmpty() || part == u".")) continue;
        const QFileInfo exact(folder.filePath(part));
        if (last && exact.isFile()) return exact.filePath();
        // An exact folder is taken for good, with no return to try a sibling that differs in case.
        // ".." must pass here, as the listings leave it out.
        if (!last && exact.isDir()) {
            folder.cd(part);
            continue;
        }
        // With only /DATA/STD01.TXT on disk, /data/std01.txt matches DATA among the folders, then
        // STD01.TXT among the files of /DATA.
        const QString found = findWithoutCase(entries(folder.absolutePath(), last), part);
        if (found.isEmpty()) return {};
        if (last) return folder.filePath(found);
        folder.cd(found);
    }
    return {};
}

QString PathResolver::resolve(const QString& writtenPath, const QString& referringFolder) {
    // A file name may end in a blank: the path as written comes first.
    if (isFile(writtenPath)) return writtenPath;
    const QString path = writtenPath.trimmed();
    if (path.isEmpty()) return {};
    if (path != writtenPath && isFile(path)) return path;
    QString forward = path;
    forward.replace('\\', '/');
    if (forward != path && isFile(forward)) return forward;
    if (const QString found = matchWithoutCase(forward); !found.isEmpty()) return found;
    if (referringFolder.isEmpty()) return {};
    // Only the name is kept: C:\DATA\STD01.TXT named by a report in /reports is looked for as
    // /reports/STD01.TXT.
    const QString name = NamePart(path);
    if (name.isEmpty()) return {};
    const QDir folder(referringFolder);
    const QString exact = folder.filePath(name);
    if (isFile(exact)) return exact;
    const QString found = findWithoutCase(entries(folder.absolutePath(), true), name);
    return found.isEmpty() ? QString() : folder.filePath(found);
}

}  // namespace kvr
