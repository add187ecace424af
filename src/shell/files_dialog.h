#pragma once

#include <QDialog>
#include <functional>

#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"

class QLineEdit;
class QListWidget;

namespace kvr {

// Load Files: builds the data file set; shown while the main window is hidden.
class TFilesDlg : public QDialog {
    Q_OBJECT
  public:
    TFilesDlg(AppState& state, Ui& ui, std::function<SaveOutcome()> saveBatch,
              QWidget* parent = nullptr);

    // Shows the set's files as they stand now.
    void refresh();
    // The focus on the first button, as when the dialog opens.
    void focusFirstButton();

  protected:
    // Escape and the window manager's close do nothing: only OK gives the
    // main window back.
    void reject() override {}

  signals:
    // OK was pressed; the main window shows itself again.
    void finishedLoading();

  private:
    void openFiles(FileKind kind);
    void deleteButtonClick();
    // The Continuing Cal box's text, checked as a picked report; false when refused.
    bool takeTypedCheckCal();
    void clearAllButtonClick();
    void okButtonClick();

    AppState& state_;
    Ui& ui_;
    std::function<SaveOutcome()> saveBatch_;
    QLineEdit* LibFileEdit;
    QLineEdit* SurrFileEdit;
    QLineEdit* CalFileEdit;
    QLineEdit* LabBlankEdit;
    QListWidget* QFilesList;
    QLineEdit* CalibEdit;
    QLineEdit* CheckCalEdit;
};

}  // namespace kvr
