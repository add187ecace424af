#pragma once

#include <QDialog>

#include "forms/sample/form4_entries.h"
#include "platform/entry_dialog.h"
#include "platform/ui.h"

class QPlainTextEdit;

namespace kvr {

// "Method Blank Summary Comment": the comment printed under the Form IV
// table. The text lives in its entries; each edit is written there at once.
class TMBSHeader : public QDialog, public EntryDialog {
    Q_OBJECT

  public:
    TMBSHeader(MBSHeaderEntries& entries, Ui& ui, QWidget* parent = nullptr);

    bool run() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void edited();

    MBSHeaderEntries& entries_;
    QPlainTextEdit* richEdit_ = nullptr;
    bool updating_ = false;
};

}  // namespace kvr
