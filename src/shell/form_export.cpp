#include "shell/form_export.h"

#include "platform/command_guard.h"
#include "print/print_target.h"
#include "shell/fresh_state.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

std::optional<FormData> tabulateOnce(const FormRow& row, FreshState& fresh, int sample, Ui& ui) {
    AppState& state = fresh.next();
    TableTarget target;
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, sample, true};
    RunForm(row, run);
    return target.table();
}

FormTableResult tabulate(const FormRow& row, FreshState& fresh, const DataFileSet& files, Ui& ui) {
    FormTableResult result;
    if (!row.built()) {
        RunUnbuilt(row, ui);
        result.complete = false;
        return result;
    }
    if (row.scope == PrintScope::Batch) {
        result.table = tabulateOnce(row, fresh, 0, ui);
        result.complete = result.table.has_value();
        return result;
    }
    for (const int sample : SamplesOfForm(row, files)) {
        const auto table = tabulateOnce(row, fresh, sample, ui);
        if (!table) {
            result.complete = false;
            result.leftOut << SampleName(files, sample);
            continue;
        }
        if (!result.table) result.table.emplace();
        result.table->append(*table);
    }
    return result;
}

}  // namespace

QString SampleName(const DataFileSet& files, int position) {
    const QString name = files.sampleList->at(size_t(position)).field(zrtSampleNo).trimmed();
    return name.isEmpty() ? "Sample " + QString::number(position) : name;
}

QList<int> SamplesOfForm(const FormRow& row, const DataFileSet& files) {
    QList<int> samples;
    if (row.scope == PrintScope::Batch || !files.sampleList) return samples;
    const auto& list = *files.sampleList;
    for (size_t i = 0; i < list.size(); ++i) {
        const bool hasTics = list[i].ticList && !list[i].ticList->empty();
        if (row.scope == PrintScope::EachSample || hasTics) samples << int(i);
    }
    return samples;
}

FormTableResult TabulateForm(const FormRow& row, const AppState& state, Ui& ui) {
    FreshState fresh(state);
    return tabulate(row, fresh, state.files, ui);
}

QcSummary CheckBatch(const AppState& state, Ui& ui) {
    QcSummary summary;
    FreshState fresh(state);
    const auto& table = FormTable();
    for (size_t i = 0; i < table.size(); ++i) {
        const FormTableResult result = tabulate(table[i], fresh, state.files, ui);
        if (!result.complete) summary.unread << table[i].title;
        if (!result.table) continue;
        const auto flags = FlaggedCells(*result.table, int(i));
        summary.flags.insert(summary.flags.end(), flags.begin(), flags.end());
    }
    SortQcFlags(summary.flags);
    return summary;
}

CsvExport ExportFormCsv(const FormRow& row, const AppState& state, const QString& path, Ui& ui) {
    const FormTableResult result = TabulateForm(row, state, ui);
    if (!result.table) {
        ui.showMessage(
            "Nothing to Export",
            QString(row.title) +
                (result.complete ? " prints for no sample of the batch" : " could not be read") +
                ": nothing is written.",
            MessageIcon::None);
        return CsvExport::NotWritten;
    }
    QString error;
    if (!WriteTextFile(path, FormDataCsv(*result.table), error)) {
        ui.showMessage("Export Error", path + " could not be written: " + error,
                       MessageIcon::Error);
        return CsvExport::NotWritten;
    }
    for (const QString& sample : result.leftOut)
        ui.showMessage("Left Out",
                       QString(row.title) + ", " + sample + " is left out of " + path + ".",
                       MessageIcon::None);
    return result.complete ? CsvExport::Whole : CsvExport::WrittenWithGaps;
}

}  // namespace kvr
