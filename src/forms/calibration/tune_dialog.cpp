/*
 * Runs the instrument performance check dialog over a TuneEntries value that it holds by
 * reference. Edits flow from the controls into the entries at once, and refresh carries the
 * entries back to the controls with updating_ set so that nothing echoes. Leaving a date or time
 * box is judged in eventFilter, while the message and the return of the focus follow from zero
 * timers. refusingDate_ spans that interval and holds off both OK and further exit checks. OK
 * closes the dialog only when the entry checks pass; otherwise the focus goes to the control they
 * name.
 */
#include "forms/calibration/tune_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/dialog_button_row.h"

namespace kvr {

namespace {

constexpr int kAbundanceColumn = 2;
// Pixels. The last width is a minimum, which build raises when the heading needs more room.
constexpr int kColumnWidths[] = {45, 250, 145};
constexpr int kRowHeight = 21;

// Focus that comes and goes with the window's activation is no leaving of a control.
bool movesBetweenControls(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A fixed cell takes neither the focus nor typing, so Tab goes from one
// abundance to the next.
QTableWidgetItem* fixedCell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::NoItemFlags);
    // An item without flags counts as disabled, so its colours are set outright and the text does
    // not turn grey.
    item->setForeground(QApplication::palette().windowText());
    item->setBackground(QApplication::palette().button());
    return item;
}

}  // namespace

// The entries, files and ui are kept by reference and must outlive the dialog. build comes first
// because refresh writes into the controls and grid cells it creates.
TTuneForm::TTuneForm(TuneEntries& entries, const DataFileSet& files, Ui& ui, QWidget* parent)
    : QDialog(parent), entries_(entries), files_(files), ui_(ui) {
    build();
    refresh();
}

void TTuneForm::build() {
    setWindowTitle("Instrument Performance Check");
    auto* fields = new QGridLayout;
    sampleEdit_ = MakeFieldEdit(this, "SampleEdit");
    instrEdit_ = MakeFieldEdit(this, "InstrEdit");
    fileEdit_ = MakeFieldEdit(this, "FileEdit");
    maskEdit1_ = MakeDateBox(this, "MaskEdit1", kDayBox);
    maskEdit2_ = MakeDateBox(this, "MaskEdit2", kClockBox);
    AddLabelledControl(fields, 0, 0, "Instrument Tune ZRT Sample No:", sampleEdit_);
    AddLabelledControl(fields, 1, 0, "Instrument ID:", instrEdit_);
    AddLabelledControl(fields, 2, 0, "Lab File ID:", fileEdit_);
    AddLabelledControl(fields, 0, 1, "BFB Injection Date:", maskEdit1_);
    AddLabelledControl(fields, 1, 1, "BFB Injection Time:", maskEdit2_);
    fields->setColumnMinimumWidth(3, 16);

    // textChanged also fires when refresh sets a text, hence the updating_ test. The masked boxes
    // are read through DateBoxText, the plain ones directly.
    const auto follow = [this](QLineEdit* edit, QString TuneEntries::*field, bool masked) {
        connect(edit, &QLineEdit::textChanged, this, [this, edit, field, masked] {
            if (!updating_) entries_.*field = masked ? DateBoxText(edit) : edit->text();
        });
    };
    follow(sampleEdit_, &TuneEntries::SampleEdit, false);
    follow(instrEdit_, &TuneEntries::InstrEdit, false);
    follow(fileEdit_, &TuneEntries::FileEdit, false);
    follow(maskEdit1_, &TuneEntries::MaskEdit1, true);
    follow(maskEdit2_, &TuneEntries::MaskEdit2, true);
    // Only these two boxes are checked on leaving; the other fields wait for OK.
    maskEdit1_->installEventFilter(this);
    maskEdit2_->installEventFilter(this);

    // Row 0 holds the headings, so ion i sits in row i + 1 throughout.
    grid_ = new QTableWidget(kIonCount + 1, 3, this);
    grid_->setObjectName("StringGrid1");
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->setTabKeyNavigation(true);
    grid_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int column = 0; column < 3; ++column) grid_->setColumnWidth(column, kColumnWidths[column]);
    // Must come before the heading is measured, which dereferences the item in row 0, and before
    // cellChanged is connected, so that filling the cells does not reach the entries.
    fillGrid();
    // The abundance heading is shown whole whatever the font.
    const int headingWidth = grid_->fontMetrics().horizontalAdvance(grid_->item(0, 2)->text()) + 12;
    grid_->setColumnWidth(kAbundanceColumn, std::max(kColumnWidths[2], headingWidth));
    for (int row = 0; row <= kIonCount; ++row) grid_->setRowHeight(row, kRowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the widget has to hold the whole table: the three column widths
    // across and 10 rows of 21, that is 210 pixels, down, plus the frame on both sides. The last
    // width is read back because it may have grown.
    grid_->setFixedSize(kColumnWidths[0] + kColumnWidths[1] + grid_->columnWidth(kAbundanceColumn) +
                            2 * grid_->frameWidth(),
                        (kIonCount + 1) * kRowHeight + 2 * grid_->frameWidth());
    // Grid row 1 is ion 0 of StringGrid1; heading cells and the two fixed columns are ignored.
    connect(grid_, &QTableWidget::cellChanged, this, [this](int row, int column) {
        if (updating_ || column != kAbundanceColumn || row < 1) return;
        entries_.StringGrid1[static_cast<size_t>(row - 1)] = grid_->item(row, column)->text();
    });

    auto* buttons = new DialogButtonRow(this, kTuneHelpContext, ui_);
    QPushButton* okButton = buttons->addOk("OkButton");
    // Kept as a member because eventFilter compares the newly focused control with it.
    cancelButton_ = buttons->addCancel("CancelButton");
    buttons->addHelp("Button1");
    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    PrepareDialogKeys(this, okButton, {grid_});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);
    // The layout sets the dialog's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The heading row and the first two columns are fixed; only the abundances take typing.
