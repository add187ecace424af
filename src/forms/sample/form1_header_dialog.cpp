/*
 * Builds the Form 1 header dialog and ties its controls to the header entries. An edit by the user
 * is copied into the entries at once, and refresh() carries the entries back to the controls after
 * a command has changed them; updating_ keeps that copying from being taken for typing. Focus
 * changes pass through one event filter, which saves a control as it is left and saves everything
 * on arrival at a selector, Print or Exit. A refused date sets refusingDate_, and until the focus
 * is back in its box the filter does no saving and printing, leaving and the selector lists are
 * held off.
 */
#include "forms/sample/form1_header_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"
#include "platform/help_key.h"

namespace kvr {

namespace {

// A field listed here gets an editable combo box from makeControl(), so a value outside the list
// can still be typed; the other placed fields get a line edit.
struct ComboItems {
    HeaderIndex field;
    QStringList items;
};

const ComboItems kComboItems[] = {
    {matrix, {"SOIL", "SED", "WATER"}}, {wtVolUnits, {"g", "mL"}}, {level, {"TRACE", "LOW", "MED"}},
    {concUnits, {"ug/L", "ug/kg"}},     {heatedPurge, {"Y", "N"}},
};

// Where a control stands: its label, the unit text after it, grid row and column pair.
struct Placement {
    HeaderIndex field;
    const char* label;
    const char* unit;
    int row;
    // Counts label-control-unit groups, not grid columns: 0 puts the label in grid column 0, 1
    // puts it in column 4.
    int column;
};

// In tab order.
constexpr Placement kPlacements[] = {
    {labName, "Lab Name:", "", 2, 0},
    {contract, "Contract:", "", 2, 1},
    {labCode, "Lab Code:", "", 3, 0},
    {caseNo, "Case No.:", "", 3, 1},
    {modRefNo, "Mod. Ref No.:", "", 4, 0},
    {sdgNo, "SDG No.:", "", 4, 1},
    {matrix, "Matrix: (SOIL/SED/WATER)", "", 5, 0},
    {labFileId, "Lab File ID:", "", 5, 1},
    {sampleWtVol, "Sample wt/vol:", "", 6, 0},
    {wtVolUnits, "g/mL", "", 6, 1},
    {level, "Level: (TRACE/LOW/MED)", "", 7, 0},
    {instrumentId, "Instrument ID:", "", 7, 1},
    {dateReceived, "Date Received:", "", 8, 0},
    {dateAnalyzed, "Date Analyzed:", "", 8, 1},
    {percentMoisture, "% Moisture: not dec.", "", 9, 0},
    {dilutionFactor, "Dilution Factor:", "", 9, 1},
    {gcColumn, "GC Column:", "", 10, 0},
    {columnId, "ID:", "(mm)", 10, 1},
    {columnLength, "Length:", "(m)", 11, 0},
    {heatedPurge, "Heated Purge: (Y/N)", "", 11, 1},
    {soilExtractVolume, "Soil Extract Volume:", "(uL)", 12, 0},
    {soilAliquotVolume, "Soil Aliquot Volume:", "(uL)", 12, 1},
    {purgeVolume, "Purge Volume:", "(mL)", 13, 0},
    {concUnits, "Concentration Units: (ug/l or ug/kg) ", "", 13, 1},
};

// These two fields differ in three ways: they use a masked box, their text goes through the
// DateBox functions, and leaving them can be refused.
bool isDateField(int index) {
    return index == dateReceived || index == dateAnalyzed;
}

// A header edit is wide enough for a laboratory's name, and grows with a
// longer text, so that its whole value shows.
void fitWholeText(QLineEdit* edit) {
    const QFontMetrics metrics(edit->font());
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int base = metrics.horizontalAdvance(QString(26, QLatin1Char('n')));
    const int text = metrics.horizontalAdvance(edit->text()) + metrics.averageCharWidth() * 2;
    // The text sets the width between one and three times the base. With a base of 200 pixels, a
    // text of 150 gives 200, one of 350 gives 350 and one of 900 gives 600, each plus the frame.
    edit->setMinimumWidth(std::max(base, std::min(text, base * 3)) + frame);
}

// Focus that comes and goes with the window's activation or a drop-down list
// is no entering or leaving of a control.
bool movesBetweenControls(const QEvent* event) {
    // The cast is valid for focus events only, so the caller has to check the event type first.
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TForm1Header::TForm1Header(Form1HeaderEntries& entries, DataFileSet& files,
                           const QString& applicationFolder, Ui& ui, PrintTargetSource printTarget,
                           QWidget* parent)
    : QDialog(parent),
      entries_(entries),
      files_(files),
      applicationFolder_(applicationFolder),
      ui_(ui),
      printTarget_(std::move(printTarget)) {
    // The controls must exist before refresh(), which writes to the control of each header field.
    build();
    refresh();
}

// Wraps a fixed target as a source. The lambda keeps a reference, so the target must outlive the
// dialog, and its return type is spelled out because a plain lambda would return a copy.
TForm1Header::TForm1Header(Form1HeaderEntries& entries, DataFileSet& files,
                           const QString& applicationFolder, Ui& ui, PrintTarget& printTarget,
                           QWidget* parent)
    : TForm1Header(entries, files, applicationFolder, ui,
                   PrintTargetSource([&printTarget]() -> PrintTarget& { return printTarget; }),
                   parent) {}

void TForm1Header::build() {
    setWindowTitle("Form 1 Header Input");
    auto* grid = new QGridLayout;
    // Column 3 is the gap between the two groups: label, control and unit take columns 0 to 2 on
    // the left and 4 to 6 on the right.
    grid->setColumnMinimumWidth(3, 16);

    auto* zrt = makeSelector(HeaderControlName(zrtSampleNo));
    auto* lab = makeSelector(HeaderControlName(labSampleId));
    fileCombo_ = makeSelector("FileComboBox");
    controls_[zrtSampleNo] = zrt;
    controls_[labSampleId] = lab;
    grid->addWidget(new QLabel("ZRT Sample Number", this), 0, 0);
    grid->addWidget(zrt, 0, 1, 1, 2);
    grid->addWidget(new QLabel("Lab Sample ID:", this), 0, 4);
    grid->addWidget(lab, 0, 5, 1, 2);
    grid->addWidget(new QLabel("File:", this), 1, 0);
    grid->addWidget(fileCombo_, 1, 1, 1, 6);
    connect(zrt->lineEdit(), &QLineEdit::textEdited, this,
            [this, zrt](const QString& text) { selectorEdited(zrt, zrtSampleNo, text); });
    connect(lab->lineEdit(), &QLineEdit::textEdited, this,
            [this, lab](const QString& text) { selectorEdited(lab, labSampleId, text); });
    connect(fileCombo_->lineEdit(), &QLineEdit::textEdited, this, [this] { fileEdited(); });

    // Creating the controls in table order gives the tab order, as Qt chains widgets in the order
    // they are made. With the two selectors above, the table has to cover each header field:
    // refresh() goes through all the indexes and would use a null pointer for one left out.
    for (const Placement& place : kPlacements)
        AddLabelledControl(grid, place.row, place.column, place.label, makeControl(place.field),
                           place.unit);

    printButton_ = new QPushButton("Print Form", this);
    enterButton_ = new QPushButton("Enter TICs", this);
    auto* loadButton = new QPushButton("Load ", this);
    loadButton->setToolTip("Loads common Information");
    auto* saveDefaultButton = new QPushButton("Save as Default", this);
    auto* readDefaultButton = new QPushButton("Read Default", this);
    // Exit closes the dialog as Escape does: the row's close button.
    auto* row = new DialogButtonRow(this, kForm1HelpContext, ui_);
    // The mode is read when the help context is asked for, as showInMode() can change it after the
    // button is made.
    QPushButton* helpButton =
        row->addHelp("Button5", [this] { return Form1HeaderHelpContext(entries().mode); });
    okButton_ = row->addRoleButton("Exit", "OkButton", QDialogButtonBox::RejectRole);
    printButton_->setObjectName("PrintButton");
    enterButton_->setObjectName("EnterButton");
    loadButton->setObjectName("Button2");
    saveDefaultButton->setObjectName("Button3");
    readDefaultButton->setObjectName("Button4");
    // Stays hidden and disabled until showInMode() is called with the TIC mode.
    enterButton_->hide();
    enterButton_->setEnabled(false);
    // Lets eventFilter() see the focus arrive on Print and Exit, where it saves all the fields.
    printButton_->installEventFilter(this);
    okButton_->installEventFilter(this);

    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(enterButton_, &QPushButton::clicked, this, &TForm1Header::enterTicsClicked);
    connect(loadButton, &QPushButton::clicked, this, [this] {
        LoadCommonInformation(entries(), applicationFolder_, ui_);
        refresh();
    });
    connect(saveDefaultButton, &QPushButton::clicked, this,
            [this] { SaveDefaults(entries(), applicationFolder_, ui_); });
    connect(readDefaultButton, &QPushButton::clicked, this, [this] {
        ReadDefaults(entries(), applicationFolder_, ui_);
        refresh();
    });
    connect(okButton_, &QPushButton::clicked, this, [this] { leave(); });
    // Exit stores the fields as its focus arrives: Enter is left to the controls.
    GiveButtonsMnemonics(this);
    SetHelpContext(helpButton, kForm1HeaderHelpButtonContext);

    auto* buttons = new QHBoxLayout;
    // Push buttons in a QDialog are auto-default by default, and Enter in an edit would then press
    // one of them.
    for (QPushButton* button : {printButton_, enterButton_, loadButton, saveDefaultButton,
                                readDefaultButton, helpButton, okButton_})
        button->setAutoDefault(false);
    for (QPushButton* button :
         {printButton_, enterButton_, loadButton, saveDefaultButton, readDefaultButton})
        buttons->addWidget(button);
    buttons->addWidget(row, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

QComboBox* TForm1Header::makeSelector(const QString& name) {
    DropDownCombo* combo = MakeEditableCombo(this, name);
    combo->setMinimumContentsLength(16);
    // The current sample is saved before the list opens, because choosing an item moves the
    // entries to another sample. With a refused date the list stays closed.
    combo->onDropDown = [this] {
        if (!datesAccepted()) return false;
        saveAll();
        return true;
    };
    combo->installEventFilter(this);
    // activated comes only from a choice by the user, so the setCurrentIndex() calls in refresh()
    // do not select a sample again.
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        SelectSample(entries(), files_, item);
        refresh();
    });
    return combo;
}

QWidget* TForm1Header::makeControl(int index) {
    const QString name = HeaderControlName(index);
    QWidget* widget = nullptr;
    const auto items = std::find_if(std::begin(kComboItems), std::end(kComboItems),
                                    [index](const ComboItems& c) { return c.field == index; });
    if (items != std::end(kComboItems)) {
        QComboBox* combo = MakeEditableCombo(this, name, items->items);
        // This signal also comes when the program sets the text, as textChanged does for the line
        // edits below; controlEdited() tells the two apart by updating_.
        connect(combo, &QComboBox::editTextChanged, this, [this, index] { controlEdited(index); });
        widget = combo;
    } else {
        auto* edit = isDateField(index) ? MakeDateBox(this, name, kHeaderDateBox)
                                        : MakeFieldEdit(this, name);
        connect(edit, &QLineEdit::textChanged, this, [this, index] { controlEdited(index); });
        if (!isDateField(index)) {
            fitWholeText(edit);
            connect(edit, &QLineEdit::textChanged, edit, [edit] { fitWholeText(edit); });
        }
        widget = edit;
    }
    widget->installEventFilter(this);
    // The position in controls_ is the header index; eventFilter() relies on this to get from a
    // widget back to its field.
    controls_[static_cast<size_t>(index)] = widget;
    return widget;
}

void TForm1Header::showInMode(Form1Mode mode) {
    // The mode must be set before show(), which runs showEvent() and there prepares the entries.
    // If the dialog is already visible, show() does nothing and the window is only brought to the
    // front.
    entries().mode = mode;
    setWindowTitle(Form1HeaderCaption(mode));
    const bool tic = mode == Form1Mode::Tic;
    enterButton_->setVisible(tic);
    enterButton_->setEnabled(tic);
    show();
    raise();
    activateWindow();
}

void TForm1Header::showSample(int sample) {
    SelectSample(entries(), files_, sample);
    refresh();
}

void TForm1Header::reset() {
    ResetForm1Header(entries());
    refresh();
}

void TForm1Header::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored; the entries are then left as they are.
    if (event->spontaneous()) return;
    // Returns the index of the header field that is to take the focus.
    const int focus = ShowForm1Header(entries(), files_);
    refresh();
    control(focus)->setFocus();
}

QString TForm1Header::controlText(int index) const {
    QWidget* widget = control(index);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    auto* edit = static_cast<QLineEdit*>(widget);
    return isDateField(index) ? DateBoxText(edit) : edit->text();
}

void TForm1Header::setControlText(int index, const QString& text) {
    QWidget* widget = control(index);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Setting an equal text would still move the caret to the end. This matters when an edit
        // of the matrix field causes a refresh while the user is typing in it.
        if (combo->currentText() != text) combo->setEditText(text);
        return;
    }
    auto* edit = static_cast<QLineEdit*>(widget);
    if (isDateField(index)) {
        SetDateBoxText(edit, text);
    } else if (edit->text() != text) {
        edit->setText(text);
    }
}

void TForm1Header::fillSelector(QComboBox* combo, const QStringList& items) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // The list is rebuilt only when it differs, since clear() also drops the current item and the
    // edit text.
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    if (entries().currentSample < combo->count()) combo->setCurrentIndex(entries().currentSample);
}

