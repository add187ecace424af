/*
 * Lets the user choose the kind of limits and the ranges file for Form II. The entries hold the
 * values: a radio click or a browse changes them at once, and refresh copies them back to the
 * controls on showing. The rules for a valid file and for OK sit in the Form2 functions called
 * from here. Since the entries change before OK is pressed, run goes through ExecRestoringOnCancel
 * instead of a plain exec.
 */
#include "forms/sample/form2_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"

namespace kvr {

TForm2Dlg::TForm2Dlg(Form2Entries& entries, RememberedFolders& folders, QString openFilter, Ui& ui,
                     QWidget* parent)
    : QDialog(parent),
      entries_(entries),
      folders_(folders),
      openFilter_(std::move(openFilter)),
      ui_(ui) {
    setWindowTitle("Form 2 Advisory Recovery Ranges");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel("Please indicate the type of limits to use for Form 2 -", this);
    auto* label2 = new QLabel("Monitoring Compound Recovery", this);
    label1->setObjectName("Label1");
    label2->setObjectName("Label2");
    layout->addWidget(label1);
    layout->addWidget(label2);

    const char* captions[] = {"Water Limits", "Soil Limits", "Oil Limits"};
    // Button i stands for kind i + 1, so the captions must keep the order of LimitKind: i = 1 is
    // "Soil Limits", named RadioButton2, and stores 2.
    for (int i = 0; i < 3; ++i) {
        radio_[i] = new QRadioButton(captions[i], this);
        radio_[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        layout->addWidget(radio_[i]);
        // The clicked signal comes from the user's action, not from setChecked, so refresh does
        // not write back into the entries.
        connect(radio_[i], &QRadioButton::clicked, this,
                [this, i] { SetLimitKind(entries_, i + 1); });
    }

    auto* fileRow = new QHBoxLayout;
    auto* label3 = new QLabel("Range File:", this);
    label3->setObjectName("Label3");
    fileEdit_ = new QLineEdit(this);
    fileEdit_->setObjectName("FileEdit");
    // The path can change only through Browse, which checks the file type.
    fileEdit_->setReadOnly(true);
    fileEdit_->setMinimumWidth(320);
    label3->setBuddy(fileEdit_);
    auto* browseButton = new QPushButton("Browse", this);
    browseButton->setObjectName("BrowseButton");
    fileRow->addWidget(label3);
    fileRow->addWidget(fileEdit_, 1);
    fileRow->addWidget(browseButton);
    layout->addLayout(fileRow);

    auto* buttons = new DialogButtonRow(this, kForm2HelpContext, ui_);
    QPushButton* okButton = buttons->addOk("Button1");
    QPushButton* cancelButton = buttons->addCancel("Button2");
    buttons->addHelp("Button3");
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(browseButton, &QPushButton::clicked, this, &TForm2Dlg::browseClick);
    connect(okButton, &QPushButton::clicked, this, &TForm2Dlg::okClick);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    PrepareDialogKeys(this, okButton);
}

void TForm2Dlg::showEvent(QShowEvent* event) {
    Form2OnShow(entries_);
    refresh();
    QDialog::showEvent(event);
}

void TForm2Dlg::refresh() {
    // A kind that is none of the three leaves every button unchecked.
    for (QRadioButton* radio : radio_) radio->setAutoExclusive(false);
    // An auto-exclusive group will not let its checked button be unchecked, so an old mark would
    // survive a Tag of 0. A Tag of 2 gives off, on, off.
    for (int i = 0; i < 3; ++i) radio_[i]->setChecked(entries_.Tag == i + 1);
    for (QRadioButton* radio : radio_) radio->setAutoExclusive(true);
    fileEdit_->setText(entries_.FileEdit);
}

void TForm2Dlg::browseClick() {
    bool focusFile = false;
    RunGuarded(ui_, [&] { focusFile = Form2BrowseClick(entries_, folders_, openFilter_, ui_); });
    // A refused file leaves the earlier name in the entries, so copying it back is right in either
    // case.
    fileEdit_->setText(entries_.FileEdit);
    if (focusFile) fileEdit_->setFocus();
}

void TForm2Dlg::okClick() {
    // When the check fails the dialog stays open with its values, so the user can correct them.
    if (Form2OkClick(entries_, ui_)) accept();
}

bool TForm2Dlg::run() {
    return ExecRestoringOnCancel(*this, entries_);
}

}  // namespace kvr