void TTuneForm::fillGrid() {
    const char* headings[] = {"m/e", "ION ABUNDANCE CRITERIA", "% RELATIVE ABUNDANCE"};
    for (int column = 0; column < 3; ++column)
        grid_->setItem(0, column, fixedCell(headings[column]));
    // The abundance cells are created empty but must exist: refresh and the cellChanged handler
    // use the item without a null test.
    for (int ion = 0; ion < kIonCount; ++ion) {
        const IonCriterion& criterion = kIonCriteria[static_cast<size_t>(ion)];
        grid_->setItem(ion + 1, 0, fixedCell(criterion.mass));
        grid_->setItem(ion + 1, 1, fixedCell(criterion.shown));
        grid_->setItem(ion + 1, kAbundanceColumn, new QTableWidgetItem);
    }
}

// Texts that already match are not set again, since setText would move the cursor to the end. The
// flag has to cover the date boxes and the grid as well, as their change signals write to the
// entries too.
void TTuneForm::refresh() {
    updating_ = true;
    for (auto [edit, text] :
         {std::pair{sampleEdit_, &entries_.SampleEdit}, std::pair{instrEdit_, &entries_.InstrEdit},
          std::pair{fileEdit_, &entries_.FileEdit}})
        if (edit->text() != *text) edit->setText(*text);
    SetDateBoxText(maskEdit1_, entries_.MaskEdit1);
    SetDateBoxText(maskEdit2_, entries_.MaskEdit2);
    for (int ion = 0; ion < kIonCount; ++ion) {
        QTableWidgetItem* cell = grid_->item(ion + 1, kAbundanceColumn);
        const QString& text = entries_.StringGrid1[static_cast<size_t>(ion)];
        if (cell->text() != text) cell->setText(text);
    }
    updating_ = false;
}

void TTuneForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // must not refill the entries in the middle of the work.
    if (event->spontaneous()) return;
    ShowTuneForm(entries_, files_);
    // ShowTuneForm changes the entries only, so the controls have to be brought level afterwards.
    refresh();
    refusingDate_ = false;
    sampleEdit_->setFocus(Qt::OtherFocusReason);
}

bool TTuneForm::eventFilter(QObject* watched, QEvent* event) {
    const bool dateBox = watched == maskEdit1_ || watched == maskEdit2_;
    // By the time FocusOut arrives, focusWidget already names the control that gains the focus,
    // which is how a move to Cancel is recognised. While a refusal is pending no second one is
    // started.
    if (dateBox && event->type() == QEvent::FocusOut && movesBetweenControls(event) &&
        !refusingDate_ && QApplication::focusWidget() != cancelButton_ && isVisible()) {
        const TuneControl box =
            watched == maskEdit1_ ? TuneControl::MaskEdit1 : TuneControl::MaskEdit2;
        const bool valid = box == TuneControl::MaskEdit1 ? IsTuneDate(entries_.MaskEdit1)
                                                         : IsTuneTime(entries_.MaskEdit2);
        if (!valid) {
            // The message comes once the focus change is over; a click that
            // moved the focus does nothing meanwhile.
            refusingDate_ = true;
            QTimer::singleShot(0, this, [this, box] { exitDate(box); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The message comes first and the focus goes back after it, as the message window takes the focus
// itself.
void TTuneForm::exitDate(TuneControl box) {
    // Closed meanwhile (Escape): nothing is left to check.
    if (!isVisible()) {
        refusingDate_ = false;
        return;
    }
    ExitTuneDate(entries_, box, ui_);
    focusControl(box, 0);
    // The flag outlasts the focus change by one turn of the event loop. After tabbing from a bad
    // date to the time box, giving the focus back takes it from the time box, whose own check
    // would otherwise start a second refusal.
    QTimer::singleShot(0, this, [this] { refusingDate_ = false; });
}

void TTuneForm::okButtonClick() {
    // A press of OK during a pending refusal is dropped, so the date message is not joined by one
    // from the OK checks.
    if (refusingDate_) return;
    // This is the free function of tune_entries.h, which differs from this method only in its
    // capital letter.
    const TuneCheck check = OkButtonClick(entries_, ui_);
    if (!check.passed) {
        focusControl(check.focus, check.ion);
        return;
    }
    accept();
}

// ion counts from 0 and matters for the grid alone: ion 0 selects row 1, below the headings.
void TTuneForm::focusControl(TuneControl control, int ion) {
    switch (control) {
        case TuneControl::SampleEdit:
            sampleEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case TuneControl::InstrEdit:
            instrEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case TuneControl::FileEdit:
            fileEdit_->setFocus(Qt::OtherFocusReason);
            break;
        case TuneControl::MaskEdit1:
            maskEdit1_->setFocus(Qt::OtherFocusReason);
            break;
        case TuneControl::MaskEdit2:
            maskEdit2_->setFocus(Qt::OtherFocusReason);
            break;
        case TuneControl::StringGrid1:
            grid_->setCurrentCell(ion + 1, kAbundanceColumn);
            grid_->setFocus(Qt::OtherFocusReason);
            break;
    }
}

// Edits are in entries_ before OK is pressed, and the dialog keeps no copy of its own; undoing
// them after a cancel is left to the helper.
bool TTuneForm::run() {
    return ExecRestoringOnCancel(*this, entries_);
}

}  // namespace kvr
