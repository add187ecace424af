/*
 * Ties the menu, the batch view, the dialogs and the printer to one shared AppState, which the
 * commands change and refreshView() then shows. Menu commands run through guarded(). A form of
 * batch scope runs through RunForm(), while the forms printed per sample open the Form 1 header.
 * Load Files and the header hide this window while they are open; their signals show it again, and
 * the show event refreshes it.
 */
#include "shell/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "forms/sample/form1_header_dialog.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form1_tic_printer.h"
#include "platform/command_guard.h"
#include "shell/about_box.h"
#include "shell/batch_commands.h"
#include "shell/batch_view.h"
#include "shell/deliverable_view.h"
#include "shell/desktop_settings.h"
#include "shell/files_dialog.h"
#include "shell/form_table.h"
#include "shell/help_window.h"
#include "shell/load_files.h"
#include "shell/unsaved_work.h"

namespace kvr {

namespace {

constexpr int kMainHelpContext = 10;

// A menu caption with its mnemonic: "Form 2 ..." gets Alt+2, the two Form 1
// items the first letter of the word after "Form 1".
QString formMnemonic(const QString& caption) {
    QString text = caption;
    // This test has to come first, since a "Form 1 " caption begins with "Form " too. Index 7 is
    // the place after "Form 1 ", index 5 the place after "Form ", so "Form 2" becomes "Form &2".
    if (text.startsWith("Form 1 "))
        text.insert(7, '&');
    else if (text.startsWith("Form "))
        text.insert(5, '&');
    return text;
}

}  // namespace

TKVRForm::TKVRForm(AppState& state, QWidget* parent) : TKVRForm(state, qtUi_, parent) {}

// Members are built in the order the header declares them, so printer_ must stay declared before
// preview_, and preview_ before startUpCheck_: each is handed to the next one.
TKVRForm::TKVRForm(AppState& state, Ui& commandUi, QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      qtUi_(this),
      ui_(commandUi),
      printer_(state),
      preview_(printer_, state.pageGrid, state.printPreview, this),
      startUpCheck_(preview_, state, StartUpTextCheck::Mode::Ask) {
    // Read before buildMenu(), which sets the check mark of the Print Preview item from it.
    state_.printPreview =
        ReadDesktopSettings(SettingsFolder(state_.applicationFolder)).printPreview;
    setWindowTitle("KVR Forms");
    resize(544, 375);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The help window, a rich-text browser, is made when help is first asked for.
    qtUi_.setHelpHandler([this](int context) {
        if (!help_) help_ = new THelpWindow(this);
        // A modal dialog blocks every window but its own: help asked for from
        // one becomes its window, so that it can be read while the dialog is open.
        QWidget* owner = QApplication::activeModalWidget();
        if (!owner) owner = this;
        // The flags are passed along because setParent() without them would clear the window flag
        // and embed the help in its owner. The call also hides the help window, so showContext()
        // places it anew beside the window it helps.
        if (help_->parentWidget() != owner) help_->setParent(owner, help_->windowFlags());
        help_->showContext(context);
    });
    InstallHelpKey(this, kMainHelpContext, ui_);
    // The form and the sample are looked up whenever the namer is called, so the name follows the
    // form that formClick() has set and the header's current sample.
    printer_.setDocumentNamer([this] {
        return FormDocument(startUpCheck_.form(), state_.files,
                            state_.entries.of<Form1HeaderEntries>().currentSample);
    });
    // Told in the whole status bar for a while; the batch line comes back after it.
    printer_.setAnnouncer([this](const QString& text) {
        constexpr int kShownMs = 20000;
        statusBar()->showMessage(text, kShownMs);
    });
    registerDialogs();
    buildMenu();
    view_ = new TBatchView(this);
    setCentralWidget(view_);
    connect(view_, &TBatchView::sampleActivated, this, &TKVRForm::sampleActivated);
    // guarded() only wraps the command; the second pair of parentheses runs it at once. The
    // wrapper takes no arguments, so the row is captured first.
    connect(view_, &TBatchView::formActivated, this,
            [this](const FormRow* row) { guarded([this, row] { formClick(*row); })(); });
    connect(view_, &TBatchView::formExportRequested, this, [this](const FormRow* row) {
        guarded([this, row] { ExportFormCsvClick(*row, state_, ui_); })();
    });
    batchLabel_ = new QLabel(this);
    // Added as a normal widget, not a permanent one, so that a temporary message may cover it.
    statusBar()->addWidget(batchLabel_, 1);
    // The view and the batch line are filled as the window shows (event()).
}

bool TKVRForm::openBatch(const QString& path) {
    bool restored = false;
    // The result stays false when the file is missing or the guard ends the restore early, as it
    // is assigned only once RestoreBatch() returns. The view is refreshed in either case.
    if (!QFileInfo(path).isFile())
        ui_.showMessage("File Not Found", path + " could not be opened.", MessageIcon::Information);
    else
        RunGuarded(
            ui_, [&] { restored = RestoreBatch(state_, QFileInfo(path).absoluteFilePath(), ui_); });
    refreshView();
    return restored;
}

void TKVRForm::refreshView() {
    // Both pointers are null until the constructor has made the widgets, and an event can reach
    // event() before that.
    if (!view_ || !batchLabel_) return;
    view_->refresh(state_);
    QString text = state_.batchPath.isEmpty()
                       ? QString("No batch file")
                       : "Batch: " + QDir::toNativeSeparators(state_.batchPath);
    // With no files specified the line never speaks of unsaved changes, and BatchChanged() is not
    // asked.
    if (state_.files.filesSpecified() && BatchChanged(state_)) text += "  (unsaved changes)";
    batchLabel_->setText(text);
}

bool TKVRForm::event(QEvent* event) {
    // The base class handles the event first, then the view is filled. Show covers the return from
    // a dialog that hid this window, WindowActivate the return from one that left it standing.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) refreshView();
    return handled;
}

void TKVRForm::sampleActivated(int position) {
    // Positions count from 0: with five samples, 0 to 4 pass and 5 is dropped without a message.
    if (!state_.files.sampleList || position < 0 ||
        position >= int(state_.files.sampleList->size()))
        return;
    form1Click(false);
    // form1Click() returns early when neither a lab blank nor a quantitation report is named, so
    // the header may be hidden here or not made at all.
    if (form1Header_ && form1Header_->isVisible()) form1Header_->showSample(position);
}

void TKVRForm::printPreviewClick(bool on) {
    state_.printPreview = on;
    const QString folder = SettingsFolder(state_.applicationFolder);
    // The settings are read again and written back with one field changed, so that the others keep
    // what the folder holds.
    DesktopSettings settings = ReadDesktopSettings(folder);
    settings.printPreview = on;
    WriteDesktopSettings(folder, settings);
}

TKVRForm::~TKVRForm() = default;

// The dialogs are made when first shown, not with the window, and then live as
// long as it, keeping their contents between uses. Their entries live in the
// state, so a restore or Clear All needs no dialog made.
void TKVRForm::registerDialogs() {
    // Entries the analyst has seen and accepted are the analyst's, restored or not.
    dialogs_.setOnAccepted([this](const FormRow& row) {
        if (row.batchLine) state_.unrestoredDialogs.erase(*row.batchLine);
    });
    for (const FormRow& row : FormTable()) {
        if (!row.makeQtDialog) continue;
        // The maker runs long after this loop and captures the row by reference, so FormTable()
        // must hand out rows that outlast the window. For a form printed per sample, form1Header()
        // makes the header first if it is not there yet.
        dialogs_.add(row, [this, &row] {
            // The forms printed per sample open their dialog over the Form 1 header.
            QWidget* parent =
                row.scope == PrintScope::Batch ? static_cast<QWidget*>(this) : form1Header();
            const QtEntryDialog dialog = row.makeQtDialog(state_, ui_, parent);
            installExportKey(dialog.window, row);
            return dialog.entry;
        });
    }
}

void TKVRForm::makeDialogs() {
    filesDlg();
    form1Header();
    aboutBox();
    dialogs_.makeAll();
}

TFilesDlg* TKVRForm::filesDlg() {
    if (filesDlg_) return filesDlg_;
    filesDlg_ = new TFilesDlg(
        state_, ui_, [this] { return kvr::SaveFilesClick(state_, ui_); }, this);
    // openClick() hides this window; without this connection it would stay hidden after loading.
    connect(filesDlg_, &TFilesDlg::finishedLoading, this, &QWidget::show);
    return filesDlg_;
}

TForm1Header* TKVRForm::form1Header() {
    if (form1Header_) return form1Header_;
    form1Header_ = new TForm1Header(state_.entries.of<Form1HeaderEntries>(), state_.files,
                                    state_.applicationFolder, ui_, startUpCheck_, this);
    connect(form1Header_, &TForm1Header::exited, this, &QWidget::show);
    form1Header_->setTicPagePrinter(PrintForm1Tic);
    connect(form1Header_, &TForm1Header::enterTicsClicked, this,
            [this] { dialogs_.dialog(FormOfScope(PrintScope::EachSampleWithTics)).run(); });
    // The header serves more than one form, so its row is asked for through HeaderForm() at each
    // use, where installExportKey() binds one fixed row.
    InstallExportKey(
        form1Header_, [this]() -> const FormRow& { return HeaderForm(state_); }, state_, ui_);
    return form1Header_;
}

TAboutBox* TKVRForm::aboutBox() {
    if (!aboutBox_) aboutBox_ = new TAboutBox(this);
    return aboutBox_;
}

void TKVRForm::installExportKey(QWidget* dialog, const FormRow& row) {
    InstallExportKey(
        dialog, [&row]() -> const FormRow& { return row; }, state_, ui_);
}

// Every menu command runs under the command guard.
void TKVRForm::buildMenu() {
    QMenuBar* bar = menuBar();
    QMenu* dataFiles = bar->addMenu("&Data Files");
    dataFiles->addAction("&Load Files", this, guarded([this] { openClick(); }));
    dataFiles->addAction("&Save Batch", this, guarded([this] { saveFilesClick(); }));
    dataFiles->addAction("&Restore Batch", this, guarded([this] { restoreFilesClick(); }));

    QMenu* forms = bar->addMenu("F&orms");
    for (const FormRow& row : FormTable()) {
        QAction* item = forms->addAction(formMnemonic(row.menuCaption), this,
                                         guarded([this, &row] { formClick(row); }));
        item->setObjectName(row.menuName);
        // A form that is not built keeps its place in the menu but cannot be chosen.
        item->setEnabled(row.built());
    }
    forms->addSeparator();
    forms
        ->addAction("Print Pac&kage", this,
                    guarded([this] { PrintPackageClick(state_, printer_, ui_, this); }))
        ->setObjectName("PrintPackage1");
    forms
        ->addAction("&Export Form CSV", this,
                    guarded([this] { ExportCsvClick(state_, ui_, this); }))
        ->setObjectName("ExportFormCsv1");

    QMenu* reports = bar->addMenu("&Reports");
    reports->addAction("Select &Printer", this, guarded([this] { selectPrinter1Click(); }));
    QAction* preview = reports->addAction("Print Pre&view");
    preview->setObjectName("PrintPreview");
    preview->setCheckable(true);
    // Set before toggled is connected, so that the initial check mark does not run
    // printPreviewClick() and write the settings.
    preview->setChecked(state_.printPreview);
    connect(preview, &QAction::toggled, this,
            [this](bool on) { guarded([this, on] { printPreviewClick(on); })(); });
    reports
        ->addAction("&QC Summary", this,
                    guarded([this] { QcSummaryClick(state_, printer_, ui_, this); }))
        ->setObjectName("QCSummary1");
    bar->addAction("&Help", this, guarded([this] { help1Click(); }));
    bar->addAction("&About", this, guarded([this] { about1Click(); }));
    // Goes through close() and so through closeEvent(), which asks the save question before the
    // program ends.
    bar->addAction("E&xit", this, guarded([this] { close(); }));
}

void TKVRForm::openClick() {
    hide();
    TFilesDlg* dialog = filesDlg();
    // The dialog is kept between uses and the state may have changed since, for instance by a
    // restore, so it is refreshed before it shows.
    dialog->refresh();
    dialog->show();
    dialog->focusFirstButton();
}

void TKVRForm::saveFilesClick() {
    kvr::SaveFilesClick(state_, ui_);
    refreshView();
}

void TKVRForm::restoreFilesClick() {
    kvr::RestoreFilesClick(state_, ui_);
    refreshView();
}

void TKVRForm::formClick(const FormRow& row) {
    if (row.scope != PrintScope::Batch) {
        form1Click(row.scope == PrintScope::EachSampleWithTics);
        return;
    }
    // The document namer reads the form from startUpCheck_, so it is set before the run and taken
    // back after it.
    startUpCheck_.setForm(&row);
    FormRun run{state_, dialogs_, startUpCheck_, ui_};
    RunForm(row, run);
    startUpCheck_.setForm(nullptr);
    refreshView();
}

void TKVRForm::form1Click(bool ticMode) {
    const DataFileSet& set = state_.files;
    if (!set.hasLabBlank() && set.QFilesList.isEmpty()) {
        ui_.showMessage("Files Not Specified",
                        "Please use Data Files|Load Files menu selections\nto specify files.",
                        MessageIcon::None);
        return;
    }
    // Hidden only after the check above, so that the early return leaves the window on the screen.
    // The header's exited signal shows it again.
    hide();
    form1Header()->showInMode(ticMode ? Form1Mode::Tic : Form1Mode::Form1);
}

void TKVRForm::selectPrinter1Click() {
    printer_.getPrinter(ui_);
}

void TKVRForm::help1Click() {
    ui_.showHelp(kMainHelpContext);
}

void TKVRForm::about1Click() {
    aboutBox()->show();
}

bool TKVRForm::confirmExit() {
    return OfferToSave(state_, ui_);
}

void TKVRForm::closeEvent(QCloseEvent* event) {
    // A close event arrives accepted, so going back from the save question has to ignore it
    // explicitly to keep the window open.
    if (!confirmExit()) {
        event->ignore();
        return;
    }
    event->accept();
    // The help window and the about box must not keep the program alive.
    QApplication::quit();
}

}  // namespace kvr
