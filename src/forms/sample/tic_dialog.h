#pragma once

#include <QDialog>

#include "forms/sample/tic_entries.h"
#include "platform/entry_dialog.h"

class QLineEdit;
class QTableWidget;

namespace kvr {

// The TIC dialog: the tentatively identified compounds of the Form 1
// header's current sample, one a grid row. Each edit is written into its
// entries at once; its behaviour is that of the functions of tic_entries.h.
class TTICForm : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    TTICForm(TicEntries& entries, const Form1HeaderEntries& header, DataFileSet& files, Ui& ui,
             QWidget* parent = nullptr);

    // Shows the dialog modally for the header's current sample; true on OK.
    bool run() override;

    QTableWidget* grid() const { return grid_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void accept() override;

  private:
    void build();
    // Entries to controls.
    void refresh();
    void selectEntriesCell();

    TicEntries& entries_;
    const Form1HeaderEntries& header_;
    DataFileSet& files_;
    Ui& ui_;
    SampleRecord* record_ = nullptr;  // while the dialog is shown
    QLineEdit* zrtEdit_ = nullptr;
    QTableWidget* grid_ = nullptr;
    bool updating_ = false;  // the dialog itself is setting cell texts
};

}  // namespace kvr
