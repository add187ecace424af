/*
 * Runs the internal standard summary dialog over an ArtSummEntries value: the handlers change the
 * entries through the art_summ functions, and refresh then shows the result. Which rows are
 * visible, how tall the window is and which control gets the focus are all read from the entries.
 * Leaving the sample number or a date box only records the control in pendingExit_; the check runs
 * from a zero timer or from OK, whichever comes first. sampleChecked_ remembers the sample number
 * that last passed, so OK can tell whether it must be checked again.
 */
#include "forms/continuing/art_summ_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"

namespace kvr {

namespace {

constexpr int kWidth = 430;
// Positions are fixed pixels, as no layout manages the fields. The last retention time row ends at
// 184 + 64 + 24 = 272, above the lower button position of 288; without those rows the buttons move
// up to 160.
constexpr int kHiddenHeight = 241;
constexpr int kShownHeight = 371;
constexpr int kHiddenButtonTop = 160;
constexpr int kShownButtonTop = 288;
// The button row: three buttons of 80 by 28 pixels, 25 apart, from x = 70.
constexpr int kButtonLeft = 70;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 28;
// The row spans 3 * 80 + 2 * 25 = 290 pixels, which from x = 70 leaves 70 on the right of the 430
// wide window.
constexpr int kButtonGap = 25;

QLabel* label(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

TARTSummForm::TARTSummForm(ArtSummEntries& entries, Sources sources, Ui& ui, QWidget* parent)
    : QDialog(parent), entries_(entries), sources_(std::move(sources)), ui_(ui) {
    setObjectName("TARTSummForm");
    setWindowTitle("Internal Standard Summary Input");
    // With CustomizeWindowHint only the hints listed apply, so the title bar is asked for without
    // a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    build();
    // Needs okButton_, which build creates.
    PrepareDialogKeys(this, okButton_);
    refresh();
}

// Null when no line edit has that object name; refresh tests for it, as the name comes from the
// entries.
QLineEdit* TARTSummForm::edit(const QString& name) const {
    return findChild<QLineEdit*>(name);
}

void TARTSummForm::build() {
    constexpr int editX = 215;
    label(this, "Label1", "ZRT Sample No. (VSTD#####): ", 12, 20);
    sampleEdit_ = MakeFieldEdit(this, "SampleEdit");
    sampleEdit_->setGeometry(editX, 16, 120, 24);
    label(this, "Label2", "Lab File ID (Standard):", 12, 52);
    labFileEdit_ = MakeFieldEdit(this, "LabFileEdit");
    labFileEdit_->setGeometry(editX, 48, 120, 24);
    auto* browse = new QPushButton("Browse", this);
    browse->setObjectName("BrowseButton");
    // Tab passes over Browse, but a mouse click does take the focus, so going there from the
    // sample number or a date box still runs that box's exit check.
    browse->setFocusPolicy(Qt::ClickFocus);
    browse->setGeometry(editX + 128, 48, 70, 24);
    label(this, "Label3", "Date Time Analyzed:", 12, 84);
    dateEdits_[0] = MakeDateBox(this, "MaskEdit1", kDateTimeBox);
    dateEdits_[0]->setGeometry(editX, 80, 130, 24);
    label(this, "Label4", "Initial Calibration Dates", 12, 116);
    dateEdits_[1] = MakeDateBox(this, "MaskEdit2", kDayBox);
    dateEdits_[1]->setGeometry(editX, 112, 90, 24);
    dateEdits_[2] = MakeDateBox(this, "MaskEdit3", kDayBox);
    dateEdits_[2]->setGeometry(editX + 100, 112, 90, 24);

    rtLabels_[0] = label(this, "Label5", "Retention Time", editX, 156);
    // Rows stand at y = 184, 216 and 248, and label s + 1 belongs to edit s because label 0 is the
    // heading. All seven are shown or hidden together by refresh.
    for (int s = 0; s < 3; ++s) {
        const int y = 184 + 32 * s;
        rtLabels_[s + 1] =
            label(this, "Label" + QString::number(6 + s), kInternalStandards[s], 12, y + 4);
        rtEdits_[s] = MakeFieldEdit(this, "RTEdit" + QString::number(s + 1));
        rtEdits_[s]->setGeometry(editX, y, 90, 24);
    }
    // The concentrations of the levels are kept but never shown.
    concCombo_ = new QComboBox(this);
    concCombo_->setObjectName("ConcCombo");
    concCombo_->hide();

    buttons_ = new DialogButtonRow(this, kArtSummHelpContext, ui_);
    okButton_ = buttons_->addOk("OkButton");
    cancelButton_ = buttons_->addCancel("CancelButton");
    QPushButton* helpButton = buttons_->addHelp("Button1");
    for (QPushButton* button : {okButton_, cancelButton_, helpButton})
        button->setFixedSize(kButtonWidth, kButtonHeight);
    buttons_->layout()->setSpacing(kButtonGap);

    // textEdited fires for typing only, not for setText, so these connections need no updating_
    // test. The date boxes below use textChanged, which fires for both, and do need it.
    connect(sampleEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { entries_.SampleEdit = text; });
    connect(labFileEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { entries_.LabFileEdit = text; });
    connect(dateEdits_[0], &QLineEdit::textChanged, this, [this] {
        if (!updating_) entries_.MaskEdit1 = DateBoxText(dateEdits_[0]);
    });
    connect(dateEdits_[1], &QLineEdit::textChanged, this, [this] {
        if (!updating_) entries_.MaskEdit2 = DateBoxText(dateEdits_[1]);
    });
    connect(dateEdits_[2], &QLineEdit::textChanged, this, [this] {
        if (!updating_) entries_.MaskEdit3 = DateBoxText(dateEdits_[2]);
    });
    for (int s = 0; s < 3; ++s)
        connect(rtEdits_[s], &QLineEdit::textEdited, this,
                [this, s](const QString& text) { RetentionTimeEdit(entries_, s) = text; });
    connect(concCombo_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!updating_) OnChange(entries_, index);
    });
    connect(browse, &QPushButton::clicked, this, &TARTSummForm::browseClicked);
    connect(okButton_, &QPushButton::clicked, this, &TARTSummForm::okClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    // Only the sample number and the three date boxes have a check on leaving; the other fields
    // are not watched.
    sampleEdit_->installEventFilter(this);
    for (QLineEdit* box : dateEdits_) box->installEventFilter(this);
}

void TARTSummForm::refresh() {
    // Rebuilding the combo moves its current index, for instance to 0 when items are added to an
    // empty list. Without the flag OnChange would take such a passing index for a choice.
    updating_ = true;
    const auto setText = [](QLineEdit* edit, const QString& text) {
        if (edit->text() != text) edit->setText(text);
    };
    setText(sampleEdit_, entries_.SampleEdit);
    setText(labFileEdit_, entries_.LabFileEdit);
    SetDateBoxText(dateEdits_[0], entries_.MaskEdit1);
    SetDateBoxText(dateEdits_[1], entries_.MaskEdit2);
    SetDateBoxText(dateEdits_[2], entries_.MaskEdit3);
    for (int s = 0; s < 3; ++s) setText(rtEdits_[s], RetentionTimeEdit(entries_, s));
    concCombo_->clear();
    concCombo_->addItems(entries_.ConcCombo);
    // A selection outside the list selects nothing.
    concCombo_->setCurrentIndex(
        entries_.selectionIndex < concCombo_->count() ? entries_.selectionIndex : -1);
    updating_ = false;

    for (QLabel* l : rtLabels_) l->setVisible(entries_.retentionTimeShown);
    for (QLineEdit* e : rtEdits_) e->setVisible(entries_.retentionTimeShown);
    placeButtons();
    // Served once and then dropped, even when no control has that name, so that a later refresh
    // does not pull the focus away again.
    if (entries_.focusRequest) {
        if (QLineEdit* target = edit(*entries_.focusRequest))
            target->setFocus(Qt::OtherFocusReason);
        entries_.focusRequest.reset();
    }
}

void TARTSummForm::placeButtons() {
    const bool shown = entries_.retentionTimeShown;
    setFixedSize(kWidth, shown ? kShownHeight : kHiddenHeight);
    buttons_->setGeometry(kButtonLeft, shown ? kShownButtonTop : kHiddenButtonTop,
                          3 * kButtonWidth + 2 * kButtonGap, kButtonHeight);
}

void TARTSummForm::showEvent(QShowEvent* event) {
    // A check left over from an earlier showing is discarded, and the sample number counts as
    // unchecked again.
    pendingExit_ = nullptr;
    sampleChecked_.reset();
    RunGuarded(ui_, [this] {
        OnShow(entries_, sources_.continuing(), sources_.initCal, sources_.levels());
    });
    // OnShow may change which rows are visible, and refresh sets the window size from that; the
    // centring below relies on the final size.
    refresh();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

bool TARTSummForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only Tab, Shift+Tab and the mouse count as leaving. The focus that refresh moves with
        // OtherFocusReason, or that goes with the window's activation, starts no check.
        const bool moved = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::MouseFocusReason;
        // Leaving for Cancel runs no check; the others run once the focus has moved.
        if (moved && QApplication::focusWidget() != cancelButton_ && !pendingExit_) {
            // The first control left stays recorded until its check has run; further focus changes
            // meanwhile do not replace it.
            pendingExit_ = static_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [this] { runPendingExit(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Called by the timer and by okClicked. The pointer is cleared before the check, so the later
// caller finds nothing to do and gets true, and focus changes during a message can record a new
// control.
bool TARTSummForm::runPendingExit() {
    QWidget* control = pendingExit_;
    pendingExit_ = nullptr;
    if (!control || !isVisible()) return true;
    bool accepted = true;
    RunGuarded(ui_, [&] { accepted = exitControl(control); });
    refresh();
    return accepted;
}

bool TARTSummForm::exitControl(QWidget* control) {
    if (control == sampleEdit_) {
        if (!OnSampleExit(entries_, sources_.levels(), ui_)) return false;
        // Recorded only after a pass, and read from the entries once the check is over, so it
        // matches the text okClicked compares.
        sampleChecked_ = entries_.SampleEdit;
        return true;
    }
    // In the order of dateEdits_, so one index serves both arrays. A control found in neither
    // place passes unchecked.
    const ArtSummDate boxes[] = {ArtSummDate::MaskEdit1, ArtSummDate::MaskEdit2,
                                 ArtSummDate::MaskEdit3};
    for (int i = 0; i < 3; ++i)
        if (control == dateEdits_[i]) return OnDateExit(entries_, boxes[i], ui_);
    return true;
}

void TARTSummForm::okClicked() {
    // Clicking OK from a checked box may leave its exit check still queued; it runs now, and a
    // refusal keeps the dialog open.
    if (!runPendingExit()) return;
    // Enter presses OK without leaving the sample number: its check runs here.
    if (entries_.mode == ArtSummMode::CalibrationLevel && sampleChecked_ != entries_.SampleEdit) {
        // Starts false, so a check that does not finish keeps the dialog open. A number that
        // already passed is not checked twice, but one changed since then is: after "VSTD050"
        // passed, typing "VSTD100" and pressing Enter leads here.
        bool passed = false;
        RunGuarded(ui_, [&] { passed = exitControl(sampleEdit_); });
        refresh();
        if (!passed) return;
    }
    bool accepted = false;
    RunGuarded(ui_, [&] { accepted = OkButtonClick(entries_, ui_); });
    // Comes before closing so that, after a refusal, the changed entries and a requested focus
    // reach the controls.
    refresh();
    if (accepted) accept();
}

// The browse function changes only the entries; the refresh brings its result into the controls.
void TARTSummForm::browseClicked() {
    RunGuarded(ui_, [this] { BrowseButtonClick(entries_, ui_); });
    refresh();
}

// The handlers write to entries_ directly, so the helper is given the entries along with the
// dialog to deal with a cancel.
bool TARTSummForm::run() {
    return ExecRestoringOnCancel(*this, entries_);
}

}  // namespace kvr
