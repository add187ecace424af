#include "forms/entry_controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kvr {

namespace {

// Qt's form of the date boxes' mask: optional digits, "_" shown for a blank.
const QString kDateMask = QStringLiteral("00/00/0000 00:00;_");
constexpr QChar kMaskBlank = u'_';

// A date text as the box takes it: the blanks of digit places as "_".
QString dateBoxInput(const QString& text) {
    QString input = text;
    for (qsizetype i = 0; i < input.size() && i < kDateMask.indexOf(';'); ++i)
        if (kDateMask.at(i) == u'0' && input.at(i) == u' ') input[i] = kMaskBlank;
    return input;
}

}  // namespace

QLineEdit* MakeDateBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setInputMask(kDateMask);
    return box;
}

QString DateBoxText(const QLineEdit* box) {
    // The box's text with its literals and a blank in each place not typed.
    return box->displayText().replace(kMaskBlank, u' ');
}

void SetDateBoxText(QLineEdit* box, const QString& text) {
    if (DateBoxText(box) != text) box->setText(dateBoxInput(text));
}

QLineEdit* MakeMaskedBox(QWidget* parent, const QString& name, const QString& mask) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setInputMask(mask);
    return box;
}

QString MaskedBoxText(const QLineEdit* box) {
    return box->displayText().replace(kMaskBlank, u' ');
}

void SetMaskedBoxText(QLineEdit* box, const QString& text) {
    if (MaskedBoxText(box) == text) return;
    // The digit places of the mask take "_" for a blank.
    const QString mask = box->inputMask().section(u';', 0, 0);
    QString input = text;
    for (qsizetype i = 0; i < input.size() && i < mask.size(); ++i)
        if (mask.at(i) == u'0' && input.at(i) == u' ') input[i] = kMaskBlank;
    box->setText(input);
}

QValidator* BatchFieldValidator(QObject* parent) {
    return new QRegularExpressionValidator(QRegularExpression("[^;\\r\\n]*"), parent);
}

QLineEdit* MakeFieldEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setValidator(BatchFieldValidator(edit));
    return edit;
}

void DropDownCombo::showPopup() {
    if (!onDropDown || onDropDown()) QComboBox::showPopup();
}

DropDownCombo* MakeEditableCombo(QWidget* parent, const QString& name, const QStringList& items) {
    auto* combo = new DropDownCombo(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setValidator(BatchFieldValidator(combo));
    combo->addItems(items);
    return combo;
}

void AddLabelledControl(QGridLayout* grid, int row, int pair, const QString& label,
                        QWidget* control, const QString& unit) {
    QWidget* parent = grid->parentWidget() ? grid->parentWidget() : control->parentWidget();
    auto* caption = new QLabel(label, parent);
    caption->setBuddy(control);
    const int column = pair * 4;
    grid->addWidget(caption, row, column);
    grid->addWidget(control, row, column + 1);
    if (!unit.isEmpty()) grid->addWidget(new QLabel(unit, parent), row, column + 2);
}

}  // namespace kvr
