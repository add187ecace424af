/*
 * Shows flagged values in a read-only table under the summary's heading lines and ends as accepted
 * or rejected, which is how the caller learns the answer. The purpose given to the constructor
 * picks the closing buttons: Print Package and Cancel before a package, a lone Close otherwise.
 * Export and print buttons exist in both cases but stay hidden until setActions connects them.
 */
#include "shell/qc_summary_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/qc_summary_print.h"

namespace kvr {

TQCSummaryForm::TQCSummaryForm(const std::vector<QcFlag>& flags, const QStringList& unread,
                               Purpose purpose, QWidget* parent)
    : QDialog(parent) {
    setObjectName("QCSummaryForm");
    setWindowTitle("QC Summary");
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QcSummaryHeading(flags, unread).join('\n'), this));

    // The row count is fixed here from the flags; the five columns must stay in step with the
    // header labels and the cells array below.
    table_ = new QTableWidget(int(flags.size()), 5, this);
    table_->setObjectName("QCTable");
    table_->setHorizontalHeaderLabels(
        {"Form", "Sample", "Compound, Ion or Standard", "Value", "Limit"});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // One line a row: a flag's texts never wrap.
    table_->setWordWrap(false);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    for (int r = 0; r < int(flags.size()); ++r) {
        const QcFlag& f = flags[size_t(r)];
        const QString cells[] = {f.form, f.sample, f.item, f.value, f.limit};
        for (int c = 0; c < 5; ++c) table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Widths are measured from the cells, so this has to follow the loop that fills them.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    exportButton_ = buttons->addButton("&Export CSV...", QDialogButtonBox::ActionRole);
    exportButton_->setObjectName("ExportCsvButton");
    printButton_ = buttons->addButton("P&rint...", QDialogButtonBox::ActionRole);
    printButton_->setObjectName("PrintButton");
    exportButton_->hide();
    printButton_->hide();
    if (purpose == Purpose::BeforePackage) {
        QPushButton* print = buttons->addButton("Print Package", QDialogButtonBox::AcceptRole);
        print->setObjectName("PrintPackageButton");
        buttons->addButton(QDialogButtonBox::Cancel);
    } else {
        // Close carries the reject role, so a review ends as rejected through the connection
        // below.
        buttons->addButton(QDialogButtonBox::Close);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Both buttons have the action role, so a click runs its function and leaves the dialog open. Each
// call adds connections to the earlier ones, so call it once for a dialog.
void TQCSummaryForm::setActions(std::function<void()> exportCsv, std::function<void()> print) {
    connect(exportButton_, &QPushButton::clicked, this, std::move(exportCsv));
    connect(printButton_, &QPushButton::clicked, this, std::move(print));
    exportButton_->show();
    printButton_->show();
}

}  // namespace kvr
