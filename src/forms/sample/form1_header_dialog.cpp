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
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/command_guard.h"
#include "platform/help_key.h"

namespace kvr {

namespace {

// Qt's form of the date boxes' mask: optional digits, "_" shown for a blank.
const QString kDateMask = QStringLiteral("00/00/0000 00:00;_");
// The Help button's own help-key context.
constexpr int kHelpButtonContext = 405;
constexpr QChar kMaskBlank = u'_';

// A date text as the box takes it: the blanks of digit places as "_".
QString dateBoxInput(const QString& text) {
    QString input = text;
    for (qsizetype i = 0; i < input.size() && i < kDateMask.indexOf(';'); ++i)
        if (kDateMask.at(i) == u'0' && input.at(i) == u' ') input[i] = kMaskBlank;
    return input;
}

// A combo box that says when its list is about to drop down.
class DropDownCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;

    void showPopup() override {
        if (onDropDown) onDropDown();
        QComboBox::showPopup();
    }
};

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

bool isDateField(int index) {
    return index == dateReceived || index == dateAnalyzed;
}

// Focus that comes and goes with the window's activation or a drop-down list
// is no entering or leaving of a control.
bool movesBetweenControls(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// A batch file keeps each header value as a field ended by ";": a value must
// hold neither a ";" nor a line break.
QValidator* batchFieldValidator(QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression("[^;\\r\\n]*"), parent);
}

DropDownCombo* editableCombo(QWidget* parent, const QString& name) {
    auto* combo = new DropDownCombo(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setValidator(batchFieldValidator(combo));
    return combo;
}

}  // namespace

TForm1Header::TForm1Header(AppState& state, Ui& ui, PrintTargetSource printTarget, QWidget* parent)
    : QDialog(parent), state_(state), ui_(ui), printTarget_(std::move(printTarget)) {
    build();
    refresh();
}

TForm1Header::TForm1Header(AppState& state, Ui& ui, PrintTarget& printTarget, QWidget* parent)
    : TForm1Header(state, ui,
                   PrintTargetSource([&printTarget]() -> PrintTarget& { return printTarget; }),
                   parent) {}

void TForm1Header::build() {
    setWindowTitle("Form 1 Header Input");
    auto* grid = new QGridLayout;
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

    for (const Placement& place : kPlacements) {
        QWidget* widget = makeControl(place.field);
        auto* label = new QLabel(place.label, this);
        label->setBuddy(widget);
        const int column = place.column * 4;
        grid->addWidget(label, place.row, column);
        grid->addWidget(widget, place.row, column + 1);
        if (*place.unit) grid->addWidget(new QLabel(place.unit, this), place.row, column + 2);
    }

    printButton_ = new QPushButton("Print Form", this);
    enterButton_ = new QPushButton("Enter TICs", this);
    auto* loadButton = new QPushButton("Load ", this);
    loadButton->setToolTip("Loads common Information");
    auto* saveDefaultButton = new QPushButton("Save as Default", this);
    auto* readDefaultButton = new QPushButton("Read Default", this);
    auto* helpButton = new QPushButton("Help", this);
    okButton_ = new QPushButton("Exit", this);
    printButton_->setObjectName("PrintButton");
    enterButton_->setObjectName("EnterButton");
    loadButton->setObjectName("Button2");
    saveDefaultButton->setObjectName("Button3");
    readDefaultButton->setObjectName("Button4");
    helpButton->setObjectName("Button5");
    okButton_->setObjectName("OkButton");
    enterButton_->hide();
    enterButton_->setEnabled(false);
    printButton_->installEventFilter(this);
    okButton_->installEventFilter(this);

    connect(printButton_, &QPushButton::clicked, this, [this] { print(); });
    connect(enterButton_, &QPushButton::clicked, this, &TForm1Header::enterTicsClicked);
    connect(loadButton, &QPushButton::clicked, this, [this] {
        LoadCommonInformation(entries(), state_.applicationFolder, ui_);
        refresh();
    });
    connect(saveDefaultButton, &QPushButton::clicked, this,
            [this] { SaveDefaults(entries(), state_.applicationFolder, ui_); });
    connect(readDefaultButton, &QPushButton::clicked, this, [this] {
        ReadDefaults(entries(), state_.applicationFolder, ui_);
        refresh();
    });
    connect(helpButton, &QPushButton::clicked, this,
            [this] { ui_.showHelp(Form1HeaderHelpContext(entries().mode)); });
    connect(okButton_, &QPushButton::clicked, this, [this] { leave(); });
    InstallHelpKey(this, Form1HeaderHelpContext(Form1Mode::FormI), ui_);
    SetHelpContext(helpButton, kHelpButtonContext);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {printButton_, enterButton_, loadButton, saveDefaultButton,
                                readDefaultButton, helpButton, okButton_}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);
}

