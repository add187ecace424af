/*
 * Shows and edits the initial calibration entries: two date boxes and ten level rows, of which
 * only those in use are visible. Typing goes straight into entries_, and refresh copies entries_
 * back into the widgets, with updating_ raised so that its own changes are not taken for typing.
 * Leaving a date box checks the date; while a refusal is pending, refusingDate_ holds back OK,
 * Browse and further date checks. run hands entries_ to ExecRestoringOnCancel, because edits have
 * already reached them when the user cancels.
 */
#include "forms/calibration/init_cal_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"
#include "platform/help_key.h"

namespace kvr {

namespace {

// The number labels' control names, level 1 to 10.
const char* const kNumberLabels[kMaxLevels] = {"Label8", "Label9", "Label10", "Label11", "Label12",
                                               "Label3", "Label4", "Label5",  "Label13", "Label14"};

}  // namespace

TInitCalInput::TInitCalInput(InitCalEntries& entries, const CalibrationLevels& levels,
                             bool& initCalConfirmed, RememberedFolders& folders, Ui& ui,
                             InitCalPeers peers, QWidget* parent)
    : QDialog(parent),
      entries_(entries),
      calibration_(levels),
      initCalConfirmed_(initCalConfirmed),
      folders_(folders),
      ui_(ui),
      peers_(peers) {
    // build comes first: refresh writes to the widgets it creates.
    build();
    refresh();
}

void TInitCalInput::build() {
    setWindowTitle("Initial Calibration Data");
    auto* dates = new QGridLayout;
    calStart_ = MakeDateBox(this, "CalStartMaskEdit", kDateTimeBox);
    calEnd_ = MakeDateBox(this, "CalEndMaskEdit", kLastStandardBox);
    auto* label1 = new QLabel("Calibration Date/Time of 1st Standard: ", this);
    auto* label2 = new QLabel("Calibration Date/Time of Last Standard:", this);
    label1->setBuddy(calStart_);
    label2->setBuddy(calEnd_);
    dates->addWidget(label1, 0, 0);
    dates->addWidget(calStart_, 0, 1);
    dates->addWidget(label2, 1, 0);
    dates->addWidget(calEnd_, 1, 1);
    for (QLineEdit* box : {calStart_, calEnd_}) {
        // Focus-out events of the two date boxes reach eventFilter through this.
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { dateEdited(); });
    }

    auto* ids = new QGridLayout;
    ids->addWidget(new QLabel("Calibration Lab File IDs:", this), 0, 0, 1, 3);
    ids->addWidget(new QLabel("(Do Not Include Path)", this), 0, 3, 1, 3);
    for (int level = 0; level < kMaxLevels; ++level) {
        Level& row = levels_[size_t(level)];
        row.number = new QLabel(QString::number(level + 1), this);
        row.number->setObjectName(kNumberLabels[level]);
        row.edit = MakeFieldEdit(this, "CalFileEdit" + QString::number(level + 1));
        row.browse = new QPushButton("Browse", this);
        row.browse->setObjectName("Button" + QString::number(level + 1));
        // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise press
        // Browse.
        row.browse->setAutoDefault(false);
        row.number->setBuddy(row.edit);
        // Two columns of five levels.
        const int gridRow = 1 + level % 5;
        // Level index 7 goes to grid row 1 + 7 % 5 = 3 and columns 3 to 5, beside level index 2.
        const int column = level < 5 ? 0 : 3;
        ids->addWidget(row.number, gridRow, column);
        ids->addWidget(row.edit, gridRow, column + 1);
        ids->addWidget(row.browse, gridRow, column + 2);
        connect(row.edit, &QLineEdit::textChanged, this, [this, level](const QString& text) {
            if (!updating_) entries_.CalFileEdit[size_t(level)] = text;
        });
        connect(row.browse, &QPushButton::clicked, this, [this, level] { browseClicked(level); });
    }

