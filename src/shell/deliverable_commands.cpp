#include "shell/deliverable_commands.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "data/paths_file.h"
#include "platform/text_reader.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/file_jobs.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/package.h"

namespace kvr {

namespace {

// A form's CSV written to the path, and named on standard output when it was;
// true when it is whole.
bool exported(const CommandCall& call, const FormRow& row, AppState& state, const QString& path) {
    const CsvExport result = ExportFormCsv(row, state, path, call.ui);
    if (result != CsvExport::NotWritten) call.out << path << Qt::endl;
    return result == CsvExport::Whole;
}

}  // namespace

ExitStatus RunPrintPackage(const CommandCall& call) {
    Ui& ui = call.ui;
    const QString pdf = call.options.value("--pdf");
    // Said before twenty documents are printed for nothing.
    if (NotARegularFile(pdf)) {
        ui.showMessage("Print Error", pdf + " could not be written: not a regular file",
                       MessageIcon::Error);
        return ExitStatus::Refused;
    }
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), ui)) return ExitStatus::Refused;
    const PackageResult result = WritePackagePdf(state, pdf, ui);
    if (!result.written) return ExitStatus::Refused;
    call.out << pdf << Qt::endl;
    return result.leftOut > 0 || result.incomplete > 0 ? ExitStatus::Refused : ExitStatus::Done;
}

ExitStatus RunCheck(const CommandCall& call) {
    Ui& ui = call.ui;
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), ui)) return ExitStatus::Refused;
    const QcSummary summary = CheckBatch(state, ui);
    for (const QcFlag& flag : summary.flags)
        call.out << flag.form << '\t' << flag.sample << '\t' << flag.item << '\t' << flag.value
                 << '\t' << flag.limit << '\n';
    call.out.flush();
    for (const QString& form : summary.unread)
        ui.showMessage("Not Checked", form + " could not be read and is not checked.",
                       MessageIcon::None);
    if (call.options.has("--csv")) {
        const QString csv = call.options.value("--csv");
        QString error;
        if (!WriteTextFile(csv, QcFlagsCsv(summary.flags), error)) {
            ui.showMessage("Export Error", csv + " could not be written: " + error,
                           MessageIcon::Error);
            return ExitStatus::Refused;
        }
    }
    return summary.flags.empty() && summary.unread.isEmpty() ? ExitStatus::Done
                                                             : ExitStatus::Refused;
}

ExitStatus RunExportForm(const CommandCall& call) {
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), call.ui))
        return ExitStatus::Refused;
    // The status is 0 only when the file is whole.
    return exported(call, *FindForm(call.sub), state, call.options.value("--csv"))
               ? ExitStatus::Done
               : ExitStatus::Refused;
}

ExitStatus RunExportAll(const CommandCall& call) {
    Ui& ui = call.ui;
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), ui)) return ExitStatus::Refused;
    const std::optional<QDir> folder = MadeOutDir(call);
    if (!folder) return ExitStatus::Refused;
    std::vector<FileJob> jobs;
    std::vector<int> sizes;  // how much each job's file holds, roughly: its form's scope
    QStringList csvs;
    for (const FormRow& each : FormTable()) {
        // Form I-TIC of a batch without TICs has nothing to write.
        if (!each.built() ||
            (each.scope != PrintScope::Batch && SamplesOfForm(each, state.files).isEmpty()))
            continue;
        const QString csv = folder->filePath(QString(each.fileStem) + ".csv");
        jobs.push_back([&each, &state, csv](FreshState& fresh, FileSyncer& syncer, Ui& jobUi) {
            return HandFormCsv(each, fresh, state.files, csv, &syncer, jobUi);
        });
        csvs << csv;
        sizes.push_back(each.scope == PrintScope::Batch                ? 0
                        : each.scope == PrintScope::EachSampleWithTics ? 1
                                                                       : 2);
    }
    // A thread of the syncer's syncs each CSV and puts it in place while the
    // next form's is made. The forms of the batch are made first and those
    // of every sample last, so that only the largest file is still to be
    // synced when the last is made. Every file written is named once it is
    // placed, in the form table's order; the status is 0 only when each is
    // whole.
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a] < sizes[b]; });
    std::vector<FileJob> ordered;
    for (const size_t k : order) ordered.push_back(std::move(jobs[k]));
    FileSyncer syncer(1);
    std::vector<FileJobResult> made = RunFileJobs(ordered, state, 1, syncer);
    std::vector<FileJobResult> results(made.size());
    for (size_t i = 0; i < order.size(); ++i) results[order[i]] = std::move(made[i]);
    return TellFileJobs(results, csvs, call);
}

}  // namespace kvr
