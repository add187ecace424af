/*
 * Builds the whole dialog in its constructor: the widgets come first, each a child of the dialog
 * and so deleted with it, then the nested layouts that place them. The only behaviour is the
 * button, whose click closes the dialog through accept.
 */
#include "shell/about_box.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "forms/dialog_keys.h"

namespace kvr {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName("AboutBox");
    setWindowTitle("About KVRForms");

    ProgramIcon = new QLabel(this);
    ProgramIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    ProgramIcon->setAlignment(Qt::AlignTop);

    ProductName = new QLabel("KVRForms", this);
    QFont titleFont = ProductName->font();
    // Scales from the inherited font, so the name keeps its proportion to the other text: 10
    // points become 16.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    ProductName->setFont(titleFont);

    Version = new QLabel(this);
    Version->setText(QString("Version 2.0") + "\nfor use with Quorvex 4.2" + "\nApril 21, 2009");

    Comments = new QLabel(
        "KVR Forms is maintained by the laboratory's software group.\n"
        "Questions and problems: contact your KVR Forms administrator.",
        this);

    OKButton = new QPushButton("Okay", this);
    OKButton->setDefault(true);
    GiveButtonsMnemonics(this);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* panel = new QGridLayout;
    panel->setHorizontalSpacing(16);
    // The icon spans both rows, beside the name and the version.
    panel->addWidget(ProgramIcon, 0, 0, 2, 1);
    panel->addWidget(ProductName, 0, 1);
    panel->addWidget(Version, 1, 1);
    auto* buttons = new QHBoxLayout;
    // Equal stretches on both sides keep the button centred.
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addSpacing(8);
    layout->addWidget(Comments);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // Ties the dialog to the size its layout asks for, so it follows the text and font and cannot
    // be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setModal(false);
}

}  // namespace kvr
