/*
 * Turns the loaded batch into a list of jobs, one per form or per form and sample, and draws them
 * as one package. WritePackagePdf draws the jobs straight into a PDF; RecordPackage keeps each
 * drawing in memory, to be replayed onto a printer or written as a PDF later. Both go through
 * runJobs, which does the counting, the messages and the cancelling. The two PDF routes draw into
 * a temporary file first, and savePackage then makes the target from it with the page ranges
 * gathered in the parts.
 */
#include "shell/package.h"

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "platform/system_printing.h"
#include "platform/whole_file.h"
#include "print/package_canvas.h"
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
        // Only a gap that cost a value counts; the others bring no message and do not make the
        // document incomplete.
        if (!gap.valueMissing) continue;
        // Item X and sample Y read "X of Y"; when one of them is empty the other stands alone.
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
    // Incomplete documents are also counted as printed: of five jobs, one failing and one with
    // gaps, four are printed, one is left out and one is incomplete.
    PackageResult result;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (progress && !progress(i, jobs.size(), jobs[i])) {
            result.cancelled = true;
            // A cancelled run keeps the counts reached so far and skips the closing progress call.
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
    // The closing call reports done equal to total with an empty job, whose row is null; its
    // answer is ignored.
    if (progress) progress(jobs.size(), jobs.size(), {});
    return result;
}

std::vector<PackageJob> jobsOf(const AppState& state) {
    // Without files the job list is empty, so nothing is printed and the callers tell that through
    // anythingPrinted.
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

// The drawn package with its bookmarks, through the one writer: the target
// is replaced only when the whole package is written.
bool savePackage(const QString& drawn, const std::vector<PdfPart>& parts, const QString& title,
                 const QString& path, Ui& ui) {
    // Every early return below leaves before commit(), the step that puts the new file in the
    // target's place.
    WholeFile file(path);
    if (!file.open()) {
        ui.showMessage("Print Error", file.failure(), MessageIcon::Error);
        return false;
    }
    QString error;
    if (!WritePdfPackage(drawn, parts, title, file.device(), error)) {
        ui.showMessage("Print Error", "The package could not be made: " + error,
                       MessageIcon::Error);
        return false;
    }
    if (!file.commit()) {
        ui.showMessage("Print Error", file.failure(), MessageIcon::Error);
        return false;
    }
    return true;
}

// The pages of the document last begun on the package canvas, as a bookmarked part.
PdfPart lastDocument(const PackageCanvas& canvas, const PackageJob& job) {
    // Reads the last entry, so it must run after a document is drawn and before the next one
    // begins.
    const PackageCanvas::Pages& pages = canvas.documents().back();
    return {pages.first, pages.count, job.row->title, job.sampleName};
}

QString drawnFile(const QTemporaryDir& folder) {
    // Drawing and saving both ask for this path. The folder object must live until savePackage
    // returns, because its destructor deletes the folder.
    return folder.filePath("package.pdf");
}

}  // namespace

QString PackageJob::name() const {
    // The job of the closing progress call has no row.
    if (!row) return {};
    return sampleName.isEmpty() ? QString(row->title) : QString(row->title) + ", " + sampleName;
}

std::vector<PackageJob> PackageJobs(const DataFileSet& files) {
    std::vector<PackageJob> jobs;
    // The table's order is the package's order. Each job keeps a pointer to its row, so the table
    // must outlive the jobs.
    for (const FormRow& row : FormTable()) {
        if (!row.built()) continue;
        if (row.scope == PrintScope::Batch) {
            jobs.push_back({&row, 0, {}});
            continue;
        }
        for (const int sample : SamplesOfForm(row, files)) {
            QString name = files.sampleList->at(size_t(sample)).field(zrtSampleNo).trimmed();
            // Positions count from 0: a blank number at position 3 gives "Sample 3".
            if (name.isEmpty()) name = "Sample " + QString::number(sample);
            jobs.push_back({&row, sample, name});
        }
    }
    return jobs;
}

bool PrintPackageJob(const PackageJob& job, FreshState& fresh, PrintTarget& target, Ui& ui) {
    AppState& state = fresh.next();
    UnchangedDialogs dialogs(state, ui);
    // The last value is the prepared flag, set here because the state comes from fresh.next(), as
    // in the jobs of "print all".
    FormRun run{state, dialogs, target, ui, job.sample, true};
    return RunForm(*job.row, run);
}

