#pragma once

#include <QString>
#include <array>

#include "platform/ui.h"

namespace kvr {

// The executable's folder, with its trailing "/".
QString ApplicationFolder();

// The program's installed data folder ("../share/kvrforms/" from "bin/"),
// with its trailing "/"; empty when the program runs from a folder of its own.
QString InstalledDataFolder(const QString& applicationFolder);

// The folder of the program's own settings files ("KVRpaths.txt",
// "DefaultInfo.txt"), with its trailing "/": the application folder where it
// can be written, otherwise the per-user data folder (made when chosen). An
// installed program always keeps them per user, even where root could write
// into the system's program folder; so does every program on Windows.
QString SettingsFolder(const QString& applicationFolder);

// The example batch's folder, with its trailing "/": "example/" beside the
// program, or in the installed data folder when there is none beside it.
QString ExampleFolder(const QString& applicationFolder);

// The four folders that the file-open dialogs start in, one per sort of file,
// kept from run to run in "KVRpaths.txt". A line may hold the word
// "installPath", the example folder shipped beside the program.
class RememberedFolders {
  public:
    // The kinds of getFolder, which are also the lines of the file.
    enum Kind { QuantReports = 1, CalibrationReports = 2, TextFiles = 3, BatchFiles = 4 };

    // Both folders with their trailing separator.
    RememberedFolders(QString applicationFolder, QString settingsFolder);
    explicit RememberedFolders(const QString& applicationFolder)
        : RememberedFolders(applicationFolder, SettingsFolder(applicationFolder)) {}

    // Reads the file, refreshes all four folders and returns the one of the
    // kind; empty when the file was missing (it is then made anew). After a
    // failed write the folders of this run are used instead of the file.
    QString getFolder(int kind, Ui& ui);

    // The folder of the kind without a message: as this run last read or set
    // it, otherwise as the file holds it; "installPath" gives the example folder.
    QString quietFolder(int kind);

    // Remembers the folder of the picked file for the file-open dialog's
    // filter index (the all-files filter remembers none) and writes the file.
    void saveFolder(int filterIndex, const QString& pickedPath, Ui& ui);

    // The line of the file that a filter index sets; 0 for none.
    static int LineOfFilterIndex(int filterIndex);

    // Kind 1 to 4 as last read or set ("installPath" as the word itself).
    QString folder(int kind) const;
    QString pathsFile() const { return settingsFolder_ + "KVRpaths.txt"; }
    QString exampleFolder() const { return ExampleFolder(applicationFolder_); }
    const QString& applicationFolder() const { return applicationFolder_; }

  private:
    bool readFile(Ui& ui);
    void readWithoutMessages();
    void write(Ui& ui);

    QString applicationFolder_;
    QString settingsFolder_;
    std::array<QString, 4> folders_;
    bool read_ = false;
    bool writeFailed_ = false;
};

}  // namespace kvr
