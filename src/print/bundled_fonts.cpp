/*
 * Loads the font files into Qt's font database in name order and gathers the families they
 * provide.
 */
#include "print/bundled_fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace kvr {

QStringList AddBundledFonts(const QString& applicationFolder) {
    QStringList families;
    const QDir folder(QDir(applicationFolder).filePath("fonts"));
    for (const QFileInfo& file : folder.entryInfoList({"*.ttf"}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(file.filePath());
        if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
    }
    // Several files, such as regular and bold, can report the same family.
    families.removeDuplicates();
    return families;
}

}  // namespace kvr
