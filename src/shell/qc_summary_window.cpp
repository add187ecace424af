#include "shell/qc_summary_window.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace kvr {

TQCSummaryForm::TQCSummaryForm(const std::vector<QcFlag>& flags, const QStringList& unread,
                               Purpose purpose, QWidget* parent)
    : QDialog(parent) {
    setObjectName("QCSummaryForm");
    setWindowTitle("QC Summary");
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    const auto unchecked = std::count_if(flags.begin(), flags.end(),
                                         [](const QcFlag& flag) { return flag.notChecked; });
    const qsizetype flagged = qsizetype(flags.size()) - unchecked;
    QString heading = flagged == 0 ? QString("No value of the batch is flagged.")
                                   : QString::number(flagged) +
                                         (flagged == 1 ? " value is" : " values are") +
                                         " outside their limits.";
    if (unchecked > 0)
        heading += "\n" + QString::number(unchecked) +
                   (unchecked == 1 ? " value is" : " values are") +
                   " not checked: a report, ranges or criteria file lacks them.";
    if (!unread.isEmpty()) heading += "\nNot checked (could not be read): " + unread.join(", ");
    layout->addWidget(new QLabel(heading, this));

    table_ = new QTableWidget(int(flags.size()), 5, this);
    table_->setObjectName("QCTable");
    table_->setHorizontalHeaderLabels(
        {"Form", "Sample", "Compound, Ion or Standard", "Value", "Limit"});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    for (int r = 0; r < int(flags.size()); ++r) {
        const QcFlag& f = flags[size_t(r)];
        const QString cells[] = {f.form, f.sample, f.item, f.value, f.limit};
        for (int c = 0; c < 5; ++c) table_->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    if (purpose == Purpose::BeforePackage) {
        QPushButton* print = buttons->addButton("Print Package", QDialogButtonBox::AcceptRole);
        print->setObjectName("PrintPackageButton");
        buttons->addButton(QDialogButtonBox::Cancel);
    } else {
        buttons->addButton(QDialogButtonBox::Close);
    }
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

}  // namespace kvr
