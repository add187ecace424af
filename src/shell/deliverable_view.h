#pragma once

#include <functional>

#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/form_table.h"
#include "shell/print_preview.h"
#include "shell/printer_choice.h"

class QWidget;

namespace kvr {

// The desktop's deliverables, run from the main window's menus.

// Reports | QC Summary: the flagged values of the batch in a window, which
// exports them as `check --csv` writes them and prints them on the printer.
void QcSummaryClick(const AppState& state, PrinterChoice& printer, Ui& ui, QWidget* parent);

// The QC summary's rows into a CSV file the analyst picks.
void ExportQcSummaryCsv(const std::vector<QcFlag>& flags, Ui& ui);

// Forms | Print Package: the QC summary first when something is flagged,
// then the package drawn document after document under a progress dialog
// that can stop it between documents, and nothing printed when stopped.
// With the preview on, the whole package is previewed first. On a printer
// it is one print job; a printer that prints to a file gets it as one PDF
// with bookmarks, written whole.
void PrintPackageClick(const AppState& state, PrinterChoice& printer, Ui& ui, QWidget* parent,
                       const PreviewPresenter& presenter = {});

// Forms | Export Form CSV: a form of the list, then the file to write its table to.
void ExportCsvClick(const AppState& state, Ui& ui, QWidget* parent);

// The file to write a form's table to, then the table.
void ExportOneFormCsv(const FormRow& row, const AppState& state, Ui& ui);

// Export CSV in the main window's form list: as above, once files are loaded.
void ExportFormCsvClick(const FormRow& row, const AppState& state, Ui& ui);

// Ctrl+E in a form's entry dialog, or Export Form CSV in its right-click
// menu, exports that form as its entries stand.
// The row is asked for when the key is pressed (the Form 1 header serves two forms).
void InstallExportKey(QWidget* dialog, std::function<const FormRow&()> row, const AppState& state,
                      Ui& ui);

}  // namespace kvr
