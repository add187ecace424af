#pragma once

#include <QString>

namespace kvr {

// The desktop program's own choices, kept from run to run in "KVRsettings.txt"
// in the settings folder, beside the remembered folders: one "name=value" line each.
struct DesktopSettings {
    bool printPreview = false;
    // The folder of the last PDF file printed to.
    QString pdfFolder;
};

// A missing or unreadable file gives the defaults.
DesktopSettings ReadDesktopSettings(const QString& settingsFolder);
// False when the file cannot be written; the choice then lasts for this run.
bool WriteDesktopSettings(const QString& settingsFolder, const DesktopSettings& settings);

}  // namespace kvr
