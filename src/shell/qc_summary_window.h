#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "print/form_data.h"

class QPushButton;
class QTableWidget;

namespace kvr {

// The QC summary: every flagged value of the batch, one row each. Before a
// package it asks whether to print anyway.
class TQCSummaryForm : public QDialog {
    Q_OBJECT
  public:
    enum class Purpose { Review, BeforePackage };

    TQCSummaryForm(const std::vector<QcFlag>& flags, const QStringList& unread, Purpose purpose,
                   QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    // Export CSV and Print: their buttons are shown once they are given.
    void setActions(std::function<void()> exportCsv, std::function<void()> print);

  private:
    QTableWidget* table_;
    QPushButton* exportButton_;
    QPushButton* printButton_;
};

}  // namespace kvr