void TForm1Header::refresh() {
    // The earlier value is put back instead of false, so a refresh inside another update does not
    // end that update's protection.
    const bool wasUpdating = updating_;
    updating_ = true;
    fillSelector(static_cast<QComboBox*>(control(zrtSampleNo)), entries().ZRTItems);
    fillSelector(static_cast<QComboBox*>(control(labSampleId)), entries().LabItems);
    fillSelector(fileCombo_, entries().FileItems);
    // Must follow fillSelector(), whose setCurrentIndex() puts the item's text in the edit. The
    // loop below does the same for the two sample selectors.
    fileCombo_->setEditText(entries().FileComboBox);
    for (int index = 0; index < kHeaderFieldCount; ++index)
        setControlText(index, HeaderControl(entries(), index));
    updating_ = wasUpdating;
}

void TForm1Header::controlEdited(int index) {
    if (updating_) return;
    HeaderControl(entries(), index) = controlText(index);
    if (index == matrix) {
        // The rules may change other entries, so all the controls are shown again, not just this
        // one.
        ApplyMatrixRules(entries());
        refresh();
    }
}

// Typing in a sample selector renames the current sample rather than searching for another. The
// entries are changed first, then the matching list item, so that the list agrees with them and
// the next refresh() need not rebuild it.
void TForm1Header::selectorEdited(QComboBox* combo, HeaderIndex field, const QString& text) {
    if (updating_) return;
    HeaderControl(entries(), field) = text;
    RenameSample(entries(), field);
    const int sample = entries().currentSample;
    // Without a list item for the current sample there is nothing to keep in step; the entry has
    // been changed already.
    if (sample < 0 || sample >= combo->count()) return;
    // Read before the item changes, as changing the item or the current index can rewrite the
    // edit's text and move the caret. If the index had to move, the caret goes to the end of the
    // text instead.
    const int caret = combo->lineEdit()->cursorPosition();
    updating_ = true;
    combo->setItemText(sample, text);
    const bool moved = combo->currentIndex() != sample;
    if (moved) combo->setCurrentIndex(sample);
    combo->lineEdit()->setCursorPosition(moved ? static_cast<int>(text.size()) : caret);
    updating_ = false;
}

