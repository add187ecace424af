#pragma once

#include <QTextStream>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui.h"

namespace kvr {

// Answers from a script and records what was asked: the tests' and the
// command line's Ui. Unscripted questions are answered No and picks cancelled.
class ScriptedUi : public Ui {
  public:
    struct Message {
        QString title;
        QString text;
        MessageIcon icon;
        MessageButtons buttons = MessageButtons::Ok;
    };

    // Messages are also written to the stream, as "Title: text", when one is given.
    explicit ScriptedUi(QTextStream* echo = nullptr) : echo_(echo) {}

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    void showOkCancelMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, MessageIcon icon) override;
    Answer askYesNoCancel(const QString& title, const QString& text, MessageIcon icon) override;
    OpenFileResult pickOpenFiles(const OpenFileRequest& request) override;
    SaveFileResult pickSaveFile(const SaveFileRequest& request) override;
    bool runPrinterDialog(QPrinter& printer) override;
    void showHelp(int context) override;

    std::deque<bool> answers;
    // The answers of Yes/No/Cancel questions; unscripted ones are answered No.
    std::deque<Answer> threeWayAnswers;
    std::deque<OpenFileResult> openPicks;
    std::deque<SaveFileResult> savePicks;
    bool printerDialogAccepts = true;
    // What the person sets in the printer dialog, if anything.
    std::function<void(QPrinter&)> printerPick;

    std::vector<Message> messages;
    std::vector<Message> questions;
    std::vector<OpenFileRequest> openRequests;
    std::vector<SaveFileRequest> saveRequests;
    std::vector<int> helpContexts;
    int printerDialogs = 0;

  private:
    void echo(const QString& title, const QString& text);
    QTextStream* echo_;
};

}  // namespace kvr
