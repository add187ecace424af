#pragma once

#include <QDialog>
#include <map>

#include "forms/continuing/chk_cal_entries.h"
#include "platform/entry_dialog.h"

class QLineEdit;
class QPushButton;

namespace kvr {

// The continuing calibration dialog, shown by the Form VII command before it
// prints. Every edit is written into the entries at once; the behaviour is
// that of the functions of chk_cal_entries.h.
class TChkCalForm : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    // form4HeaderIndex: the sample whose header the last Form IV command chose.
    TChkCalForm(ChkCalEntries& entries, const DataFileSet& files, const int& form4HeaderIndex,
                ArtSummEntries& artSumm, const InitCalEntries& initCal, RememberedFolders& folders,
                Ui& ui, QWidget* parent = nullptr);

    bool run() override;

    QLineEdit* control(ChkCalField field) const { return controls_.at(field); }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    QLineEdit* addControl(ChkCalField field, const QString& name, bool dateBox);
    // Entries to controls.
    void refresh();
    void controlEdited(ChkCalField field);
    void exitDate(ChkCalField box);
    void focusRequested();
    void browseStandard();
    void browseCriteria();
    void okButtonClick();

    ChkCalEntries& entries_;
    const DataFileSet& files_;
    const int& form4HeaderIndex_;
    ArtSummEntries& artSumm_;
    const InitCalEntries& initCal_;
    RememberedFolders& folders_;
    Ui& ui_;

    std::map<ChkCalField, QLineEdit*> controls_;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool updating_ = false;
    bool refusingDate_ = false;
};

}  // namespace kvr
