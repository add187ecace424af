#pragma once

#include <QString>
#include <QStringList>

class QPrinter;

namespace kvr {

enum class MessageIcon { None, Information, Warning, Error };
enum class MessageButtons { Ok, OkCancel, YesNoCancel };
enum class Answer { Yes, No, Cancel };

// The title of a message that has none of its own: the program's title.
inline constexpr char kProgramTitle[] = "KVRForms";

// A file-open pick. Filters use the "Text (*.ext)|*.ext|..." form of the
// original dialogs; the index counts from 1.
struct OpenFileRequest {
    QString filter;
    int filterIndex = 1;
    QString initialFolder;
    bool multipleSelection = false;
    QString fileName;          // shown in the name box at first
    QString defaultExtension;  // added to a typed name without one
};

struct OpenFileResult {
    bool accepted = false;
    QStringList files;
    int filterIndex = 1;
};

struct SaveFileRequest {
    QString filter;
    int filterIndex = 1;
    QString initialFolder;
    QString defaultExtension;
    QString fileName;  // suggested in the name box
};

struct SaveFileResult {
    bool accepted = false;
    QString file;
};

// Everything a command asks of the person.
class Ui {
  public:
    virtual ~Ui() = default;
    virtual void showMessage(const QString& title, const QString& text, MessageIcon icon) = 0;
    // A message with OK and Cancel buttons whose answer nobody uses.
    virtual void showOkCancelMessage(const QString& title, const QString& text,
                                     MessageIcon icon) = 0;
    virtual bool askYesNo(const QString& title, const QString& text, MessageIcon icon) = 0;
    // A question that may also be called off: Cancel goes back with nothing done.
    virtual Answer askYesNoCancel(const QString& title, const QString& text, MessageIcon icon) = 0;
    virtual OpenFileResult pickOpenFiles(const OpenFileRequest& request) = 0;
    virtual SaveFileResult pickSaveFile(const SaveFileRequest& request) = 0;
    // Runs the printer dialog on the printer; false when the analyst cancels.
    virtual bool runPrinterDialog(QPrinter& printer) = 0;
    virtual void showHelp(int context) = 0;
};

}  // namespace kvr
