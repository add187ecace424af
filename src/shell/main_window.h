#pragma once

#include <QMainWindow>
#include <memory>

#include "platform/command_guard.h"
#include "platform/qt_ui.h"
#include "shell/app_state.h"
#include "shell/print_preview.h"
#include "shell/printer_choice.h"
#include "shell/qt_form_dialogs.h"
#include "shell/start_up_texts.h"

class QAction;
class QLabel;

namespace kvr {

struct FormRow;
class TAboutBox;
class TBatchView;
class TFilesDlg;
class TForm1Header;
class THelpWindow;

// The application's only top-level window: its menu leads to every command.
class TKVRForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TKVRForm(AppState& state, QWidget* parent = nullptr);
    // The same with another Ui for everything the commands ask (the tests' scripted one).
    TKVRForm(AppState& state, Ui& commandUi, QWidget* parent = nullptr);
    ~TKVRForm() override;

    QtUi& ui() { return qtUi_; }

    // A batch given when the program starts (a file manager's open): restored,
    // or its message shown and the program starts empty.
    bool openBatch(const QString& path);
    TBatchView* batchView() const { return view_; }
    // Shows what the state holds now: the batch view and the status bar.
    void refreshView();
    // Makes every dialog not made yet, as its first showing would.
    void makeDialogs();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Back from a dialog or a command: the view shows what changed.
    bool event(QEvent* event) override;

  private:
    void registerDialogs();
    // The dialogs outside the form commands' registry, each made at its first use.
    TFilesDlg* filesDlg();
    TForm1Header* form1Header();
    TAboutBox* aboutBox();
    // Ctrl+E in a form's dialog exports its form as the dialog's entries stand.
    void installExportKey(QWidget* dialog, const FormRow& row);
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
    // A menu command under the command guard: a text that does not convert
    // ends it with its error box, never the program.
    template <class Command>
    auto guarded(Command command) {
        return [this, command] { RunGuarded(ui_, command); };
    }

    AppState& state_;
    QtUi qtUi_;
    Ui& ui_;
    PrinterChoice printer_;
    QtFormDialogs dialogs_;
    THelpWindow* help_ = nullptr;
    TFilesDlg* filesDlg_ = nullptr;
    TForm1Header* form1Header_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    bool exiting_ = false;

    void printPreviewClick(bool on);
    void sampleActivated(int position);
    PreviewPrintTarget preview_;
    StartUpTextCheck startUpCheck_;
    TBatchView* view_ = nullptr;
    QLabel* batchLabel_ = nullptr;
};

}  // namespace kvr
