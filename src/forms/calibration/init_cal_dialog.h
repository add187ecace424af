#pragma once

#include <QDialog>
#include <array>

#include "data/paths_file.h"
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/init_cal_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kvr {

// The initial calibration dialog: the first and last standards' dates and
// each level's lab file ID. Each edit is written into the entries at once;
// its behaviour is that of the functions of init_cal_entries.h.
class TInitCalInput : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    TInitCalInput(InitCalEntries& entries, const CalibrationLevels& levels, bool& initCalConfirmed,
                  RememberedFolders& folders, Ui& ui, InitCalPeers peers = {},
                  QWidget* parent = nullptr);

    bool run() override;

    // Entries to controls.
    void refresh();

    QLineEdit* calStart() const { return calStart_; }
    QLineEdit* calEnd() const { return calEnd_; }
    QLineEdit* calFile(int level) const { return levels_.at(size_t(level)).edit; }
    QPushButton* browse(int level) const { return levels_.at(size_t(level)).browse; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and the window's close box cancel as the Cancel button does.
    void reject() override;

  private:
    struct Level {
        QLabel* number = nullptr;
        QLineEdit* edit = nullptr;
        QPushButton* browse = nullptr;
    };

    void build();
    void dateEdited();
    void exitDate(QLineEdit* box);
    void okClicked();
    void browseClicked(int level);
    void focusOn(const InitCalFocus& focus);
    QString& dateOf(QLineEdit* box);

    InitCalEntries& entries_;
    const CalibrationLevels& calibration_;
    bool& initCalConfirmed_;
    RememberedFolders& folders_;
    Ui& ui_;
    InitCalPeers peers_;

    QLineEdit* calStart_ = nullptr;
    QLineEdit* calEnd_ = nullptr;
    std::array<Level, kMaxLevels> levels_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool updating_ = false;      // the dialog itself is setting control texts
    bool refusingDate_ = false;  // a date was refused; the focus goes back to it
};

}  // namespace kvr
