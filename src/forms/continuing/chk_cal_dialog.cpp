/*
 * Connects the controls of the continuing calibration dialog to a ChkCalEntries, which holds the
 * values while functions outside the class apply the rules. Typing goes through controlEdited into
 * the entries at once; refresh carries the entries back to the controls after a showing or a
 * browse. Leaving a date box starts a delayed check through eventFilter and exitDate, and a
 * refusal brings the focus back through focusRequested. Two flags keep these paths apart:
 * updating_ stops refresh from writing back, and refusingDate_ stops one date check from setting
 * off another.
 */
#include "forms/continuing/chk_cal_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"

namespace kvr {

namespace {

bool isDateBox(ChkCalField field) {
    return field == ChkCalField::MaskEdit1 || field == ChkCalField::MaskEdit2 ||
           field == ChkCalField::MaskEdit3;
}

// The cast holds for focus events alone, so the caller must test the event type first. Switching
// windows or opening a context menu also takes the focus away, but the user has not left the box
// then.
bool movesBetweenControls(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TChkCalForm::TChkCalForm(ChkCalEntries& entries, const DataFileSet& files,
                         const int& form4HeaderIndex, ArtSummEntries& artSumm,
                         const InitCalEntries& initCal, RememberedFolders& folders, Ui& ui,
                         QWidget* parent)
    : QDialog(parent),
      entries_(entries),
      files_(files),
      form4HeaderIndex_(form4HeaderIndex),
      artSumm_(artSumm),
      initCal_(initCal),
      folders_(folders),
      ui_(ui) {
    // The controls must exist before refresh, which walks the map that addControl fills.
    build();
    refresh();
}

// Entering the edit in controls_ is what makes refresh, controlEdited and eventFilter reach it; a
// control made elsewhere would have no part in them.
QLineEdit* TChkCalForm::addControl(ChkCalField field, const QString& name, bool dateBox) {
    QLineEdit* edit = dateBox ? MakeDateBox(this, name, kDateTimeBox) : MakeFieldEdit(this, name);
    connect(edit, &QLineEdit::textChanged, this, [this, field] { controlEdited(field); });
    edit->installEventFilter(this);
    controls_[field] = edit;
    return edit;
}

void TChkCalForm::build() {
    setWindowTitle("Continuing Calibration Data Input");
    setObjectName("TChkCalForm");
    auto* grid = new QGridLayout;
    QLineEdit* labFile = addControl(ChkCalField::LabFileEdit, "LabFileEdit", false);
    QLineEdit* limit = addControl(ChkCalField::LimitEdit, "LimitEdit", false);
    // The file name is picked, not typed: eventFilter turns a click on this box into the criteria
    // browse.
    limit->setReadOnly(true);
    QLineEdit* zrt = addControl(ChkCalField::ZRT_IDEdit, "ZRT_IDEdit", false);
    QLineEdit* instr = addControl(ChkCalField::InstrEdit, "InstrEdit", false);
    QLineEdit* date1 = addControl(ChkCalField::MaskEdit1, "MaskEdit1", true);
    QLineEdit* date2 = addControl(ChkCalField::MaskEdit2, "MaskEdit2", true);
    QLineEdit* date3 = addControl(ChkCalField::MaskEdit3, "MaskEdit3", true);

    AddLabelledControl(grid, 0, 0, "Lab File ID:", labFile);
    AddLabelledControl(grid, 1, 0, "RF Criteria File:", limit);
    AddLabelledControl(grid, 2, 0, "KVR Sample No. (VSTD#####):", zrt);
    AddLabelledControl(grid, 3, 0, "Instrument ID:", instr);
    AddLabelledControl(grid, 4, 0, "Cont. Calibration Date/Time:", date1);
    AddLabelledControl(grid, 5, 0, "Initial Calibration Date/Times:  (First Standard)    ", date2);
    AddLabelledControl(grid, 6, 0, "Initial Calibration Date/Times:  (Last Standard) ", date3);

    auto* browseButton = new QPushButton("Browse", this);
    browseButton->setObjectName("BrowseButton");
    auto* criteriaButton = new QPushButton("Browse", this);
    criteriaButton->setObjectName("Button1");
    grid->addWidget(browseButton, 0, 2);
    grid->addWidget(criteriaButton, 1, 2);
    connect(browseButton, &QPushButton::clicked, this, [this] { browseStandard(); });
    connect(criteriaButton, &QPushButton::clicked, this, [this] { browseCriteria(); });

    auto* buttons = new DialogButtonRow(this, kChkCalHelpContext, ui_);
    okButton_ = buttons->addOk("OkButton");
    cancelButton_ = buttons->addCancel("CancelButton");
    QPushButton* helpButton = buttons->addHelp("Button2");
    connect(okButton_, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    PrepareDialogKeys(this, okButton_);
    for (QPushButton* button : {okButton_, cancelButton_, helpButton})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {labFile,        limit,     zrt,       instr,         date1,
                        date2,          date3,     okButton_, cancelButton_, browseButton,
                        criteriaButton, helpButton};
    // setTabOrder links one pair at a time, so the pairs must run from first to last. The two
    // Browse buttons come after OK and Cancel, which lets Tab run through the fields without
    // stopping at them.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void TChkCalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored. Loading again then could replace what the user has typed.
    if (event->spontaneous()) return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The entries are filled first and copied to the controls after, as refresh shows just what
    // they hold at that moment.
    ChkCalOnShow(entries_, files_, form4HeaderIndex_, artSumm_, initCal_, ui_);
    refresh();
    control(ChkCalField::LabFileEdit)->setFocus();
}

void TChkCalForm::refresh() {
    // setText emits textChanged before it returns, so without this flag each control filled here
    // would be written back to the entries by controlEdited.
    updating_ = true;
    for (const auto& [field, edit] : controls_) {
        const QString& text = ChkCalText(entries_, field);
        // Date boxes go through their own helper because of the mask. The others are set only when
        // the text differs, since setText would move the cursor to the end and drop the undo
        // history.
        if (isDateBox(field))
            SetDateBoxText(edit, text);
        else if (edit->text() != text)
            edit->setText(text);
    }
    updating_ = false;
}

void TChkCalForm::controlEdited(ChkCalField field) {
    if (updating_) return;
    QLineEdit* edit = control(field);
    ChkCalText(entries_, field) = isDateBox(field) ? DateBoxText(edit) : edit->text();
}

bool TChkCalForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true ends the handling of the click, so the edit itself does not get this release.
    if (watched == control(ChkCalField::LimitEdit) && event->type() == QEvent::MouseButtonRelease) {
        browseCriteria();
        return true;
    }
    // The type test stands before movesBetweenControls, which casts the event. While refusingDate_
    // is set, a focus change starts no further check.
    if (event->type() != QEvent::FocusOut || !movesBetweenControls(event) || refusingDate_)
        return QDialog::eventFilter(watched, event);
    for (const auto& [field, edit] : controls_) {
        // Qt has already moved to the new focus widget when FocusOut arrives, so focusWidget names
        // the control being entered. A dialog that is being hidden is not checked either.
        if (edit != watched || !isDateBox(field)) continue;
        // OK checks the dates itself; Cancel leaves them as they are.
        const QWidget* next = QApplication::focusWidget();
        if (next == okButton_ || next == cancelButton_ || !isVisible()) break;
        exitDate(field);
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void TChkCalForm::exitDate(ChkCalField box) {
    // Set at once and not in the timer, so that a second focus change before the check runs cannot
    // queue another one.
    refusingDate_ = true;
    // The message comes once the focus change is over.
    QTimer::singleShot(0, this, [this, box] {
        if (ChkCalExitDate(entries_, box, ui_)) {
            refusingDate_ = false;
            return;
        }
        // Going back takes the focus from the control just entered. If the user went from
        // MaskEdit1 to an unfilled MaskEdit2, that FocusOut would start a check of MaskEdit2, so
        // the flag stays set until the next turn of the event loop.
        focusRequested();
        QTimer::singleShot(0, this, [this] { refusingDate_ = false; });
    });
}

void TChkCalForm::focusRequested() {
    // A request is served once: it is cleared after use, so a later call does not pull the focus
    // back to an old control.
    if (!entries_.focus) return;
    control(*entries_.focus)->setFocus(Qt::OtherFocusReason);
    entries_.focus.reset();
}

void TChkCalForm::browseStandard() {
    const OpenFileResult pick = ui_.pickOpenFiles(ChkCalBrowseRequest(folders_, ui_));
    if (!pick.accepted || pick.files.isEmpty()) return;
    // The guard is there for errors thrown while the picked file is read; the refresh stands
    // outside it and shows whatever the entries hold afterwards.
    RunGuarded(ui_, [&] { BrowseStandardFile(entries_, pick.files.first(), ui_); });
    refresh();
}

void TChkCalForm::browseCriteria() {
    const OpenFileResult pick = ui_.pickOpenFiles(ChkCalBrowseRequest(folders_, ui_));
    if (!pick.accepted || pick.files.isEmpty()) return;
    // Unlike the browse for the standard, this one may ask for the focus, so focusRequested
    // follows the refresh.
    BrowseRfCriteriaFile(entries_, pick.files.first(), folders_, ui_);
    refresh();
    focusRequested();
}

void TChkCalForm::okButtonClick() {
    const ChkCalOk result = ChkCalOkButtonClick(entries_, artSumm_, ui_);
    if (result == ChkCalOk::Accepted) {
        accept();
        return;
    }
    // Any result but Accepted keeps the dialog open and moves the focus to the control the check
    // named, if it named one.
    focusRequested();
}

bool TChkCalForm::run() {
    // Edits reach the entries as they are typed, so Cancel needs the earlier values back. artSumm_
    // goes along because the showing and OK work on it too.
    return ExecRestoringOnCancel(*this, entries_, artSumm_);
}

}  // namespace kvr
