#pragma once

#include <QWidget>

#include "shell/app_state.h"

class QTreeWidget;

namespace kvr {

struct FormRow;

// The main window's view of the batch: the lab blank and each sample, the
// reports, and whether each form of the form table prints now.
class TBatchView : public QWidget {
    Q_OBJECT
  public:
    explicit TBatchView(QWidget* parent = nullptr);

    // Shows the state as it stands now.
    void refresh(const AppState& state);

    QTreeWidget* samples() const { return samples_; }
    QTreeWidget* reports() const { return reports_; }
    QTreeWidget* forms() const { return forms_; }

  signals:
    // A double click on a sample: its position in the sample list.
    void sampleActivated(int position);
    // A double click on a form: its row of the form table.
    void formActivated(const kvr::FormRow* row);

  private:
    QTreeWidget* samples_;
    QTreeWidget* reports_;
    QTreeWidget* forms_;
};

}  // namespace kvr
