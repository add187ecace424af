#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace kvr {

// The text after the last "\" or "/" of a path (all of it when there is none).
QString NamePart(const QString& path);

// The folder of a local path, without its trailing separator; none for a
// path with a NUL, which names no file.
QString FolderOf(const QString& path);

// Turns a path written by the instrument's programs (often a Windows path such
// as C:\DATA\STD01.TXT) into a local file: the path as written, then with "\"
// turned into "/", then that path with each folder and the name compared
// without case (a path kept lower-cased), then the file of the same name part,
// compared without case, in the folder of the report that names it. Empty
// when none exists.
QString ResolveFile(const QString& writtenPath, const QString& referringFolder = QString());

// ResolveFile for many paths looked up at once (a report's list of files):
// each folder is listed at most once while the resolver lives, so it is
// made for one lookup and dropped, and a later one sees the folders afresh.
class PathResolver {
  public:
    QString resolve(const QString& writtenPath, const QString& referringFolder = QString());

  private:
    QString matchWithoutCase(const QString& path);
    // The folder's files, or its folders, in QDir's order.
    const QStringList& entries(const QString& folder, bool files);

    QHash<QString, QStringList> fileLists_;
    QHash<QString, QStringList> folderLists_;
};

inline bool FileExists(const QString& writtenPath, const QString& referringFolder = QString()) {
    return !ResolveFile(writtenPath, referringFolder).isEmpty();
}

}  // namespace kvr
