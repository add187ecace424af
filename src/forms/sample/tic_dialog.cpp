/*
 * Edits one sample's TIC entries in a grid and leaves the rules to the functions of tic_entries.h.
 * TicEntries holds the state and the grid mirrors it: a keystroke goes from the cell editor
 * through itemChanged into StringGrid1, while a function that changes the entries is followed by
 * refresh() to bring the grid back in step. updating_ keeps the dialog's own writes from being
 * taken for the user's. The dialog has to be opened through run(), which sets record_; without it
 * showEvent() fills nothing in and accept() does nothing.
 */
#include "forms/sample/tic_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/dialog_button_row.h"

namespace kvr {

namespace {

constexpr int kRowHeight = 21;
// Pixels, in the order of kHeadings. Raising kTicColumnCount without extending both lists would
// leave a zero width and a null heading.
constexpr int kColumnWidths[kTicColumnCount] = {89, 201, 57, 65, 33};
const char* const kHeadings[kTicColumnCount] = {"CAS NUMBER", "COMPOUND NAME", "RET.TIME",
                                                "EST.CONC.", "Q"};

// Cell editors refuse what a batch file cannot hold and hand on every keystroke.
class CellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        QLineEdit* editor = MakeFieldEdit(parent, "CellEdit");
        // createEditor is const, but emitting commitData needs a non-const delegate.
        auto* self = const_cast<CellDelegate*>(this);
        // textEdited fires for typing and not for setText, so filling the editor commits nothing.
        // commitData makes the view store the text in the item while the editor stays open.
        connect(editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        return editor;
    }
};

}  // namespace

// The entries, header, files and ui are kept by reference and must outlive the dialog.
TTICForm::TTICForm(TicEntries& entries, const Form1HeaderEntries& header, DataFileSet& files,
                   Ui& ui, QWidget* parent)
    : QDialog(parent), entries_(entries), header_(header), files_(files), ui_(ui) {
    build();
    // Needs build() done: it makes grid_ and the button that is looked up here by its object name.
    PrepareDialogKeys(this, findChild<QPushButton*>("OkButton"), {grid_});
}

void TTICForm::build() {
    setWindowTitle("Tentatively Identified Compound Input");
    auto* label = new QLabel("ZRT Sample No.:", this);
    label->setObjectName("Label9");
    zrtEdit_ = new QLineEdit(this);
    zrtEdit_->setObjectName("ZRTEdit");
    zrtEdit_->setReadOnly(true);
    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(zrtEdit_);
    top->addStretch();

    grid_ = new QTableWidget(0, kTicColumnCount, this);
    grid_->setObjectName("StringGrid1");
    QStringList headings;
    for (const char* heading : kHeadings) headings << heading;
    grid_->setHorizontalHeaderLabels(headings);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A column is as wide as its heading at least, whatever the font.
    const QFontMetrics headingFont(grid_->horizontalHeader()->font());
    // Frame, 20 spare pixels and the columns: at their set widths these add 89 + 201 + 57 + 65 +
    // 33 = 445, so the grid is at least 465 pixels wide plus its frame.
    int width = 2 * grid_->frameWidth() + 20;
    for (int column = 0; column < kTicColumnCount; ++column) {
        const int heading = headingFont.horizontalAdvance(kHeadings[column]) + 16;
        grid_->setColumnWidth(column, std::max(kColumnWidths[column], heading));
        width += grid_->columnWidth(column);
    }
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setTabKeyNavigation(true);
    // The grid does not take ownership of a delegate set on it; the parent given here deletes it.
    grid_->setItemDelegate(new CellDelegate(grid_));
    grid_->setMinimumSize(width, 16 * kRowHeight);

    connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // refresh() sets item texts too, and those come from the entries already.
        if (updating_) return;
        const size_t row = size_t(item->row());
        if (row < entries_.StringGrid1.size())
            entries_.StringGrid1[row][size_t(item->column())] = item->text();
    });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // The row is -1 when the grid has no current cell; the entries then keep their last
        // selection.
        if (updating_ || row < 0) return;
        // Row counts the heading as row 0, which the widget keeps apart: widget row 2 is Row 3.
        // The column needs no shift.
        entries_.Row = row + 1;
        entries_.Col = column;
    });

    auto* addButton = new QPushButton("Add Row", this);
    auto* deleteButton = new QPushButton("Delete Row", this);
    addButton->setObjectName("AddButton");
    deleteButton->setObjectName("DeleteButton");
    // No Help button: F1 opens the dialog's help.
    auto* row = new DialogButtonRow(this, kTicHelpContext, ui_);
    QPushButton* okButton = row->addOk("OkButton");
    QPushButton* cancelButton = row->addCancel("CancelButton");
    connect(addButton, &QPushButton::clicked, this, [this] {
        AddRow(entries_);
        refresh();
        selectEntriesCell();
    });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        // Acts on entries_.Row, which currentCellChanged has kept at the grid's selected row.
        DeleteRow(entries_);
        refresh();
        selectEntriesCell();
    });
    connect(okButton, &QPushButton::clicked, this, &TTICForm::accept);
    connect(cancelButton, &QPushButton::clicked, this, &TTICForm::reject);

    // The grid's row buttons stand apart, before the dialog's own.
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {addButton, deleteButton}) buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(row, 1);
    // Push buttons in a dialog are auto-default, so one with the focus would take Enter in place
    // of OK, the default button.
    for (QPushButton* button : {addButton, deleteButton, okButton, cancelButton})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
}

