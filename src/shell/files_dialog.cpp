#include "shell/files_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/data_file_set.h"
#include "forms/dialog_keys.h"
#include "platform/command_guard.h"
#include "platform/dialog_button_row.h"
#include "shell/load_files.h"

namespace kvr {

namespace {

// Read-only boxes look it: the window's colour behind their text, and the
// Tab key passes them by.
QLineEdit* readOnlyEdit() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    // The box can still be clicked, so its text can be selected and copied.
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    edit->setPalette(palette);
    return edit;
}

}  // namespace

TFilesDlg::TFilesDlg(AppState& state, Ui& ui, std::function<SaveOutcome()> saveBatch,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state),
      ui_(ui),
      saveBatch_(std::move(saveBatch)),
      LibFileEdit(readOnlyEdit()),
      SurrFileEdit(readOnlyEdit()),
      CalFileEdit(readOnlyEdit()),
      LabBlankEdit(readOnlyEdit()),
      QFilesList(new QListWidget),
      CalibEdit(readOnlyEdit()),
      CheckCalEdit(new QLineEdit) {
    setWindowTitle("Load Files");
    setModal(false);
    QFilesList->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* grid = new QGridLayout(this);
    auto addRow = [&](int row, const char* caption, QWidget* field) {
        grid->addWidget(new QLabel(caption), row, 0, Qt::AlignTop);
        grid->addWidget(field, row, 1);
    };
    auto browse = [&](int row, const char* caption, FileKind kind) {
        auto* button = new QPushButton(caption);
        connect(button, &QPushButton::clicked, this, [this, kind] { openFiles(kind); });
        grid->addWidget(button, row, 2, Qt::AlignTop);
        return button;
    };
    addRow(0, "Library File:", LibFileEdit);
    addRow(1, "Internal Standard File:", SurrFileEdit);
    addRow(2, "Calibration File:", CalFileEdit);
    addRow(3, "Lab Blank:", LabBlankEdit);
    browse(3, "Browse", FileKind::LabBlank)->setObjectName("LabBlankBrowse");
    addRow(4, "Quant. Files:", QFilesList);
    auto* listButtons = new QVBoxLayout;
    auto* addButton = new QPushButton("Add Files");
    auto* deleteButton = new QPushButton("Delete Files");
    connect(addButton, &QPushButton::clicked, this, [this] { openFiles(FileKind::Quant); });
    connect(deleteButton, &QPushButton::clicked, this, &TFilesDlg::deleteButtonClick);
    listButtons->addWidget(addButton);
    listButtons->addWidget(deleteButton);
    listButtons->addStretch();
    grid->addLayout(listButtons, 4, 2);
    addRow(5, "Calib. File:", CalibEdit);
    browse(5, "Browse", FileKind::Calibration);
    addRow(6, "Continuing Cal:", CheckCalEdit);
    browse(6, "Browse", FileKind::CheckCalibration);
    connect(CheckCalEdit, &QLineEdit::editingFinished, this, &TFilesDlg::takeTypedCheckCal);

    // OK takes the files; it is the only way out (the window has no close box).
    auto* buttons = new DialogButtonRow(this, kLoadFilesHelpContext, ui_);
    QPushButton* okButton = buttons->addOk({});
    QPushButton* clearAllButton =
        buttons->addRoleButton("Clear All", {}, QDialogButtonBox::ActionRole);
    buttons->addHelp({});
    connect(okButton, &QPushButton::clicked, this, &TFilesDlg::okButtonClick);
    connect(clearAllButton, &QPushButton::clicked, this, &TFilesDlg::clearAllButtonClick);
    grid->addWidget(buttons, 7, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 420);
    grid->setSizeConstraint(QLayout::SetFixedSize);  // a fixed dialog border
    GiveButtonsMnemonics(this);
    refresh();
}

void TFilesDlg::focusFirstButton() {
    if (auto* first = findChild<QPushButton*>("LabBlankBrowse")) first->setFocus();
}

void TFilesDlg::refresh() {
    const DataFileSet& set = state_.files;
    LibFileEdit->setText(set.LibFileEdit);
    SurrFileEdit->setText(set.SurrFileEdit);
    CalFileEdit->setText(set.CalFileEdit);
    LabBlankEdit->setText(set.LabBlankEdit);
    // addItems appends, so without clearing first each refresh would list the files again.
    // Clearing also drops the selection.
    QFilesList->clear();
    QFilesList->addItems(set.QFilesList);
    CalibEdit->setText(set.CalibEdit);
    CheckCalEdit->setText(set.CheckCalEdit);
}

void TFilesDlg::openFiles(FileKind kind) {
    RunGuarded(ui_, [&] { kvr::OpenFiles(state_, ui_, kind); });
    // Runs after each pick, so the boxes show what the set now holds and not what was asked for.
    refresh();
}

void TFilesDlg::deleteButtonClick() {
    // refresh fills the list in the order of the set's QFilesList, so a row number here is also
    // the file's position in the set. The rows are collected in ascending order before anything is
    // deleted.
    std::vector<int> selected;
    for (int row = 0; row < QFilesList->count(); ++row)
        if (QFilesList->item(row)->isSelected()) selected.push_back(row);
    DeleteFiles(state_, ui_, selected);
    refresh();
}

void TFilesDlg::clearAllButtonClick() {
    // saveBatch_ is handed on so that ClearAll can have the batch saved; the dialog does not call
    // it itself.
    ClearAll(state_, ui_, saveBatch_);
    refresh();
}

bool TFilesDlg::takeTypedCheckCal() {
    bool taken = true;
    RunGuarded(ui_, [&] { taken = TakeTypedCheckCal(state_, ui_, CheckCalEdit->text()); });
    // Puts back what the set holds, so the box does not go on showing text that was not taken
    // over.
    CheckCalEdit->setText(state_.files.CheckCalEdit);
    return taken;
}

void TFilesDlg::okButtonClick() {
    // A refused entry keeps the dialog open with the focus in its box; no sample list is built and
    // the main window is not called back.
    if (!takeTypedCheckCal()) {
        CheckCalEdit->setFocus();
        return;
    }
    // The sample list is built once, here, after the last file entry is settled. Whoever receives
    // finishedLoading can therefore count on this step having run.
    RunGuarded(ui_, [&] { BuildSampleList(state_.files, ui_); });
    refresh();
    // Hidden before the signal, so the dialog is already gone when the main window shows itself.
    hide();
    emit finishedLoading();
}

}  // namespace kvr