// Typing in the file selector does not last: the edit is set back to the text held in the entries
// after each change.
void TForm1Header::fileEdited() {
    RestoreFileText(entries());
    updating_ = true;
    fileCombo_->setEditText(entries().FileComboBox);
    updating_ = false;
}

bool TForm1Header::eventFilter(QObject* watched, QEvent* event) {
    const bool selector =
        watched == control(zrtSampleNo) || watched == control(labSampleId) || watched == fileCombo_;
    // Return in a selector would choose the sample whose name the text matches.
    if (selector && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    const bool focusIn = event->type() == QEvent::FocusIn;
    const bool focusOut = event->type() == QEvent::FocusOut;
    // While a date is being refused, focus changes go to the base class only, so the control
    // reached by mistake is neither saved nor exited.
    if ((!focusIn && !focusOut) || !movesBetweenControls(event) || refusingDate_)
        return QDialog::eventFilter(watched, event);
    const bool savesAllOnEnter = selector || watched == printButton_ || watched == okButton_;
    if (focusIn && savesAllOnEnter) saveAll();
    if (focusOut) {
        // The file selector and the buttons are not in controls_, so leaving them exits no field.
        // Qt sends the focus-out before the next control's focus-in, so a field is exited, or its
        // date refused, before saveAll() could run for the next one.
        const auto found = std::find(controls_.begin(), controls_.end(), watched);
        if (found != controls_.end()) exitControl(static_cast<int>(found - controls_.begin()));
    }
    return QDialog::eventFilter(watched, event);
}

void TForm1Header::exitControl(int index) {
    if (!isDateField(index)) {
        SaveControl(entries(), files_, index);
        return;
    }
    if (AcceptableDateText(HeaderControl(entries(), index))) {
        ExitDateField(entries(), files_, static_cast<HeaderIndex>(index), ui_);
        return;
    }
    // Refused: the control that takes the focus now is not entered, and the
    // message comes once the focus change is over.
    refusingDate_ = true;
    // A zero timer fires once control is back in the event loop. Tab out of a bad date thus runs:
    // focus-out sets the flag, the next control's focus-in is ignored, then the message comes and
    // the focus returns.
    QTimer::singleShot(0, this, [this, index] { exitDateField(index); });
}

void TForm1Header::exitDateField(int index) {
    ExitDateField(entries(), files_, static_cast<HeaderIndex>(index), ui_);
    control(index)->setFocus(Qt::OtherFocusReason);
    // The flag is cleared one turn of the event loop later, so that the focus events caused by the
    // message and by setFocus() are still ignored.
    QTimer::singleShot(0, this, [this] { refusingDate_ = false; });
}

void TForm1Header::saveAll() {
    SaveAll(entries(), files_);
}

bool TForm1Header::datesAccepted() {
    // The refusal is already under way and its message is on its way or showing, so no second one
    // is raised.
    if (refusingDate_) return false;
    // Escape and the drop-down leave a refused date without a focus change.
    for (const HeaderIndex field : {dateReceived, dateAnalyzed}) {
        // Only the box with the focus needs the test: a date box left for another control was
        // tested by exitControl(). The entries hold its current text, since controlEdited() stores
        // each change.
        if (!control(field)->hasFocus() || AcceptableDateText(HeaderControl(entries(), field)))
            continue;
        ExitDateField(entries(), files_, field, ui_);
        return false;
    }
    return true;
}

void TForm1Header::print() {
    if (!datesAccepted()) return;
    // The target is asked for at each print and inside the guarded command, not when the dialog is
    // made.
    RunGuarded(ui_, [&] { PrintForm1Command(entries(), files_, printTarget_(), ui_, printTic_); });
}

// QDialog sends both Escape and the close box here. The base reject() is not called, so a refused
// date leaves the dialog open: QDialog ignores a close when the window is still visible
// afterwards.
void TForm1Header::reject() {
    leave();
}

// The order matters: dates are checked before anything is saved, and exited() comes after the
// hiding, when the main window may show itself. The dialog is only hidden, so showInMode() can
// bring it back.
void TForm1Header::leave() {
    if (!datesAccepted()) return;
    saveAll();
    hide();
    emit exited();
}

}  // namespace kvr
