#pragma once

#include <QDialog>

#include "data/data_file_set.h"
#include "forms/calibration/tune_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kvr {

// The instrument performance check dialog: the BFB tune's sample, instrument,
// lab file, injection date and time, and the nine ion abundances. Every edit
// goes into the entries at once; OK closes it only once the checks pass.
class TTuneForm : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    TTuneForm(TuneEntries& entries, const DataFileSet& files, Ui& ui, QWidget* parent = nullptr);

    bool run() override;

    QTableWidget* grid() const { return grid_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void fillGrid();
    // Entries to controls.
    void refresh();
    void okButtonClick();
    void focusControl(TuneControl control, int ion);
    void exitDate(TuneControl box);

    TuneEntries& entries_;
    const DataFileSet& files_;
    Ui& ui_;

    QLineEdit* sampleEdit_ = nullptr;
    QLineEdit* instrEdit_ = nullptr;
    QLineEdit* fileEdit_ = nullptr;
    QLineEdit* maskEdit1_ = nullptr;
    QLineEdit* maskEdit2_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool updating_ = false;
    bool refusingDate_ = false;  // a date was refused; the focus goes back to it
};

}  // namespace kvr
