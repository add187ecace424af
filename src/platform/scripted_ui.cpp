/*
 * Stands in for the dialogs without showing any. Each call leaves a trace first, an appended
 * record or the printer dialog's count, and a call that needs a choice then takes the front entry
 * of the queue for its kind. The queues are independent, so each must be filled in the order its
 * own questions will come.
 */
#include "platform/scripted_ui.h"

namespace kvr {

void ScriptedUi::echo(const QString& title, const QString& text) {
    if (!echo_) return;
    *echo_ << title << ": " << text << Qt::endl;
}

void ScriptedUi::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    messages.push_back({title, text, icon});
    echo(title, text);
}

void ScriptedUi::showOkCancelMessage(const QString& title, const QString& text, MessageIcon icon) {
    messages.push_back({title, text, icon, MessageButtons::OkCancel});
    echo(title, text);
}

// With answers {true, false}, three questions get true, false and false. Questions of both kinds
// share one list but are not echoed.
bool ScriptedUi::askYesNo(const QString& title, const QString& text, MessageIcon icon) {
    questions.push_back({title, text, icon});
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

Answer ScriptedUi::askYesNoCancel(const QString& title, const QString& text, MessageIcon icon) {
    questions.push_back({title, text, icon, MessageButtons::YesNoCancel});
    if (threeWayAnswers.empty()) return Answer::No;
    const Answer answer = threeWayAnswers.front();
    threeWayAnswers.pop_front();
    return answer;
}

OpenFileResult ScriptedUi::pickOpenFiles(const OpenFileRequest& request) {
    openRequests.push_back(request);
    if (openPicks.empty()) return {};
    OpenFileResult pick = openPicks.front();
    openPicks.pop_front();
    return pick;
}

SaveFileResult ScriptedUi::pickSaveFile(const SaveFileRequest& request) {
    saveRequests.push_back(request);
    if (savePicks.empty()) return {};
    SaveFileResult pick = savePicks.front();
    savePicks.pop_front();
    return pick;
}

bool ScriptedUi::runPrinterDialog(QPrinter& printer) {
    ++printerDialogs;
    // The callback changes the caller's printer before the verdict is returned, even when the
    // dialog is set to be refused.
    if (printerPick) printerPick(printer);
    return printerDialogAccepts;
}

void ScriptedUi::showHelp(int context) {
    helpContexts.push_back(context);
}

}  // namespace kvr
