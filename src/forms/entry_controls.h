#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <tuple>

#include "forms/date_box.h"

class QGridLayout;
class QValidator;
class QWidget;

namespace kvr {

// The controls every entry dialog builds from.

// A masked date or time box of the given shape (forms/date_box.h). A one-digit
// month, day or hour typed before its separator takes a leading zero.
class DateBox : public QLineEdit {
  public:
    DateBox(QWidget* parent, const DateBoxShape& shape);
    const DateBoxShape& shape() const { return shape_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    DateBoxShape shape_;
};

DateBox* MakeDateBox(QWidget* parent, const QString& name, const DateBoxShape& shape);
// The box's text as the dialogs keep it: a blank in each place not typed
// ("  /  /       :  " when nothing is).
QString DateBoxText(const QLineEdit* box);
// Shows a kept date text in the box.
void SetDateBoxText(QLineEdit* box, const QString& text);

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

// Runs the entry dialog modally; true on OK. Cancel, Escape or the window's
// close put the values back as they were when it was shown.
template <class... Values>
bool ExecRestoringOnCancel(QDialog& dialog, Values&... values) {
    const std::tuple<Values...> shown{values...};
    if (dialog.exec() == QDialog::Accepted) return true;
    std::tie(values...) = shown;
    return false;
}

// A grid of labelled controls: the label in column 4 * pair, the control
// after it, the unit text (if any) after that. The label is the control's buddy.
void AddLabelledControl(QGridLayout* grid, int row, int pair, const QString& label,
                        QWidget* control, const QString& unit = {});

}  // namespace kvr