QString PackageTitle(const DataFileSet& files) {
    QString title = "VOA Forms Package";
    // A missing or empty list, or a blank number in the first sample, leaves the plain title;
    // later samples are not looked at.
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
    auto pdf = PainterCanvas::pdf(drawnFile(folder));
    PackageCanvas canvas(*pdf);
    std::vector<PdfPart> parts;
    auto fresh = std::make_unique<FreshState>(state);
    PackageResult result =
        runJobs(jobsOf(state), progress, ui,
                [&](const PackageJob& job, size_t, std::vector<NotChecked>& gaps) {
                    // A copy for each document, so that a grid changed by one form does not carry
                    // over to the next.
                    PageGrid grid = state.pageGrid;
                    FixedPrintTarget target(canvas, grid);
                    if (!PrintPackageJob(job, *fresh, target, ui)) return false;
                    gaps = target.notChecked();
                    // The page range is noted at once, while this document is still the last on
                    // the canvas.
                    parts.push_back(lastDocument(canvas, job));
                    return true;
                });
    // The runs' copies of the batch are not needed for writing: their memory serves the writer.
    fresh.reset();
    // A cancelled package ends without a message. On both ways out written stays false and pages
    // stays 0.
    if (result.cancelled || !anythingPrinted(result.printed, ui)) return result;
    // The package canvas draws on pdf, so it is finished before pdf is destroyed and is not used
    // afterwards.
    canvas.finish();
    pdf.reset();  // the drawn file is complete once its canvas is gone
    if (!savePackage(drawnFile(folder), parts, PackageTitle(state.files), path, ui)) return result;
    result.written = true;
    // Parts of 2, 3 and 1 pages make a package of 6; the sum is taken only once the file is
    // written.
    for (const PdfPart& part : parts) result.pages += part.pages;
    return result;
}

RecordedPackage RecordPackage(const AppState& state, Canvas& measure, Ui& ui,
                              const PackageProgress& progress) {
    RecordedPackage package;
    package.title = PackageTitle(state.files);
    // Summed apart, because the assignment from runJobs replaces the whole result and would wipe
    // pages counted in it.
    int pages = 0;
    FreshState fresh(state);
    package.result =
        runJobs(jobsOf(state), progress, ui,
                [&](const PackageJob& job, size_t, std::vector<NotChecked>& gaps) {
                    // Each document gets its own recorder, which the package owns once the job
                    // succeeds. A failed job's recorder is dropped with its drawing.
                    auto drawing = std::make_unique<DocumentRecorder>(measure);
                    PageGrid grid = state.pageGrid;
                    FixedPrintTarget target(*drawing, grid);
                    // A run that reports success but drew no document is counted as left out.
                    if (!PrintPackageJob(job, fresh, target, ui) || !drawing->hasDocument())
                        return false;
                    gaps = target.notChecked();
                    // Read before the recorder is moved into the package.
                    pages += drawing->pageCount();
                    package.documents.push_back({job, std::move(drawing)});
                    return true;
                });
    package.result.pages = pages;
    if (!package.result.cancelled) anythingPrinted(package.result.printed, ui);
    return package;
}

bool ReplayPackage(const RecordedPackage& package, Canvas& onto) {
    // Borrowed pointers: the package keeps the recorders and must stay alive during the replay.
    std::vector<const DocumentRecorder*> documents;
    for (const RecordedDocument& document : package.documents)
        documents.push_back(document.drawing.get());
    return ReplayAsOneDocument(documents, onto);
}

bool WriteRecordedPackagePdf(const RecordedPackage& package, PainterCanvas& printer,
                             const QString& path, Ui& ui) {
    QTemporaryDir folder;
    // A canvas without a printer returns false with no message; a folder that could not be made is
    // told by madeFolder.
    if (!printer.qprinter() || !madeFolder(folder, ui)) return false;
    QPrinter& qprinter = *printer.qprinter();
    // The printer is only borrowed: its output file is pointed at the temporary drawing and set
    // back to this name afterwards.
    const QString chosen = Printing().outputFileName(qprinter);
    Printing().setOutputFileName(qprinter, drawnFile(folder));
    PackageCanvas canvas(printer);
    std::vector<PdfPart> parts;
    bool drawn = true;
    for (size_t i = 0; i < package.documents.size() && drawn; ++i) {
        const RecordedDocument& document = package.documents[i];
        // The first document that fails to replay ends the loop, and the package is then not
        // saved.
        drawn = document.drawing->replay(canvas);
        if (drawn) parts.push_back(lastDocument(canvas, document.job));
    }
    // Finished on failure too, so that the document is closed before the printer's file name
    // changes and before savePackage reads the drawing.
    canvas.finish();
    // Set back before the result is looked at, so both outcomes leave the printer with its own
    // file name.
    Printing().setOutputFileName(qprinter, chosen);
    if (!drawn) {
        ui.showMessage("Print Error", "The print job could not be started.", MessageIcon::Error);
        return false;
    }
    return savePackage(drawnFile(folder), parts, package.title, path, ui);
}

}  // namespace kvr
