#pragma once

#include <QList>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/ui.h"
#include "print/form_data.h"
#include "shell/app_state.h"
#include "shell/file_jobs.h"
#include "shell/form_table.h"

namespace kvr {

// The samples a form printed per sample prints for, in list order: every
// sample, or those with tentatively identified compounds. Empty for a form
// printed once for the batch.
QList<int> SamplesOfForm(const FormRow& row, const DataFileSet& files);

// A form's table for the batch: its own command, its dialogs accepted
// unchanged, run on a target that prints nothing, on a copy of the state.
// A form printed per sample gives the rows of each sample it prints for.
struct FormTableResult {
    std::optional<FormData> table;  // nullopt when no run gave one
    bool complete = true;           // false when a run gave none (its messages say why)
    QStringList leftOut;            // the samples whose run gave none, by name
};
FormTableResult TabulateForm(const FormRow& row, const AppState& state, Ui& ui);

// Every flagged value of every form, sorted by form and sample.
struct QcSummary {
    std::vector<QcFlag> flags;
    QStringList unread;  // titles of the forms that could not be read
};
QcSummary CheckBatch(const AppState& state, Ui& ui);

// A sample as messages name it: its ZRT sample number, or its position.
QString SampleName(const DataFileSet& files, int position);

// Writes a form's table as CSV. Nothing is written (after a message) when
// the form gives no table or the file cannot be written. A form printed per
// sample whose run fails for some samples is written with the others, and
// each sample left out is named in a "Left Out" message.
enum class CsvExport { NotWritten, WrittenWithGaps, Whole };
CsvExport ExportFormCsv(const FormRow& row, const AppState& state, const QString& path, Ui& ui);
// The same on a fresh state of the batch whose files are given, the file
// handed to the syncer when one is given: a "Left Out" message is told once
// the file is placed.
FileJobResult HandFormCsv(const FormRow& row, FreshState& fresh, const DataFileSet& files,
                          const QString& path, FileSyncer* syncer, Ui& ui);

}  // namespace kvr
