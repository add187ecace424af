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
    help_ = new THelpWindow(this);
    ui_.setHelpHandler([this](int context) { help_->showContext(context); });
    InstallHelpKey(this, kMainHelpContext, ui_);
    createDialogs();
    buildMenu();
}

TKVRForm::~TKVRForm() = default;

// The dialogs live as long as the main window and keep their contents between uses.
void TKVRForm::createDialogs() {
    filesDlg_ = new TFilesDlg(
        state_, ui_, [this] { SaveFilesClick(); }, this);
    connect(filesDlg_, &TFilesDlg::finishedLoading, this, &QWidget::show);
    InstallHelpKey(filesDlg_, kFilesHelpContext, ui_);
    form1Header_ = new TForm1Header(state_, ui_, printer_, this);
    connect(form1Header_, &TForm1Header::exited, this, &QWidget::show);
    aboutBox_ = new TAboutBox(this);
}

void TKVRForm::buildMenu() {
    QMenuBar* bar = menuBar();
    QMenu* dataFiles = bar->addMenu("Data Files");
    dataFiles->addAction("Load Files", this, &TKVRForm::OpenClick);
    dataFiles->addAction("Save Batch", this, &TKVRForm::SaveFilesClick);
    dataFiles->addAction("Restore Batch", this, &TKVRForm::RestoreFilesClick);

    QMenu* forms = bar->addMenu("Forms");
    forms->addAction("Form 1 Volatile Organics Analysis", this, [this] { FormIClick(false); });
    // TIC entry and its printout arrive with their dialog; until then the item waits.
    forms->addAction("Form 1 Tentative Identified Compounds", this, [this] { FormIClick(true); })
        ->setEnabled(false);
    for (const char* later :
         {"Form 2 Monitoring Compound Recovery", "Form 4 Method Blank Summary",
          "Form 5 Instrument Performance Check", "Form 6 Initial Calibration Data",
          "Form 7 Cont. Cal. Data", "Form 8 Internal Standard Summary"})
        forms->addAction(later)->setEnabled(false);

    QMenu* reports = bar->addMenu("Reports");
    reports->addAction("Select Printer", this, &TKVRForm::SelectPrinter1Click);
    bar->addAction("Help", this, &TKVRForm::Help1Click);
    bar->addAction("About", this, &TKVRForm::About1Click);
    bar->addAction("Exit", this, &QWidget::close);
}

void TKVRForm::OpenClick() {
    hide();
    filesDlg_->refresh();
    filesDlg_->show();
}

void TKVRForm::SaveFilesClick() {
    kvr::SaveFilesClick(state_, ui_);
}

void TKVRForm::RestoreFilesClick() {
    kvr::RestoreFilesClick(state_, ui_);
}

void TKVRForm::FormIClick(bool ticMode) {
    const DataFileSet& set = state_.files;
    if (!set.hasLabBlank() && set.QFilesList.isEmpty()) {
        ui_.showMessage("Files Not Specified",
                        "Please use Data Files|Load Files menu selections\nto specify files.",
                        MessageIcon::None);
        return;
    }
    hide();
    form1Header_->showInMode(ticMode ? Form1Mode::Tic : Form1Mode::FormI);
}

void TKVRForm::SelectPrinter1Click() {
    printer_.getPrinter(ui_);
}

void TKVRForm::Help1Click() {
    ui_.showHelp(kMainHelpContext);
}

void TKVRForm::About1Click() {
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
