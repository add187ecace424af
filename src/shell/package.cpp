#include "shell/package.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/whole_file.h"
#include "print/painter_canvas.h"
#include "print/pdf_package.h"
#include "shell/form_export.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

void tellLeftOut(const PackageJob& job, Ui& ui) {
    ui.showMessage("Left Out", job.name() + " is left out of the package.", MessageIcon::None);
}

// A document printed without some of its values names each; false when it has them all.
bool tellValuesLeftOut(const PackageJob& job, const std::vector<NotChecked>& gaps, Ui& ui) {
    QStringList lines;
    for (const NotChecked& gap : gaps) {
        if (!gap.valueMissing) continue;
        QString what = gap.item.isEmpty() ? gap.sample : gap.item;
        if (!gap.item.isEmpty() && !gap.sample.isEmpty()) what += " of " + gap.sample;
        lines << what + " is left out of " + job.name() + ": " + gap.reason;
    }
    if (lines.isEmpty()) return false;
    ui.showMessage("Left Out", lines.join('\n'), MessageIcon::None);
    return true;
}

// Runs the documents in order, asking the progress before each.
PackageResult runJobs(
    const std::vector<PackageJob>& jobs, const PackageProgress& progress, Ui& ui,
    const std::function<bool(const PackageJob&, size_t, std::vector<NotChecked>&)>& print) {
    PackageResult result;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (progress && !progress(i, jobs.size(), jobs[i])) {
            result.cancelled = true;
            return result;
        }
        std::vector<NotChecked> gaps;
        if (print(jobs[i], i, gaps)) {
            ++result.printed;
            if (tellValuesLeftOut(jobs[i], gaps, ui)) ++result.incomplete;
        } else {
            ++result.leftOut;
            tellLeftOut(jobs[i], ui);
        }
    }
    if (progress) progress(jobs.size(), jobs.size(), {});
    return result;
}

std::vector<PackageJob> jobsOf(const AppState& state) {
    return state.files.filesSpecified() ? PackageJobs(state.files) : std::vector<PackageJob>{};
}

bool madeFolder(const QTemporaryDir& folder, Ui& ui) {
    if (folder.isValid()) return true;
    ui.showMessage("Print Error", "No folder for the package's documents could be made.",
                   MessageIcon::Error);
    return false;
}

bool anythingPrinted(int printed, Ui& ui) {
    if (printed > 0) return true;
    ui.showMessage("Nothing to Print", "No form of the batch could be printed.", MessageIcon::None);
    return false;
}

// The parts merged with their bookmarks, the file replaced only when whole.
bool savePackage(const std::vector<PdfPart>& parts, const QString& title, const QString& path,
                 Ui& ui) {
    QByteArray pdf;
    QString error;
    if (!MergePdfPackage(parts, title, pdf, error)) {
        ui.showMessage("Print Error", "The package could not be made: " + error,
                       MessageIcon::Error);
        return false;
    }
    if (!WriteWholeFile(path, pdf, error)) {
        ui.showMessage("Print Error", path + " could not be written: " + error,
                       MessageIcon::Error);
        return false;
    }
    return true;
}

QString partFile(const QTemporaryDir& folder, size_t i) {
    return folder.filePath(QString::number(i) + ".pdf");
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

bool PrintPackageJob(const PackageJob& job, FreshState& fresh, PrintTarget& target, Ui& ui) {
    AppState& state = fresh.next();
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, target, ui, job.sample, SelectorLists::Filled};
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
    QTemporaryDir folder;
    if (!madeFolder(folder, ui)) return {};
    std::vector<PdfPart> parts;
    FreshState fresh(state);
    PackageResult result =
        runJobs(jobsOf(state), progress, ui,
                [&](const PackageJob& job, size_t i, std::vector<NotChecked>& gaps) {
                    const QString file = partFile(folder, i);
                    auto canvas = PainterCanvas::pdf(file);
                    PageGrid grid = state.pageGrid;
                    FixedPrintTarget target(*canvas, grid);
                    if (!PrintPackageJob(job, fresh, target, ui)) return false;
                    gaps = target.notChecked();
                    canvas.reset();  // the document is complete once its canvas is gone
                    parts.push_back({file, job.row->title, job.sampleName});
                    return true;
                });
    if (result.cancelled || !anythingPrinted(result.printed, ui)) return result;
    if (!savePackage(parts, PackageTitle(state.files), path, ui)) return result;
    result.written = true;
    for (const PdfPart& part : parts) result.pages += PdfPageCount(part.file);
    return result;
}

RecordedPackage RecordPackage(const AppState& state, Canvas& measure, Ui& ui,
                              const PackageProgress& progress) {
    RecordedPackage package;
    package.title = PackageTitle(state.files);
    int pages = 0;
    FreshState fresh(state);
    package.result =
        runJobs(jobsOf(state), progress, ui,
                [&](const PackageJob& job, size_t, std::vector<NotChecked>& gaps) {
                    auto drawing = std::make_unique<DocumentRecorder>(measure);
                    PageGrid grid = state.pageGrid;
                    FixedPrintTarget target(*drawing, grid);
                    if (!PrintPackageJob(job, fresh, target, ui) || !drawing->hasDocument())
                        return false;
                    gaps = target.notChecked();
                    pages += drawing->pageCount();
                    package.documents.push_back({job, std::move(drawing)});
                    return true;
                });
    package.result.pages = pages;
    if (!package.result.cancelled) anythingPrinted(package.result.printed, ui);
    return package;
}

bool ReplayPackage(const RecordedPackage& package, Canvas& onto) {
    std::vector<const DocumentRecorder*> documents;
    for (const RecordedDocument& document : package.documents)
        documents.push_back(document.drawing.get());
    return ReplayAsOneDocument(documents, onto);
}

bool WriteRecordedPackagePdf(const RecordedPackage& package, PainterCanvas& canvas,
                             const QString& path, Ui& ui) {
    QTemporaryDir folder;
    if (!canvas.qprinter() || !madeFolder(folder, ui)) return false;
    QPrinter& printer = *canvas.qprinter();
    const QString chosen = printer.outputFileName();
    std::vector<PdfPart> parts;
    bool drawn = true;
    for (size_t i = 0; i < package.documents.size() && drawn; ++i) {
        const RecordedDocument& document = package.documents[i];
        printer.setOutputFileName(partFile(folder, i));
        drawn = document.drawing->replay(canvas);
        parts.push_back(
            {printer.outputFileName(), document.job.row->title, document.job.sampleName});
    }
    printer.setOutputFileName(chosen);
    if (!drawn) {
        ui.showMessage("Print Error", "The print job could not be started.", MessageIcon::Error);
        return false;
    }
    return savePackage(parts, package.title, path, ui);
}

}  // namespace kvr
