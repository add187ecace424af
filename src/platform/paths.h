#pragma once

#include <QString>

namespace kvr {

// The text after the last "\" or "/" of a path (all of it when there is none).
QString NamePart(const QString& path);

// The folder of a local path, without its trailing separator.
QString FolderOf(const QString& path);

// Turns a path written by the instrument's programs (often a Windows path such
// as C:\DATA\STD01.TXT) into a local file: the path as written, then with "\"
// turned into "/", then that path with each folder and the name compared
// without case (a path kept lower-cased), then the file of the same name part,
// compared without case, in the folder of the report that names it. Empty
// when none exists.
QString ResolveFile(const QString& writtenPath, const QString& referringFolder = QString());

inline bool FileExists(const QString& writtenPath, const QString& referringFolder = QString()) {
    return !ResolveFile(writtenPath, referringFolder).isEmpty();
}

}  // namespace kvr
