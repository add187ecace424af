#pragma once

#include <functional>

#include "platform/ui.h"

class QMessageBox;
class QWidget;

namespace kvr {

// The desktop program's Ui: Qt message boxes, file and printer dialogs.
class QtUi : public Ui {
  public:
    explicit QtUi(QWidget* parent = nullptr) : parent_(parent) {}

    void setParent(QWidget* parent) { parent_ = parent; }
    void setHelpHandler(std::function<void(int)> handler) { help_ = std::move(handler); }

    void showMessage(const QString& title, const QString& text, MessageIcon icon) override;
    void showOkCancelMessage(const QString& title, const QString& text, MessageIcon icon) override;
    bool askYesNo(const QString& title, const QString& text, MessageIcon icon) override;
    Answer askYesNoCancel(const QString& title, const QString& text, MessageIcon icon) override;
    OpenFileResult pickOpenFiles(const OpenFileRequest& request) override;
    SaveFileResult pickSaveFile(const SaveFileRequest& request) override;
    bool runPrinterDialog(QPrinter& printer) override;
    void showHelp(int context) override;

  private:
    QWidget* parent_;
    std::function<void(int)> help_;
};

// A message box at least as wide as its title needs in a title bar: the
// window manager cuts a title wider than the box.
void KeepTitleWhole(QMessageBox& box);

// "Text (*.a)|*.a|All (*.*)|*.*" as Qt's list of name filters.
QStringList QtNameFilters(const QString& filter);

}  // namespace kvr
