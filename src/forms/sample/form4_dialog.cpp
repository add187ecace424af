/*
 * Edits the comment printed under the Form IV table. Each change passes through LimitComment, and
 * the result goes to the entries at once; when the limit alters the text, the box is rewritten to
 * match. The updating_ flag marks text set by the code, so that edited handles only the user's
 * changes.
 */
#include "forms/sample/form4_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "forms/dialog_keys.h"
#include "forms/entry_controls.h"
#include "platform/dialog_button_row.h"

namespace kvr {

TMBSHeader::TMBSHeader(MBSHeaderEntries& entries, Ui& ui, QWidget* parent)
    : QDialog(parent), entries_(entries) {
    setWindowTitle("Method Blank Summary Comment");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label3 = new QLabel("Comments:", this);
    label3->setObjectName("Label3");
    richEdit_ = new QPlainTextEdit(this);
    richEdit_->setObjectName("RichEdit1");
    richEdit_->setTabChangesFocus(true);
    // Lines break where the form breaks them: Times 10 pt across 5.4 inches.
    richEdit_->setFont(QFont("Liberation Serif", 10));
    // A bar that came and went would change the width left for text, and with it the line breaks.
    richEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int margins =
        2 * (richEdit_->frameWidth() + qCeil(richEdit_->document()->documentMargin()));
    // The text itself gets the 5.4 inches, 518 pixels at 96 dpi; frame, document margins and
    // scroll bar are added on top.
    richEdit_->setFixedWidth(qRound(5.4 * richEdit_->logicalDpiX()) + margins +
                             richEdit_->verticalScrollBar()->sizeHint().width());
    richEdit_->setMinimumHeight(110);
    label3->setBuddy(richEdit_);
    layout->addWidget(label3);
    layout->addWidget(richEdit_);

    // No Help button: F1 opens the dialog's help.
    auto* buttons = new DialogButtonRow(this, kForm4HelpContext, ui);
    QPushButton* okButton = buttons->addOk("OkButton");
    QPushButton* cancelButton = buttons->addCancel("CancelButton");
    layout->addWidget(buttons);

    connect(richEdit_, &QPlainTextEdit::textChanged, this, &TMBSHeader::edited);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    PrepareDialogKeys(this, okButton);
}

void TMBSHeader::showEvent(QShowEvent* event) {
    // setPlainText emits textChanged, which would otherwise run edited while the stored comment is
    // being loaded.
    updating_ = true;
    richEdit_->setPlainText(entries_.RichEdit1);
    updating_ = false;
    QDialog::showEvent(event);
}

void TMBSHeader::edited() {
    if (updating_) return;
    const QString typed = richEdit_->toPlainText();
    const QString kept = LimitComment(typed);
    if (kept != typed) {
        // Undo what the box cannot keep; the caret stays where it was, or at the end.
        const int removed = int(typed.size() - kept.size());
        // The caret is read before setPlainText, which sends it to the start. Typing ";" after
        // "ab" in "abc" puts it at 3; one character is removed, so it returns to 2.
        const int caret =
            std::clamp(richEdit_->textCursor().position() - removed, 0, int(kept.size()));
        updating_ = true;
        richEdit_->setPlainText(kept);
        QTextCursor cursor = richEdit_->textCursor();
        cursor.setPosition(caret);
        richEdit_->setTextCursor(cursor);
        updating_ = false;
    }
    // Reached once per edit, since the nested signal from the rewrite returns early.
    entries_.RichEdit1 = kept;
}

bool TMBSHeader::run() {
    return ExecRestoringOnCancel(*this, entries_);
}

}  // namespace kvr
