#pragma once

#include <QDialog>
#include <vector>

#include "print/form_data.h"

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

  private:
    QTableWidget* table_;
};

}  // namespace kvr
