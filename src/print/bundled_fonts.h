#pragma once

#include <QString>
#include <QStringList>

namespace kvr {

// Adds every TrueType file of the "fonts" folder beside the program to the
// application's fonts, so the forms print in the same face on a system that
// lacks it (Windows has no Liberation Serif). Files that are no font are
// passed over. Returns the families added; none where there is no such folder.
QStringList AddBundledFonts(const QString& applicationFolder);

}  // namespace kvr
