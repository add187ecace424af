/*
 * Keeps the desktop's settings in a small text file, one "name=value" line each. Reading starts
 * from the defaults and overrides what it recognises, so unknown names and lines without "=" are
 * skipped.
 */
#include "shell/desktop_settings.h"

#include <QFile>
#include <QTextStream>

#include "platform/whole_file.h"

namespace kvr {

namespace {

QString settingsFile(const QString& folder) {
    // The name is appended directly, so the folder must already end in a separator.
    return folder + "KVRsettings.txt";
}

}  // namespace

DesktopSettings ReadDesktopSettings(const QString& settingsFolder) {
    DesktopSettings settings;
    QFile file(settingsFile(settingsFolder));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return settings;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only the first "=" splits the line: "pdfFolder=/a=b" gives the value "/a=b".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QString name = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (name == "printPreview") settings.printPreview = value == "1";
        if (name == "pdfFolder") settings.pdfFolder = value;
    }
    return settings;
}

bool WriteDesktopSettings(const QString& settingsFolder, const DesktopSettings& settings) {
    QByteArray text = QByteArray("printPreview=") + (settings.printPreview ? "1" : "0") + "\n";
    // An empty folder gets no line, and reading then leaves the default, which is empty too.
    if (!settings.pdfFolder.isEmpty()) text += "pdfFolder=" + settings.pdfFolder.toUtf8() + "\n";
    QString reason;
    return WriteWholeFile(settingsFile(settingsFolder), text, reason);
}

}  // namespace kvr