QComboBox* TForm1Header::makeSelector(const QString& name) {
    DropDownCombo* combo = editableCombo(this, name);
    combo->setMinimumContentsLength(16);
    combo->onDropDown = [this] { saveAll(); };
    combo->installEventFilter(this);
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this](int item) {
        SelectSample(entries(), state_.files, item);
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
        QComboBox* combo = editableCombo(this, name);
        combo->addItems(items->items);
        connect(combo, &QComboBox::editTextChanged, this, [this, index] { controlEdited(index); });
        widget = combo;
    } else {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        if (isDateField(index))
            edit->setInputMask(kDateMask);
        else
            edit->setValidator(batchFieldValidator(edit));
        connect(edit, &QLineEdit::textChanged, this, [this, index] { controlEdited(index); });
        widget = edit;
    }
    widget->installEventFilter(this);
    controls_[static_cast<size_t>(index)] = widget;
    return widget;
}

void TForm1Header::showInMode(Form1Mode mode) {
    entries().mode = mode;
    setWindowTitle(Form1HeaderCaption(mode));
    const bool tic = mode == Form1Mode::Tic;
    enterButton_->setVisible(tic);
    enterButton_->setEnabled(tic);
    show();
    raise();
    activateWindow();
}

void TForm1Header::reset() {
    ResetForm1Header(entries());
    refresh();
}

void TForm1Header::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    const int focus = ShowForm1Header(entries(), state_.files);
    refresh();
    control(focus)->setFocus();
}

QString TForm1Header::controlText(int index) const {
    QWidget* widget = control(index);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    auto* edit = static_cast<QLineEdit*>(widget);
    if (!isDateField(index)) return edit->text();
    // The box's text with its literals and a blank in each place not typed.
    return edit->displayText().replace(kMaskBlank, u' ');
}

void TForm1Header::setControlText(int index, const QString& text) {
    QWidget* widget = control(index);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->currentText() != text) combo->setEditText(text);
        return;
    }
    auto* edit = static_cast<QLineEdit*>(widget);
    if (isDateField(index)) {
        if (controlText(index) != text) edit->setText(dateBoxInput(text));
    } else if (edit->text() != text) {
        edit->setText(text);
    }
}

void TForm1Header::fillSelector(QComboBox* combo, const QStringList& items) {
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
        combo->clear();
        combo->addItems(items);
    }
    if (entries().currentSample < combo->count()) combo->setCurrentIndex(entries().currentSample);
}

void TForm1Header::refresh() {
    const bool wasUpdating = updating_;
    updating_ = true;
    fillSelector(static_cast<QComboBox*>(control(zrtSampleNo)), entries().ZRTItems);
    fillSelector(static_cast<QComboBox*>(control(labSampleId)), entries().LabItems);
    fillSelector(fileCombo_, entries().FileItems);
    fileCombo_->setEditText(entries().FileComboBox);
    for (int index = 0; index < kHeaderFieldCount; ++index)
        setControlText(index, HeaderControl(entries(), index));
    updating_ = wasUpdating;
}

void TForm1Header::controlEdited(int index) {
    if (updating_) return;
    HeaderControl(entries(), index) = controlText(index);
    if (index == matrix) {
        ApplyMatrixRules(entries());
        refresh();
    }
}

void TForm1Header::selectorEdited(QComboBox* combo, HeaderIndex field, const QString& text) {
    if (updating_) return;
    HeaderControl(entries(), field) = text;
    RenameSample(entries(), field);
    const int sample = entries().currentSample;
    if (sample < 0 || sample >= combo->count()) return;
    const int caret = combo->lineEdit()->cursorPosition();
    updating_ = true;
    combo->setItemText(sample, text);
    const bool moved = combo->currentIndex() != sample;
    if (moved) combo->setCurrentIndex(sample);
    combo->lineEdit()->setCursorPosition(moved ? static_cast<int>(text.size()) : caret);
    updating_ = false;
}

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
    if ((!focusIn && !focusOut) || !movesBetweenControls(event) || refusingDate_)
        return QDialog::eventFilter(watched, event);
    const bool savesAllOnEnter = selector || watched == printButton_ || watched == okButton_;
    if (focusIn && savesAllOnEnter) saveAll();
    if (focusOut) {
        const auto found = std::find(controls_.begin(), controls_.end(), watched);
        if (found != controls_.end()) exitControl(static_cast<int>(found - controls_.begin()));
    }
    return QDialog::eventFilter(watched, event);
}

void TForm1Header::exitControl(int index) {
    if (!isDateField(index)) {
        SaveControl(entries(), state_.files, index);
        return;
    }
    if (AcceptableDateText(HeaderControl(entries(), index))) {
        ExitDateField(entries(), state_.files, static_cast<HeaderIndex>(index), ui_);
        return;
    }
    // Refused: the control that takes the focus now is not entered, and the
    // message comes once the focus change is over.
    refusingDate_ = true;
    QTimer::singleShot(0, this, [this, index] { exitDateField(index); });
}

void TForm1Header::exitDateField(int index) {
    ExitDateField(entries(), state_.files, static_cast<HeaderIndex>(index), ui_);
    control(index)->setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] { refusingDate_ = false; });
}

void TForm1Header::saveAll() {
    SaveAll(entries(), state_.files);
}

void TForm1Header::print() {
    if (refusingDate_) return;
    RunGuarded(ui_,
               [&] { PrintForm1Command(entries(), state_.files, printTarget_(), ui_, printTic_); });
}

void TForm1Header::reject() {
    leave();
}

void TForm1Header::leave() {
    saveAll();
    hide();
    emit exited();
}

}  // namespace kvr
