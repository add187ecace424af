#pragma once

#include <QWidget>

#include "shell/app_state.h"

class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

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
    // The form list's context menu for the form at the point (in the list's
    // viewport); nullptr off the list's forms.
    QMenu* formMenuAt(const QPoint& point);

  signals:
    // A double click on a sample: its position in the sample list.
    void sampleActivated(int position);
    // A double click on a form, or Print in its context menu: its row of the form table.
    void formActivated(const kvr::FormRow* row);
    // Export CSV in a form's context menu.
    void formExportRequested(const kvr::FormRow* row);

  private:
    const FormRow* formAt(QTreeWidgetItem* item) const;

    QTreeWidget* samples_;
    QTreeWidget* reports_;
    QTreeWidget* forms_;
};

}  // namespace kvr
