/*
 * Puts the program's questions to the person as Qt dialogs and turns the outcome into plain
 * results. Messages and file picks build a dialog under parent_, run it with exec() and return
 * once it is closed; printer choice and help are passed on to Printing() and the help handler. The
 * message boxes go through KeepTitleWhole() and the file dialogs through prepare(). Filter indexes
 * count from 1 outside and from 0 in Qt's lists, and the helpers here convert them.
 */
#include "platform/qt_ui.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>

#include "platform/system_printing.h"

namespace kvr {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

void prepare(QFileDialog& dialog, const QString& filter, int filterIndex, const QString& folder) {
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    // Index 2 selects filters.at(1); an index out of range leaves the dialog on its first filter.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(filterIndex - 1));
    if (!folder.isEmpty()) dialog.setDirectory(folder);
}

int chosenFilterIndex(const QFileDialog& dialog) {
    // indexOf() gives -1 for a filter not in the list, so the result is then 0.
    return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

}  // namespace

void KeepTitleWhole(QMessageBox& box) {
    // Room for the title bar's icon and buttons beside the title.
    constexpr int kTitleBarRoom = 160;
    // The title must be set before this call, as its width is measured here: one of 200 pixels
    // asks for 360.
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // QMessageBox sets its own size from its layout, so a plain resize would not last. An empty
    // row across all columns, of no height, makes the layout itself demand the width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts go in pairs of description and patterns; a last part without a partner is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts.at(i);
        const qsizetype open = description.lastIndexOf('(');
        // The patterns in the description are cut off, as they are added again below in Qt's form:
        // "Text (*.a;*.b)|*.a;*.b" becomes "Text (*.a *.b)". A description that starts with "(" is
        // kept whole.
        if (open > 0) description = description.left(open).trimmed();
        QString patterns = parts.at(i + 1);
        patterns.replace(';', ' ');
        filters << description + " (" + patterns + ")";
    }
    return filters;
}

void QtUi::showMessage(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parent_);
    KeepTitleWhole(box);
    box.exec();
}

void QtUi::showOkCancelMessage(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok | QMessageBox::Cancel, parent_);
    KeepTitleWhole(box);
    box.exec();
}

bool QtUi::askYesNo(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    KeepTitleWhole(box);
    // Closing the box without a choice is not Yes, so it counts as No.
    return box.exec() == QMessageBox::Yes;
}

Answer QtUi::askYesNoCancel(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), title, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    KeepTitleWhole(box);
    // Escape and the title bar's close button then answer Cancel, never No.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        default:
            return Answer::Cancel;
    }
}

OpenFileResult QtUi::pickOpenFiles(const OpenFileRequest& request) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles
                                                 : QFileDialog::ExistingFile);
    prepare(dialog, request.filter, request.filterIndex, request.initialFolder);
    dialog.setDefaultSuffix(request.defaultExtension);
    // After prepare(), so that a plain name is taken in the initial folder.
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // An empty result has accepted false and no files.
    if (dialog.exec() != QDialog::Accepted) return {};
    return {true, dialog.selectedFiles(), chosenFilterIndex(dialog)};
}

SaveFileResult QtUi::pickSaveFile(const SaveFileRequest& request) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = request.defaultExtension;
    // ".txt" and "txt" both give the suffix "txt".
    if (suffix.startsWith('.')) suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    prepare(dialog, request.filter, request.filterIndex, request.initialFolder);
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
    // The check for an empty list guards first(), which needs an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return {true, dialog.selectedFiles().first()};
}

bool QtUi::runPrinterDialog(QPrinter& printer) {
    return Printing().runPrinterDialog(printer, parent_);
}

void QtUi::showHelp(int context) {
    // Calling an empty std::function would throw, so without a handler the request does nothing.
    if (help_) help_(context);
}

}  // namespace kvr