bool TTICForm::run() {
    // A null sample has already been reported to the user, so the dialog is just not shown.
    record_ = TicSample(header_, files_, ui_);
    if (!record_) return false;
    const bool accepted = ExecRestoringOnCancel(*this, entries_, record_->ticList);
    // The pointer is good for this one showing only; a later show or accept outside run() must not
    // find it.
    record_ = nullptr;
    return accepted;
}

void TTICForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored; filling the entries again then could overwrite what was typed.
    if (event->spontaneous() || !record_) return;
    ShowTicForm(entries_, header_.ZRTComboBox, *record_, header_.currentSample);
    refresh();
    selectEntriesCell();
}

void TTICForm::refresh() {
    // The earlier value is put back at the end, so a refresh inside another update does not lift
    // that update's guard.
    const bool wasUpdating = updating_;
    updating_ = true;
    zrtEdit_->setText(entries_.ZRTEdit);
    grid_->setRowCount(int(entries_.StringGrid1.size()));
    for (int row = 0; row < grid_->rowCount(); ++row) {
        for (int column = 0; column < kTicColumnCount; ++column) {
            const QString& text = entries_.StringGrid1[size_t(row)][size_t(column)];
            // Rows just added by setRowCount have no items yet. Existing items are reused, and
            // setItem hands a new one to the grid.
            if (QTableWidgetItem* item = grid_->item(row, column))
                item->setText(text);
            else
                grid_->setItem(row, column, new QTableWidgetItem(text));
        }
    }
    updating_ = wasUpdating;
}

// The entries' selected cell becomes the grid's, with its editor open.
void TTICForm::selectEntriesCell() {
    // Row 5 is widget row 4; a Row past the end, such as 30 in a grid of 29 rows, is held to the
    // last, 28.
    const int row = qBound(0, entries_.Row - 1, grid_->rowCount() - 1);
    const int column = qBound(0, entries_.Col, kTicColumnCount - 1);
    grid_->setFocus();
    grid_->setCurrentCell(row, column);
    // Making the cell current can already have opened its editor through the edit triggers, and
    // edit() fails on a cell being edited.
    if (!grid_->indexWidget(grid_->currentIndex())) grid_->edit(grid_->currentIndex());
}

void TTICForm::accept() {
    if (!record_) return;
    // Nothing is read from the grid here, since each keystroke is in the entries already.
    const bool closes = OkButtonClick(entries_, *record_, ui_);
    // Needed on both outcomes: a successful OK has emptied the entries, and the grid must not keep
    // the old texts.
    refresh();
    if (!closes) {
        selectEntriesCell();
        return;
    }
    // Must name the base class; a plain accept() would call this method again.
    QDialog::accept();
}

}  // namespace kvr
