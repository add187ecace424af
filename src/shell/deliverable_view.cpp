/*
 * Carries out the desktop's QC summary, package printing and CSV export on the loaded batch. The
 * menu commands first make sure that files are specified, then ask the analyst what is needed
 * through the Ui or a dialog, and only then write or print. A package is recorded in full before
 * any of it is output, so it can be cancelled with nothing printed, and the one recording serves
 * the preview, the printer and the PDF file.
 */
#include "shell/deliverable_view.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QProgressDialog>

#include "platform/help_key.h"
#include "platform/scripted_ui.h"
#include "platform/system_printing.h"
#include "print/painter_canvas.h"
#include "shell/form_export.h"
#include "shell/package.h"
#include "shell/qc_summary_print.h"
#include "shell/qc_summary_window.h"

namespace kvr {

namespace {

constexpr int kQcSummaryHelpContext = 140;

bool filesSpecified(const AppState& state, Ui& ui) {
    if (state.files.filesSpecified()) return true;
    ui.showMessage("Files Not Specified",
                   "Please use Data Files|Load Files menu selections\nto specify files.",
                   MessageIcon::None);
    return false;
}

// The summary without the forms' own messages: a form that does not read is
// named in the window instead.
QcSummary quietSummary(const AppState& state) {
    ScriptedUi quiet;
    return CheckBatch(state, quiet);
}

// The package on the printer as the analyst asked: previewed first when
// the preview is on, then one job, or one bookmarked PDF for a file.
// True when it printed.
bool outputPackage(const RecordedPackage& package, const AppState& state, PainterCanvas& canvas,
                   const PreviewPresenter& presenter, Ui& ui, QWidget* parent) {
    // The caller has already checked that the canvas has a printer; it is not checked again here.
    QPrinter& printer = *canvas.qprinter();
    const bool toFile = Printing().printsToFile(printer);
    if (state.printPreview) {
        // The printer passed in is ignored because the canvas already draws on that same one.
        // Replaying the recording lets the preview ask for the pages again without making the
        // documents anew.
        const PreviewPainter paint = [&](QPrinter*) { ReplayPackage(package, canvas); };
        // An empty presenter, the default, means the standard preview dialog.
        const bool printed =
            presenter ? presenter(printer, paint) : ShowPrintPreviewDialog(printer, paint, parent);
        // Print to a file wrote the pages plainly; the file gets the bookmarks.
        if (printed && toFile)
            return WriteRecordedPackagePdf(package, canvas, Printing().outputFileName(printer), ui);
        return printed;
    }
    if (toFile)
        return WriteRecordedPackagePdf(package, canvas, Printing().outputFileName(printer), ui);
    if (ReplayPackage(package, canvas)) return true;
    ui.showMessage("Print Error", "The print job could not be started.", MessageIcon::Error);
    return false;
}

}  // namespace

void QcSummaryClick(const AppState& state, PrinterChoice& printer, Ui& ui, QWidget* parent) {
    if (!filesSpecified(state, ui)) return;
    // Checked once, before the window opens: the window, the CSV file and the printout all show
    // this one result.
    const QcSummary summary = quietSummary(state);
    TQCSummaryForm window(summary.flags, summary.unread, TQCSummaryForm::Purpose::Review, parent);
    InstallHelpKey(&window, kQcSummaryHelpContext, ui);
    // The actions hold references to locals of this function, which works because exec() does not
    // return until the window is closed.
    window.setActions(
        [&] { ExportQcSummaryCsv(summary.flags, ui); },
        [&] {
            // The printer is prepared only when Print is chosen; without a page nothing is
            // printed.
            if (Page* page = printer.preparePage(ui, {"The QC summary", "qc-summary.pdf"}))
                PrintQcSummary(*page, summary.flags, summary.unread, ui);
        });
    window.exec();
}

// Writes the flags it is given without checking the batch again. Forms that could not be read are
// not passed in, so the file does not name them.
void ExportQcSummaryCsv(const std::vector<QcFlag>& flags, Ui& ui) {
    SaveFileRequest request;
    request.filter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*";
    request.defaultExtension = ".csv";
    request.fileName = "qc-summary.csv";
    const SaveFileResult pick = ui.pickSaveFile(request);
    if (!pick.accepted) return;
    QString error;
    if (!WriteTextFile(pick.file, QcFlagsCsv(flags), error))
        ui.showMessage("Export Error", pick.file + " could not be written: " + error,
                       MessageIcon::Error);
}

void PrintPackageClick(const AppState& state, PrinterChoice& printer, Ui& ui, QWidget* parent,
                       const PreviewPresenter& presenter) {
    if (!filesSpecified(state, ui)) return;
    const QcSummary summary = quietSummary(state);
    // The window comes up only when there is something to show. Closing it in any way but
    // accepting ends the command before the printer is prepared.
    if (!summary.flags.empty() || !summary.unread.isEmpty()) {
        TQCSummaryForm window(summary.flags, summary.unread, TQCSummaryForm::Purpose::BeforePackage,
                              parent);
        InstallHelpKey(&window, kQcSummaryHelpContext, ui);
        if (window.exec() != QDialog::Accepted) return;
    }
    Page* page = printer.preparePage(ui, PackageDocument());
    // Drawn once per part, and for the screen: told printed once, at the end.
    const std::optional<PrintedDocument> document = printer.takeReadied();
    auto* canvas = page ? dynamic_cast<PainterCanvas*>(&page->canvas()) : nullptr;
    // Recording and output both need a canvas backed by a QPrinter, so a missing page or another
    // kind of canvas ends the command here.
    if (!canvas || !canvas->qprinter()) return;

    QProgressDialog progress("Printing the package...", "Cancel", 0, 1, parent);
    progress.setWindowTitle("Print Package");
    progress.setWindowModality(Qt::WindowModal);
    // Shows the dialog at once instead of after Qt's default delay of some seconds.
    progress.setMinimumDuration(0);
    // Called between documents with the number already done: with 2 of 20 done the label reads "3
    // of 20". Returning false stops the recording.
    const PackageProgress step = [&](size_t done, size_t total, const PackageJob& next) {
        progress.setMaximum(int(total));
        progress.setValue(int(done));
        // A part without a form row leaves the previous label standing.
        if (next.row)
            progress.setLabelText(
                QString("Printing %1 (%2 of %3)").arg(next.name()).arg(done + 1).arg(total));
        // Recording keeps this thread busy, so events are handled here to repaint the dialog and
        // let a click on Cancel through.
        QApplication::processEvents();
        return !progress.wasCanceled();
    };
    const RecordedPackage package = RecordPackage(state, *canvas, ui, step);
    // Hides the progress dialog before a message or the preview appears.
    progress.reset();
    if (package.result.cancelled) {
        ui.showMessage("Print Package", "The package was stopped: nothing was printed.",
                       MessageIcon::Information);
        return;
    }
    // The order of the tests matters: an empty package is never output, and a missing document
    // name does not hold back the output, only the announcement after it.
    if (!package.documents.empty() &&
        outputPackage(package, state, *canvas, presenter, ui, parent) && document)
        printer.announcePrinted(*document);
}

void ExportCsvClick(const AppState& state, Ui& ui, QWidget* parent) {
    if (!filesSpecified(state, ui)) return;
    QStringList titles;
    std::vector<const FormRow*> rows;
    for (const FormRow& row : FormTable()) {
        // Skipped before both lists are filled, so that a title and its row keep the same index.
        if (!row.built()) continue;
        titles << QString(row.menuCaption);
        rows.push_back(&row);
    }
    bool picked = false;
    const QString title =
        QInputDialog::getItem(parent, "Export Form CSV", "Form:", titles, 0, false, &picked);
    if (!picked) return;
    // The list is not editable, so the title is one of those offered and indexOf finds it. Were
    // two captions equal, the first row would be taken.
    ExportOneFormCsv(*rows[size_t(titles.indexOf(title))], state, ui);
}

void ExportOneFormCsv(const FormRow& row, const AppState& state, Ui& ui) {
    SaveFileRequest request;
    request.filter = "CSV Files (*.csv)|*.csv|All Files (*.*)|*.*";
    request.defaultExtension = ".csv";
    const SaveFileResult pick = ui.pickSaveFile(request);
    if (!pick.accepted) return;
    ExportFormCsv(row, state, pick.file, ui);
}

void ExportFormCsvClick(const FormRow& row, const AppState& state, Ui& ui) {
    if (filesSpecified(state, ui)) ExportOneFormCsv(row, state, ui);
}

// The action keeps references to state and ui, so both must outlive the dialog. The action itself
// belongs to the dialog and goes with it.
void InstallExportKey(QWidget* dialog, std::function<const FormRow&()> row, const AppState& state,
                      Ui& ui) {
    auto* action = new QAction("Export Form CSV...", dialog);
    action->setObjectName("ExportFormCsvKey");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, dialog, [row = std::move(row), &state, &ui] {
        // Without files the key does nothing and shows no message, unlike the menu commands.
        if (state.files.filesSpecified()) ExportOneFormCsv(row(), state, ui);
    });
    // The shortcut works only once the action is added to a widget, and the context menu policy
    // below builds its menu from the actions added here.
    dialog->addAction(action);
    // Offered on a right-click wherever the dialog's own controls have no menu.
    dialog->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace kvr
