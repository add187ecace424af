#pragma once

#include <QComboBox>
#include <QString>
#include <functional>

class QGridLayout;
class QLineEdit;
class QValidator;
class QWidget;

namespace kvr {

// The controls every entry dialog builds from.

// A masked "mm/dd/yyyy hh:nn" date box.
QLineEdit* MakeDateBox(QWidget* parent, const QString& name);
// The box's text as the dialogs keep it: "  /  /       :  " when nothing is typed.
QString DateBoxText(const QLineEdit* box);
// Shows a kept date text in the box.
void SetDateBoxText(QLineEdit* box, const QString& text);

// A masked box of another shape; the mask in Qt's form with "_" for a blank
// ("00/00/0000;_" for a date alone, "00:00;_" for a time).
QLineEdit* MakeMaskedBox(QWidget* parent, const QString& name, const QString& mask);
// Its text with a blank in each place not typed, and back.
QString MaskedBoxText(const QLineEdit* box);
void SetMaskedBoxText(QLineEdit* box, const QString& text);

// A batch file keeps each value as a field ended by ";": a typed value must
// hold neither a ";" nor a line break.
QValidator* BatchFieldValidator(QObject* parent);
// A one-line edit that refuses what a batch file cannot hold.
QLineEdit* MakeFieldEdit(QWidget* parent, const QString& name);

// A combo box that says when its list is about to drop down; the list drops
// only when onDropDown agrees.
class DropDownCombo : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<bool()> onDropDown;

    void showPopup() override;
};

// An editable combo box with the batch field validator and no completion.
DropDownCombo* MakeEditableCombo(QWidget* parent, const QString& name,
                                 const QStringList& items = {});

// A grid of labelled controls: the label in column 4 * pair, the control
// after it, the unit text (if any) after that. The label is the control's buddy.
void AddLabelledControl(QGridLayout* grid, int row, int pair, const QString& label,
                        QWidget* control, const QString& unit = {});

}  // namespace kvr
