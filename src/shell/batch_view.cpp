/*
 * Shows the state as three lists: samples, reports and forms with their readiness. The constructor
 * builds the lists and turns double clicks and the form menu into signals, while refresh empties
 * and refills the lists from the state. Rows carry no data of their own: a row's position is its
 * link to the sample or to the form table, so refresh must add rows in the same order as those.
 * Signals are queued, because the command behind one may call refresh and delete the row it came
 * from.
 */
#include "shell/batch_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/paths.h"
#include "shell/form_readiness.h"
#include "shell/form_table.h"

namespace kvr {

namespace {

QTreeWidget* makeList(const QStringList& columns, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(int(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    // Lets the view measure one row and use its height for the rest, which holds for single-line
    // rows; the form list turns it off.
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->header()->setStretchLastSection(true);
    return list;
}

// Sizes a row to its text wrapped at the column's width, which the tree view
// does not give its delegate when it asks for a row's height.
class ColumnWrapDelegate : public QStyledItemDelegate {
  public:
    // The view is also the parent and so deletes the delegate, which setItemDelegate would not do.
    // It also keeps view_ valid for as long as the delegate lives.
    explicit ColumnWrapDelegate(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // A copy, because the option arrives const. With a column 200 px wide, a text of 300 px on
        // one line is measured as wrapped to 200 and gets the height of two lines or more.
        QStyleOptionViewItem wrapped(option);
        // Only the width counts; a rect of no height would count as none.
        wrapped.rect = QRect(0, 0, view_->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

  private:
    QTreeView* view_;
};

QWidget* titled(const QString& title, QWidget* list, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* label = new QLabel(title, box);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    layout->addWidget(label);
    // Adding the list to the layout makes the box its parent, whatever parent it was created with.
    layout->addWidget(list);
    return box;
}

QString fileText(const QString& path) {
    // A path of blanks alone counts as no file. Otherwise the name alone is shown, and the caller
    // puts the full path in the tooltip.
    return path.trimmed().isEmpty() ? QString("(none)") : NamePart(path.trimmed());
}

void fitColumns(QTreeWidget* list) {
    // Stops before the last column, which stretches to fill the list. With four columns, 0 to 2
    // are fitted; with one, nothing is resized.
    for (int c = 0; c + 1 < list->columnCount(); ++c) list->resizeColumnToContents(c);
}

}  // namespace

TBatchView::TBatchView(QWidget* parent) : QWidget(parent) {
    samples_ = makeList({"Sample", "Lab File ID", "Analyzed", "TICs"}, this);
    samples_->setToolTip("Double-click a sample to open its Form 1 header.");
    samples_->setObjectName("SampleList");
    reports_ = makeList({"Report", "File"}, this);
    reports_->setObjectName("ReportList");
    forms_ = makeList({"Form"}, this);
    forms_->setHeaderHidden(true);
    forms_->setObjectName("FormList");
    forms_->setToolTip("Double-click a form to print it; right-click for its CSV export.");
    forms_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each form on two lines, its title and whether it prints, the second
    // wrapped rather than cut where the list is narrow.
    forms_->setUniformRowHeights(false);
    forms_->setWordWrap(true);
    forms_->setTextElideMode(Qt::ElideNone);
    forms_->setItemDelegate(new ColumnWrapDelegate(forms_));
    // The list keeps each row's height from its last layout: as its width
    // changes, the rows are laid out again, so that they wrap to it.
    connect(
        forms_->header(), &QHeaderView::sectionResized, forms_, [this] { forms_->doItemsLayout(); },
        Qt::QueuedConnection);

    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(titled("Samples", samples_, left));
    left->addWidget(titled("Reports", reports_, left));
    // Extra height is shared 3 to 2 between samples and reports, as extra width is below between
    // the left side and the forms.
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(titled("Forms", forms_, split));
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({330, 204});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(split);

    // Emitted once the double click is handled: the command it starts may
    // refresh the view, which replaces the item clicked.
    connect(samples_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Taken now, while the item still exists. It is an index into the sample list, or, before
        // that list is built, into the named files with the lab blank first.
        const int position = samples_->indexOfTopLevelItem(item);
        QMetaObject::invokeMethod(
            this, [this, position] { emit sampleActivated(position); }, Qt::QueuedConnection);
    });
    connect(forms_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The pointer leads into the form table and not to the row, so it still holds when the
        // queued signal is sent after a refresh.
        const FormRow* form = formAt(item);
        if (!form) return;
        QMetaObject::invokeMethod(
            this, [this, form] { emit formActivated(form); }, Qt::QueuedConnection);
    });
    connect(forms_, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        if (QMenu* menu = formMenuAt(point)) {
            // exec returns when the menu has closed, and the menu is then released here, since it
            // would otherwise live as long as the view. The chosen command is queued on the view,
            // so it does not depend on the menu.
            menu->exec(forms_->viewport()->mapToGlobal(point));
            menu->deleteLater();
        }
    });
}

const FormRow* TBatchView::formAt(QTreeWidgetItem* item) const {
    // No item under the pointer gives -1 and so nullptr. The row serves directly as table index
    // because refresh adds one row for each table entry, in order.
    const int row = forms_->indexOfTopLevelItem(item);
    if (row < 0 || row >= int(FormTable().size())) return nullptr;
    return &FormTable()[size_t(row)];
}

QMenu* TBatchView::formMenuAt(const QPoint& point) {
    const FormRow* form = formAt(forms_->itemAt(point));
    if (!form) return nullptr;
    auto* menu = new QMenu(this);
    menu->setObjectName("FormMenu");
    // Queued like the double click: the command may refresh the view.
    const auto later = [this](auto signal, const FormRow* row) {
        QMetaObject::invokeMethod(
            this, [this, signal, row] { emit(this->*signal)(row); }, Qt::QueuedConnection);
    };
    QAction* print =
        menu->addAction("&Print", this, [=] { later(&TBatchView::formActivated, form); });
    QAction* exported = menu->addAction("&Export CSV...", this,
                                        [=] { later(&TBatchView::formExportRequested, form); });
    // A form that is not built keeps both entries visible but disabled. A double click makes no
    // such check and emits formActivated for it too.
    print->setEnabled(form->built());
    exported->setEnabled(form->built());
    return menu;
}

// Every item is deleted and made anew, so no item pointer or selection outlasts a call.
void TBatchView::refresh(const AppState& state) {
    const DataFileSet& files = state.files;
    samples_->clear();
    if (files.sampleList) {
        for (size_t i = 0; i < files.sampleList->size(); ++i) {
            const SampleRecord& record = files.sampleList->at(i);
            QString name = record.field(zrtSampleNo);
            // The lab blank, when there is one, is the first record, so only position 0 is marked.
            if (i == 0 && files.hasLabBlank()) name += " (blank)";
            // A record without a TIC list shows 0, the same as one with an empty list.
            const int tics = record.ticList ? int(record.ticList->size()) : 0;
            auto* item = new QTreeWidgetItem(
                samples_, {name, record.field(labFileId), record.field(dateAnalyzed).trimmed(),
                           QString::number(tics)});
            item->setToolTip(0, record.fileName);
        }
    } else {
        // Reports named, but the sample list not built yet (Load Files' OK builds it).
        const QStringList named =
            (files.hasLabBlank() ? QStringList{files.LabBlankEdit} : QStringList()) +
            files.QFilesList;
        // The same order as in the built list, blank first, so a row keeps its position once the
        // samples are loaded.
        for (const QString& path : named) {
            auto* item = new QTreeWidgetItem(samples_, {NamePart(path), "", "not loaded", ""});
            item->setToolTip(0, path);
        }
    }
    fitColumns(samples_);

    reports_->clear();
    // The paths are references into the state, good only within this call; the items keep their
    // own copies.
    const struct {
        const char* what;
        const QString& path;
    } reports[] = {{"Lab blank", files.LabBlankEdit},
                   {"Calibration", files.CalibEdit},
                   {"Check calibration", files.CheckCalEdit}};
    for (const auto& report : reports) {
        auto* item = new QTreeWidgetItem(reports_, {report.what, fileText(report.path)});
        item->setToolTip(1, report.path);
    }
    fitColumns(reports_);

    forms_->clear();
    const std::vector<FormReadiness> table = ReadinessOfTable(state);
    for (size_t i = 0; i < table.size(); ++i) {
        // ReadinessOfTable answers in table order, so the same index gives the form and its
        // readiness.
        const FormRow& row = FormTable()[i];
        const FormReadiness& readiness = table[i];
        auto* item =
            new QTreeWidgetItem(forms_, {QString(row.title) + "\n" + readiness.describe()});
        // The tooltip prefers the detail and falls back on the short description already shown in
        // the row.
        item->setToolTip(
            0, QString(row.menuCaption) + "\n" +
                   (readiness.detail.isEmpty() ? readiness.describe() : readiness.detail));
        if (!readiness.ready()) item->setForeground(0, QBrush(QColor(160, 40, 0)));
    }
    fitColumns(forms_);
}

}  // namespace kvr
