#pragma once

#include <QDialog>

#include "data/paths_file.h"
#include "forms/sample/form2_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"

class QLineEdit;
class QRadioButton;

namespace kvr {

// "Form 2 Advisory Recovery Ranges": the kind of limits and the ranges file
// for Form II. The values live in its entries; each click is written there at once.
class TForm2Dlg : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    // openFilter: the main window's file-open filter.
    TForm2Dlg(Form2Entries& entries, RememberedFolders& folders, QString openFilter, Ui& ui,
              QWidget* parent = nullptr);

    bool run() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Entries to controls.
    void refresh();
    void browseClick();
    void okClick();

    Form2Entries& entries_;
    RememberedFolders& folders_;
    const QString openFilter_;
    Ui& ui_;
    QRadioButton* radio_[3] = {};
    QLineEdit* fileEdit_ = nullptr;
};

}  // namespace kvr
