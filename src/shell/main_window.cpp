#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "forms/sample/form1_header_dialog.h"
#include "shell/about_box.h"
#include "shell/batch_commands.h"
#include "shell/files_dialog.h"
#include "shell/form_table.h"
#include "shell/help_window.h"
#include "shell/load_files.h"

namespace kvr {

namespace {

constexpr int kMainHelpContext = 10;
constexpr int kFilesHelpContext = 105;

}  // namespace

TKVRForm::TKVRForm(AppState& state, QWidget* parent)
    : QMainWindow(parent), state_(state), ui_(this), printer_(state) {
    setWindowTitle("KVR Forms");
    resize(544, 375);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The help window, a rich-text browser, is made when help is first asked for.
    ui_.setHelpHandler([this](int context) {
        if (!help_) help_ = new THelpWindow(this);
        help_->showContext(context);
    });
    InstallHelpKey(this, kMainHelpContext, ui_);
    createDialogs();
    buildMenu();
}

TKVRForm::~TKVRForm() = default;

// The dialogs live as long as the main window and keep their contents between uses.
void TKVRForm::createDialogs() {
    filesDlg_ = new TFilesDlg(
        state_, ui_, [this] { saveFilesClick(); }, this);
    connect(filesDlg_, &TFilesDlg::finishedLoading, this, &QWidget::show);
    InstallHelpKey(filesDlg_, kFilesHelpContext, ui_);
    form1Header_ = new TForm1Header(state_.form1Header, state_.files, state_.applicationFolder, ui_,
                                    printer_, this);
    connect(form1Header_, &TForm1Header::exited, this, &QWidget::show);
    aboutBox_ = new TAboutBox(this);
}

void TKVRForm::buildMenu() {
    QMenuBar* bar = menuBar();
    QMenu* dataFiles = bar->addMenu("Data Files");
    dataFiles->addAction("Load Files", this, &TKVRForm::openClick);
    dataFiles->addAction("Save Batch", this, &TKVRForm::saveFilesClick);
    dataFiles->addAction("Restore Batch", this, &TKVRForm::restoreFilesClick);

    QMenu* forms = bar->addMenu("Forms");
    for (const FormRow& row : FormTable()) {
        QAction* item = forms->addAction(row.menuCaption, this, [this, &row] { formClick(row); });
        item->setObjectName(row.menuName);
        item->setEnabled(row.built());
    }

    QMenu* reports = bar->addMenu("Reports");
    reports->addAction("Select Printer", this, &TKVRForm::selectPrinter1Click);
    bar->addAction("Help", this, &TKVRForm::help1Click);
    bar->addAction("About", this, &TKVRForm::about1Click);
    bar->addAction("Exit", this, &QWidget::close);
}

void TKVRForm::openClick() {
    hide();
    filesDlg_->refresh();
    filesDlg_->show();
}

void TKVRForm::saveFilesClick() {
    kvr::SaveFilesClick(state_, ui_);
}

void TKVRForm::restoreFilesClick() {
    kvr::RestoreFilesClick(state_, ui_);
}

void TKVRForm::formClick(const FormRow& row) {
    if (row.scope != PrintScope::Batch) {
        form1Click(row.scope == PrintScope::EachSampleWithTics);
        return;
    }
    FormRun run{state_, dialogs_, printer_, ui_};
    RunForm(row, run);
}

void TKVRForm::form1Click(bool ticMode) {
    const DataFileSet& set = state_.files;
    if (!set.hasLabBlank() && set.QFilesList.isEmpty()) {
        ui_.showMessage("Files Not Specified",
                        "Please use Data Files|Load Files menu selections\nto specify files.",
                        MessageIcon::None);
        return;
    }
    hide();
    form1Header_->showInMode(ticMode ? Form1Mode::Tic : Form1Mode::Form1);
}

void TKVRForm::selectPrinter1Click() {
    printer_.getPrinter(ui_);
}

void TKVRForm::help1Click() {
    ui_.showHelp(kMainHelpContext);
}

void TKVRForm::about1Click() {
    aboutBox_->show();
}

bool TKVRForm::confirmExit() {
    return OfferToSave(state_, ui_);
}

void TKVRForm::closeEvent(QCloseEvent* event) {
    if (!confirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
    // The help window and the about box must not keep the program alive.
    QApplication::quit();
}

}  // namespace kvr
