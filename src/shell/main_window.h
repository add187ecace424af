#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/qt_ui.h"
#include "shell/app_state.h"
#include "shell/printer_choice.h"

class QAction;

namespace kvr {

class TAboutBox;
class TFilesDlg;
class TForm1Header;
class THelpWindow;

// The application's only top-level window: its menu leads to every command.
class TKVRForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TKVRForm(AppState& state, QWidget* parent = nullptr);
    ~TKVRForm() override;

    QtUi& ui() { return ui_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void createDialogs();
    void buildMenu();
    void OpenClick();
    void SaveFilesClick();
    void RestoreFilesClick();
    void FormIClick(bool ticMode);
    void SelectPrinter1Click();
    void Help1Click();
    void About1Click();
    // The save question; true when the program may end.
    bool confirmExit();

    AppState& state_;
    QtUi ui_;
    PrinterChoice printer_;
    THelpWindow* help_;
    TFilesDlg* filesDlg_;
    TForm1Header* form1Header_;
    TAboutBox* aboutBox_;
    bool exiting_ = false;
};

}  // namespace kvr
