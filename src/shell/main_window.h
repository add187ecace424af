#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/qt_ui.h"
#include "shell/app_state.h"
#include "shell/printer_choice.h"
#include "shell/qt_form_dialogs.h"

class QAction;

namespace kvr {

struct FormRow;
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
    void openClick();
    void saveFilesClick();
    void restoreFilesClick();
    // A Forms menu item: Forms I and I-TIC open the Form 1 header, the others run.
    void formClick(const FormRow& row);
    void form1Click(bool ticMode);
    void selectPrinter1Click();
    void help1Click();
    void about1Click();
    // The save question; true when the program may end.
    bool confirmExit();

    AppState& state_;
    QtUi ui_;
    PrinterChoice printer_;
    QtFormDialogs dialogs_;
    THelpWindow* help_ = nullptr;
    TFilesDlg* filesDlg_;
    TForm1Header* form1Header_;
    TAboutBox* aboutBox_;
    bool exiting_ = false;
};

}  // namespace kvr
