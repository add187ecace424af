#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "forms/calibration/init_cal_dialog.h"
#include "forms/calibration/tune_dialog.h"
#include "forms/continuing/art_summ_dialog.h"
#include "forms/continuing/chk_cal_dialog.h"
#include "forms/sample/form1_header_dialog.h"
#include "forms/sample/form1_tic_printer.h"
#include "forms/sample/form2_dialog.h"
#include "forms/sample/form4_dialog.h"
#include "forms/sample/tic_dialog.h"
#include "shell/about_box.h"
#include "shell/batch_commands.h"
#include "shell/deliverable_view.h"
#include "shell/files_dialog.h"
#include "shell/form_table.h"
#include "shell/help_window.h"
#include "shell/load_files.h"
#include "shell/rows/form6_row.h"
#include "shell/rows/form8_row.h"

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
        state_, ui_, [this] { saveFilesClick(); }, this);
    connect(filesDlg_, &TFilesDlg::finishedLoading, this, &QWidget::show);
    InstallHelpKey(filesDlg_, kFilesHelpContext, ui_);
    form1Header_ = new TForm1Header(state_.form1Header, state_.files, state_.applicationFolder, ui_,
                                    printer_, this);
    connect(form1Header_, &TForm1Header::exited, this, &QWidget::show);
    form1Header_->setTicPagePrinter(PrintForm1Tic);
    ticForm_ = new TTICForm(state_.tic, state_.form1Header, state_.files, ui_, form1Header_);
    dialogs_.add(DialogId::Tic, ticForm_);
    connect(form1Header_, &TForm1Header::enterTicsClicked, this,
            [this] { dialogs_.dialog(DialogId::Tic).run(); });
    form2Dlg_ = new TForm2Dlg(state_.form2, state_.folders, kOpenDialogFilter, ui_, this);
    dialogs_.add(DialogId::Form2, form2Dlg_);
    form4Dlg_ = new TMBSHeader(state_.form4, ui_, this);
    dialogs_.add(DialogId::Form4, form4Dlg_);
    tuneForm_ = new TTuneForm(state_.tune, state_.files, ui_, this);
    dialogs_.add(DialogId::Form5, tuneForm_);
    initCalInput_ = new TInitCalInput(state_.initCal, state_.levels, state_.initCalConfirmed,
                                      state_.folders, ui_, InitCalPeersOf(state_), this);
    dialogs_.add(DialogId::Form6, initCalInput_);
    chkCalDlg_ = new TChkCalForm(state_.chkCal, state_.files, state_.form4HeaderIndex,
                                 state_.artSumm, state_.initCal, state_.folders, ui_, this);
    dialogs_.add(DialogId::Form7, chkCalDlg_);
    artSummDlg_ = new TARTSummForm(state_.artSumm,
                                   {[this] { return Form8ContinuingTexts(state_); }, state_.initCal,
                                    [this] { return Form8StandardLevels(state_); }},
                                   ui_, this);
    dialogs_.add(DialogId::Form8, artSummDlg_);
    aboutBox_ = new TAboutBox(this);
    // Ctrl+E in a form's dialog exports its form as the dialog's entries stand.
    const std::pair<QWidget*, const char*> exported[] = {
        {ticForm_, "1tic"},   {form2Dlg_, "2"},  {form4Dlg_, "4"},  {tuneForm_, "5"},
        {initCalInput_, "6"}, {chkCalDlg_, "7"}, {artSummDlg_, "8"}};
    for (const auto& [dialog, key] : exported)
        InstallExportKey(
            dialog, [key = key]() -> const FormRow& { return *FindForm(key); }, state_, ui_);
    InstallExportKey(
        form1Header_,
        [this]() -> const FormRow& {
            return *FindForm(state_.form1Header.mode == Form1Mode::Tic ? "1tic" : "1");
        },
        state_, ui_);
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
    forms->addSeparator();
    forms
        ->addAction("Print Package", this,
                    [this] { PrintPackageClick(state_, printer_, ui_, this); })
        ->setObjectName("PrintPackage1");
    forms->addAction("Export Form CSV", this, [this] { ExportCsvClick(state_, ui_, this); })
        ->setObjectName("ExportFormCsv1");

    QMenu* reports = bar->addMenu("Reports");
    reports->addAction("Select Printer", this, &TKVRForm::selectPrinter1Click);
    reports->addAction("QC Summary", this, [this] { QcSummaryClick(state_, ui_, this); })
        ->setObjectName("QCSummary1");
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
