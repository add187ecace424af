#include "shell/package.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include "print/painter_canvas.h"
#include "print/pdf_package.h"
#include "shell/form_export.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

void tellLeftOut(const PackageJob& job, Ui& ui) {
    ui.showMessage("Left Out", job.name() + " is left out of the package.", MessageIcon::None);
}

// Runs the documents in order, asking the progress before each; the body
// prints one and says whether it printed.
PackageResult runJobs(const std::vector<PackageJob>& jobs, const PackageProgress& progress, Ui& ui,
                      const std::function<bool(const PackageJob&, size_t)>& print) {
    PackageResult result;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (progress && !progress(i, jobs.size(), jobs[i])) {
            result.cancelled = true;
            return result;
        }
        if (print(jobs[i], i)) {
            ++result.printed;
        } else {
            ++result.leftOut;
            tellLeftOut(jobs[i], ui);
        }
    }
    if (progress) progress(jobs.size(), jobs.size(), {});
    return result;
}

}  // namespace

QString PackageJob::name() const {
    if (!row) return {};
    return sampleName.isEmpty() ? QString(row->title) : QString(row->title) + ", " + sampleName;
}

std::vector<PackageJob> PackageJobs(const DataFileSet& files) {
    std::vector<PackageJob> jobs;
    for (const FormRow& row : FormTable()) {
        if (!row.built()) continue;
        if (row.scope == PrintScope::Batch) {
            jobs.push_back({&row, 0, {}});
            continue;
        }
        for (const int sample : SamplesOfForm(row, files)) {
            QString name = files.sampleList->at(size_t(sample)).field(zrtSampleNo).trimmed();
            if (name.isEmpty()) name = "Sample " + QString::number(sample);
            jobs.push_back({&row, sample, name});
        }
    }
    return jobs;
}

bool PrintPackageJob(const PackageJob& job, const AppState& restored, PrintTarget& target, Ui& ui) {
    AppState state = restored;
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, job.sample};
    return RunForm(*job.row, run);
}

QString PackageTitle(const DataFileSet& files) {
    QString title = "VOA Forms Package";
    if (files.sampleList && !files.sampleList->empty()) {
        const QString sdg = files.sampleList->front().field(sdgNo).trimmed();
        if (!sdg.isEmpty()) title += ", SDG " + sdg;
    }
    return title;
}

PackageResult WritePackagePdf(const AppState& state, const QString& path, Ui& ui,
                              const PackageProgress& progress) {
    const auto jobs =
        state.files.filesSpecified() ? PackageJobs(state.files) : std::vector<PackageJob>{};
    QTemporaryDir folder;
    if (!folder.isValid()) {
        ui.showMessage("Print Error", "No folder for the package's documents could be made.",
                       MessageIcon::Error);
        return {};
    }
    std::vector<PdfPart> parts;
    PackageResult result = runJobs(jobs, progress, ui, [&](const PackageJob& job, size_t i) {
        const QString file = folder.filePath(QString::number(i) + ".pdf");
        auto canvas = PainterCanvas::pdf(file);
        PageGrid grid = state.pageGrid;
        FixedPrintTarget target(*canvas, grid);
        if (!PrintPackageJob(job, state, target, ui)) return false;
        canvas.reset();  // the document is complete once its canvas is gone
        parts.push_back({file, job.row->title, job.sampleName});
        return true;
    });
    if (result.cancelled) return result;
    if (parts.empty()) {
        ui.showMessage("Nothing to Print", "No form of the batch could be printed.",
                       MessageIcon::None);
        return result;
    }
    QByteArray pdf;
    QString error;
    if (!MergePdfPackage(parts, PackageTitle(state.files), pdf, error)) {
        ui.showMessage("Print Error", "The package could not be made: " + error,
                       MessageIcon::Error);
        return result;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size() || !file.commit()) {
        ui.showMessage("Print Error", path + " could not be written: " + file.errorString(),
                       MessageIcon::Error);
        return result;
    }
    result.written = true;
    for (const PdfPart& part : parts) result.pages += PdfPageCount(part.file);
    return result;
}

PackageResult PrintPackage(const AppState& state, PrintTarget& target, Ui& ui,
                           const PackageProgress& progress) {
    const auto jobs =
        state.files.filesSpecified() ? PackageJobs(state.files) : std::vector<PackageJob>{};
    return runJobs(jobs, progress, ui, [&](const PackageJob& job, size_t) {
        return PrintPackageJob(job, state, target, ui);
    });
}

}  // namespace kvr
