/*
 * Builds the input controls of the entry dialogs and places them with their captions. A date box
 * has two spellings of a blank place: the mask shows "_", while callers read and write a space.
 * DateBoxText and SetDateBoxText convert between the two, and the box's own key handling goes
 * through them as well.
 */
#include "forms/entry_controls.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kvr {

namespace {

constexpr QChar kMaskBlank = u'_';

// Qt's form of a shape's mask: "9" a required digit, "0" an optional one,
// "_" shown for a blank.
QString inputMaskOf(const DateBoxShape& shape) {
    // The shape uses "0" and "9" the opposite way round from Qt, so both are swapped in one pass:
    // "99/00" becomes "00/99;_". Two replacements in a row would turn both into the same digit.
    QString mask = QString::fromLatin1(shape.places);
    for (QChar& c : mask) {
        if (c == u'0')
            c = u'9';
        else if (c == u'9')
            c = u'0';
    }
    return mask + ";_";
}

}  // namespace

DateBox::DateBox(QWidget* parent, const DateBoxShape& shape) : QLineEdit(parent), shape_(shape) {
    setInputMask(inputMaskOf(shape));
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Padding works from the cursor position, so it is skipped when a selection is about to be
    // replaced. Keys without a single character of text, such as the arrows, go to QLineEdit.
    if (typed.size() == 1 && !hasSelectedText()) {
        if (auto padded =
                PadBeforeSeparator(DateBoxText(this), cursorPosition(), typed.at(0), shape_)) {
            SetDateBoxText(this, padded->text);
            // Must follow the new text, because setText moves the cursor to the end.
            setCursorPosition(padded->cursor);
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

DateBox* MakeDateBox(QWidget* parent, const QString& name, const DateBoxShape& shape) {
    auto* box = new DateBox(parent, shape);
    box->setObjectName(name);
    return box;
}

QString DateBoxText(const QLineEdit* box) {
    return box->displayText().replace(kMaskBlank, u' ');
}

void SetDateBoxText(QLineEdit* box, const QString& text) {
    // Writing the same text again would lose the cursor position and the undo history.
    if (DateBoxText(box) == text) return;
    // The digit places of the mask take "_" for a blank.
    const QString mask = box->inputMask().section(u';', 0, 0);
    QString input = text;
    // Separators are left alone: with the mask "00/00", " 1/  " is written as "_1/__".
    for (qsizetype i = 0; i < input.size() && i < mask.size(); ++i)
        if ((mask.at(i) == u'0' || mask.at(i) == u'9') && input.at(i) == u' ')
            input[i] = kMaskBlank;
    box->setText(input);
}

QValidator* BatchFieldValidator(QObject* parent) {
    // The validator matches the pattern against the whole text, so an empty field passes.
    return new QRegularExpressionValidator(QRegularExpression("[^;\\r\\n]*"), parent);
}

QLineEdit* MakeFieldEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(BatchFieldValidator(edit));
    return edit;
}

void DropDownCombo::showPopup() {
    // With no onDropDown set, the list drops as in a plain combo box.
    if (!onDropDown || onDropDown()) QComboBox::showPopup();
}

DropDownCombo* MakeEditableCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new DropDownCombo(parent);
    combo->setObjectName(name);
    // Comes before the completer and the validator, which QComboBox passes to its line edit and
    // ignores while there is none.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setValidator(BatchFieldValidator(combo));
    combo->addItems(items);
    return combo;
}

void AddLabelledControl(QGridLayout* grid, int row, int pair, const QString& label,
                        QWidget* control, const QString& unit) {
    // A layout not yet set on a widget has no parent widget; the control's parent then owns the
    // labels.
    QWidget* parent = grid->parentWidget() ? grid->parentWidget() : control->parentWidget();
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(control);
    // Pair 1 takes columns 4 to 6 for label, control and unit, and leaves column 7 free as a gap.
    const int column = pair * 4;
    grid->addWidget(caption, row, column);
    grid->addWidget(control, row, column + 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, column + 2);
}

}  // namespace kvr