    auto* buttons = new DialogButtonRow(this, kInitCalHelpContext, ui_);
    okButton_ = buttons->addOk("OkButton");
    cancelButton_ = buttons->addCancel("CancelButton");
    QPushButton* helpButton = buttons->addHelp("Button11");
    connect(okButton_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(cancelButton_, &QPushButton::clicked, this, &TInitCalInput::reject);
    PrepareDialogKeys(this, okButton_);
    SetHelpContext(helpButton, kInitCalHelpButtonContext);
    for (QPushButton* button : {okButton_, cancelButton_, helpButton})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addSpacing(8);
    layout->addLayout(ids);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size, so it shrinks and grows with the level rows that
    // refresh hides or shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TInitCalInput::refresh() {
    // Setting a box's text emits textChanged. Without the flag, filling the start box would run
    // dateEdited, which reads both boxes and would overwrite the end date with the text the end
    // box still held.
    updating_ = true;
    SetDateBoxText(calStart_, MaskTextOfDate(entries_.CalStartMaskEdit));
    SetDateBoxText(calEnd_, MaskTextOfDate(entries_.CalEndMaskEdit));
    for (int level = 0; level < kMaxLevels; ++level) {
        Level& row = levels_[size_t(level)];
        // setText moves the cursor to the end and drops the undo history, so an unchanged field is
        // left alone. Hidden rows are filled too.
        if (row.edit->text() != entries_.CalFileEdit[size_t(level)])
            row.edit->setText(entries_.CalFileEdit[size_t(level)]);
        const bool shown = LevelShown(level, calibration_.levelCount);
        row.number->setVisible(shown);
        row.edit->setVisible(shown);
        row.browse->setVisible(shown);
    }
    updating_ = false;
}

void TInitCalInput::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // preparing again would move the focus while the user is working.
    if (event->spontaneous()) return;
    // A flag left raised from an earlier showing would block OK and Browse.
    refusingDate_ = false;
    OnShow(entries_, peers_);
    // Follows OnShow so that the widgets display the entries as it leaves them.
    refresh();
    calStart_->setFocus();
}

QString& TInitCalInput::dateOf(QLineEdit* box) {
    return box == calStart_ ? entries_.CalStartMaskEdit : entries_.CalEndMaskEdit;
}

void TInitCalInput::dateEdited() {
    if (updating_) return;
    entries_.CalStartMaskEdit = DateOfMaskText(DateBoxText(calStart_));
    entries_.CalEndMaskEdit = DateOfMaskText(DateBoxText(calEnd_));
}

// Only watches: the event is passed on in every case, so the box still handles its own loss of
// focus.
bool TInitCalInput::eventFilter(QObject* watched, QEvent* event) {
    const bool dateBox = watched == calStart_ || watched == calEnd_;
    if (dateBox && event->type() == QEvent::FocusOut && !refusingDate_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus that leaves with the window's activation or a popup does not leave the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            exitDate(static_cast<QLineEdit*>(watched));
    }
    return QDialog::eventFilter(watched, event);
}

void TInitCalInput::exitDate(QLineEdit* box) {
    // Qt has already moved focusWidget on when it sends the focus-out event, so this is the
    // control being entered. Anything but OK and Cancel, or no widget at all, counts as
    // OtherControl.
    const QWidget* next = QApplication::focusWidget();
    const FocusTarget target = next == okButton_       ? FocusTarget::OkButton
                               : next == cancelButton_ ? FocusTarget::CancelButton
                                                       : FocusTarget::OtherControl;
    if (DateExitAccepted(dateOf(box), target)) return;
    // The message comes once the focus change is over; the box then takes
    // the focus back, and OK is not pressed meanwhile.
    refusingDate_ = true;
    // The target is captured now because the focus may have moved again by the time the timer
    // fires. With this as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this, box, target] {
        OnExitDate(dateOf(box),
                   box == calStart_ ? CalDate::CalStartMaskEdit : CalDate::CalEndMaskEdit, target,
                   ui_);
        box->setFocus(Qt::OtherFocusReason);
        // The flag must outlast setFocus. If the user went from a refused start date to the end
        // box, returning the focus makes the end box lose it, and that must not start a second
        // check.
        QTimer::singleShot(0, this, [this] { refusingDate_ = false; });
    });
}

void TInitCalInput::okClicked() {
    if (refusingDate_) return;
    // OkButtonClick gives back the control that needs attention; the dialog closes only when there
    // is none.
    const std::optional<InitCalFocus> focus =
        OkButtonClick(entries_, calibration_.levelCount, initCalConfirmed_, peers_, ui_);
    if (focus) {
        focusOn(*focus);
        return;
    }
    accept();
}

void TInitCalInput::focusOn(const InitCalFocus& focus) {
    switch (focus.control) {
        case InitCalFocus::CalStartMaskEdit:
            calStart_->setFocus(Qt::OtherFocusReason);
            break;
        case InitCalFocus::CalEndMaskEdit:
            calEnd_->setFocus(Qt::OtherFocusReason);
            break;
        case InitCalFocus::CalFileEdit:
            calFile(focus.level)->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void TInitCalInput::browseClicked(int level) {
    if (refusingDate_) return;
    RunGuarded(ui_, [&] { OnBrowseClick(entries_, level, folders_, ui_); });
    // OnBrowseClick is given the entries and not the widgets, so its result has to be copied into
    // the fields here.
    refresh();
}

// Cancel comes here, and so do Esc and closing the window, which QDialog turns into reject. The
// owner window is then brought back to the front.
void TInitCalInput::reject() {
    QDialog::reject();
    if (QWidget* owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

bool TInitCalInput::run() {
    return ExecRestoringOnCancel(*this, entries_);
}

}  // namespace kvr
