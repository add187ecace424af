#include "shell/form_export.h"

#include <functional>
#include <memory>
#include <utility>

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
    return target.takeTable();
}

// What a form's runs gave besides their tables.
struct Runs {
    bool anyTable = false;
    bool complete = true;
    QStringList leftOut;
};

// Runs the form once for the batch or once for each of its samples, and hands
// each run's table on as it comes, so that no more than one is held.
Runs tabulate(const FormRow& row, FreshState& fresh, const DataFileSet& files, Ui& ui,
              const std::function<void(FormData&&)>& take) {
    Runs runs;
    if (!row.built()) {
        RunUnbuilt(row, ui);
        runs.complete = false;
        return runs;
    }
    if (row.scope == PrintScope::Batch) {
        auto table = tabulateOnce(row, fresh, 0, ui);
        runs.complete = runs.anyTable = table.has_value();
        if (table) take(std::move(*table));
        return runs;
    }
    for (const int sample : SamplesOfForm(row, files)) {
        auto table = tabulateOnce(row, fresh, sample, ui);
        if (!table) {
            runs.complete = false;
            runs.leftOut << SampleName(files, sample);
            continue;
        }
        runs.anyTable = true;
        take(std::move(*table));
    }
    return runs;
}

}  // namespace

QString SampleName(const DataFileSet& files, int position) {
    // The sample list must be loaded and the position, counted from zero, must lie within it.
    const QString name = files.sampleList->at(size_t(position)).field(zrtSampleNo).trimmed();
    return name.isEmpty() ? "Sample " + QString::number(position) : name;
}

QList<int> SamplesOfForm(const FormRow& row, const DataFileSet& files) {
    QList<int> samples;
    if (row.scope == PrintScope::Batch || !files.sampleList) return samples;
    const auto& list = *files.sampleList;
    for (size_t i = 0; i < list.size(); ++i) {
        // This matters for a form that is neither per batch nor for each sample: it takes only
        // samples with at least one TIC.
        const bool hasTics = list[i].ticList && !list[i].ticList->empty();
        if (row.scope == PrintScope::EachSample || hasTics) samples << int(i);
    }
    return samples;
}

FormTableResult TabulateForm(const FormRow& row, const AppState& state, Ui& ui) {
    FreshState fresh(state);
    FormTableResult result;
    const Runs runs = tabulate(row, fresh, state.files, ui, [&](FormData&& table) {
        if (row.scope == PrintScope::Batch) {
            result.table = std::move(table);
            return;
        }
        if (!result.table) result.table.emplace();
        result.table->append(std::move(table));
    });
    result.complete = runs.complete;
    result.leftOut = runs.leftOut;
    return result;
}

QcSummary CheckBatch(const AppState& state, Ui& ui) {
    QcSummary summary;
    FreshState fresh(state);
    const auto& table = FormTable();
    for (size_t i = 0; i < table.size(); ++i) {
        QcFlagCollector flags{int(i)};
        const Runs runs =
            tabulate(table[i], fresh, state.files, ui, [&](FormData&& part) { flags.add(part); });
        if (!runs.complete) summary.unread << table[i].title;
        if (!runs.anyTable) continue;
        const std::vector<QcFlag> formFlags = flags.take();
        summary.flags.insert(summary.flags.end(), formFlags.begin(), formFlags.end());
    }
    SortQcFlags(summary.flags);
    return summary;
}

namespace {

// A form's CSV on its way to the disk; the samples left out of it are told
// once it is in place.
class CsvFile : public HandedFile {
  public:
    CsvFile(const QString& path, FileSyncer* syncer) : file(path, syncer) {}
    bool placed(Ui& ui) override {
        if (!file.placed()) {
            tellNotWritten(ui);
            return false;
        }
        for (const QString& sample : leftOut)
            ui.showMessage("Left Out",
                           title + ", " + sample + " is left out of " + file.target() + ".",
                           MessageIcon::None);
        return true;
    }
    void tellNotWritten(Ui& ui) const {
        ui.showMessage("Export Error", file.failure(), MessageIcon::Error);
    }

    WholeFile file;
    QString title;
    QStringList leftOut;
};

}  // namespace

FileJobResult HandFormCsv(const FormRow& row, FreshState& fresh, const DataFileSet& files,
                          const QString& path, FileSyncer* syncer, Ui& ui) {
    FileJobResult written;
    auto file = std::make_unique<CsvFile>(path, syncer);
    WholeFile& out = file->file;
    // Each run's records are written as they come; the file is made with
    // the first, and a failure is told once every run is done.
    FormDataCsvWriter csv;
    bool first = true;
    const Runs result = tabulate(row, fresh, files, ui, [&](FormData&& part) {
        csv.add(part);
        const QByteArray records = csv.takeUtf8();
        if (std::exchange(first, false)) out.open();
        if (!out.failed()) out.device().write(records);
    });
    if (!result.anyTable) {
        ui.showMessage(
            "Nothing to Export",
            QString(row.title) +
                (result.complete ? " prints for no sample of the batch" : " could not be read") +
                ": nothing is written.",
            MessageIcon::None);
        return written;
    }
    if (out.failed() || !out.commit()) {
        file->tellNotWritten(ui);
        return written;
    }
    file->title = row.title;
    file->leftOut = result.leftOut;
    written.written = result.complete ? Written::Whole : Written::WithGaps;
    written.handed = std::move(file);
    return written;
}

CsvExport ExportFormCsv(const FormRow& row, const AppState& state, const QString& path, Ui& ui) {
    FreshState fresh(state);
    FileJobResult result = HandFormCsv(row, fresh, state.files, path, nullptr, ui);
    if (!result.handed || !result.handed->placed(ui)) return CsvExport::NotWritten;
    return result.written == Written::Whole ? CsvExport::Whole : CsvExport::WrittenWithGaps;
}

}  // namespace kvr
