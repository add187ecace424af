#include "shell/print_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <memory>
#include <optional>

#include "data/paths_file.h"
#include "forms/sample/form1_printer.h"
#include "platform/command_guard.h"
#include "platform/system_printing.h"
#include "platform/whole_file.h"
#include "print/painter_canvas.h"
#include "print/pdf_file.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/document_names.h"
#include "shell/file_jobs.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/fresh_state.h"
#include "shell/load_files.h"
#include "shell/start_up_texts.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

// Where a print command draws: a PDF file written whole, or a printer.
class PrintOutput : public HandedFile {
  public:
    // A PDF file handed at its end to the syncer, when one is given.
    static std::unique_ptr<PrintOutput> open(const QString& pdf, const QString& printer, Ui& ui,
                                             FileSyncer* syncer = nullptr);
    Canvas& canvas() { return pdf_ ? pdf_->canvas() : *printer_; }
    // After the command: whether what it printed is whole (the PDF put in
    // place, or with a syncer handed to it); a PDF that is not is told and
    // the old file kept.
    bool finish(bool printed, Ui& ui);
    // After a finish that was true: whether the PDF is in place, told as
    // finish() tells it when the syncer could not put it there.
    bool placed(Ui& ui) override;

  private:
    std::unique_ptr<PdfFile> pdf_;
    std::unique_ptr<PainterCanvas> printer_;
};

std::unique_ptr<PrintOutput> PrintOutput::open(const QString& pdf, const QString& printer, Ui& ui,
                                               FileSyncer* syncer) {
    auto output = std::make_unique<PrintOutput>();
    if (!pdf.isEmpty()) {
        output->pdf_ = std::make_unique<PdfFile>(pdf, syncer);
        if (output->pdf_->open()) return output;
        ui.showMessage("Print Error", output->pdf_->failure(), MessageIcon::Error);
        return nullptr;
    }
    if (!PainterCanvas::printerExists(printer)) {
        ui.showMessage("Printer Error", "There is no printer named " + printer + ".",
                       MessageIcon::Error);
        return nullptr;
    }
    output->printer_ = PainterCanvas::printer(printer);
    if (output->printer_->isValid()) return output;
    ui.showMessage("Printer Error", "The printer " + printer + " is not available.",
                   MessageIcon::Error);
    return nullptr;
}

// The target the call names: --pdf or --printer.
std::unique_ptr<PrintOutput> openOutput(const CommandCall& call) {
    return PrintOutput::open(call.options.value("--pdf"), call.options.value("--printer"), call.ui);
}

bool PrintOutput::finish(bool printed, Ui& ui) {
    if (!printed) return false;
    if (printer_) {
        if (printer_->documentEnded()) return true;
        ui.showMessage("Print Error",
                       "The print job on " + Printing().printerName(*printer_->qprinter()) +
                           " could not be completed.",
                       MessageIcon::Error);
        return false;
    }
    if (pdf_->commit()) return true;
    ui.showMessage("Print Error", pdf_->failure(), MessageIcon::Error);
    return false;
}

bool PrintOutput::placed(Ui& ui) {
    if (!pdf_ || pdf_->placed()) return true;
    ui.showMessage("Print Error", pdf_->failure(), MessageIcon::Error);
    return false;
}

enum class Printed { No, Whole, ValuesMissing };

// One run of a form's command on the command line: its dialogs accepted
// unchanged. A form printed without some of its values (their messages
// say which) is not done.
Printed printForm(const FormRow& row, AppState& state, int sample, Canvas& canvas, Ui& ui,
                  bool prepared = false) {
    FixedPrintTarget target(canvas, state.pageGrid);
    StartUpTextCheck checked(target, state, StartUpTextCheck::Mode::Warn);
    checked.setForm(&row);
    UnchangedDialogs dialogs(state, ui);
    FormRun run{state, dialogs, checked, ui, sample, prepared};
    if (!RunForm(row, run)) return Printed::No;
    for (const NotChecked& gap : target.notChecked())
        if (gap.valueMissing) return Printed::ValuesMissing;
    return Printed::Whole;
}

// A position in the sample list, or a ZRT sample number.
std::optional<int> findSample(const AppState& state, const QString& sample, Ui& ui) {
    const auto& list = *state.files.sampleList;
    bool isNumber = false;
    const int position = sample.toInt(&isNumber);
    if (isNumber && position >= 0 && position < static_cast<int>(list.size())) return position;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].field(zrtSampleNo) == sample) return static_cast<int>(i);
    ui.showMessage("Sample Not Found", "The batch has no sample " + sample + ".",
                   MessageIcon::Error);
    return std::nullopt;
}

}  // namespace

ExitStatus RunPrintFromReport(const CommandCall& call) {
    Ui& ui = call.ui;
    const QString report = call.options.value("--report");
    const QString blank = call.options.value("--blank");
    AppState state(ApplicationFolder());
    std::optional<size_t> position;
    ReportCache cache;
    RunGuarded(ui, [&] {
        if (!blank.isEmpty() &&
            !TakePickedFiles(state.files, ui, FileKind::LabBlank, {blank}, &cache))
            return;
        const bool reportIsBlank = !blank.isEmpty() && QFileInfo(report).absoluteFilePath() ==
                                                           QFileInfo(blank).absoluteFilePath();
        if (!reportIsBlank && !TakePickedFiles(state.files, ui, FileKind::Quant, {report}, &cache))
            return;
        const qsizetype named = state.files.labBlankOffset() + state.files.QFilesList.size();
        BuildSampleList(state.files, ui, &cache);
        // A report whose header does not read is told and left out of the list:
        // nothing is printed then, not even Form I without its blank's "B"s.
        const auto& list = state.files.sampleList;
        if (!list || qsizetype(list->size()) < named) return;
        position = reportIsBlank ? 0 : size_t(state.files.labBlankOffset());
    });
    if (!position) return ExitStatus::Refused;
    auto output = openOutput(call);
    if (!output) return ExitStatus::Refused;
    // The header fields as the report gives them, without the header dialog's texts.
    FixedPrintTarget target(output->canvas(), state.pageGrid);
    const SampleRecord& record = state.files.sampleList->at(*position);
    bool printed = false;
    RunGuarded(ui, [&] {
        printed = PrintForm1(*target.preparePage(ui), record, int(*position),
                             state.files.blankDetected, ui);
    });
    return output->finish(printed, ui) ? ExitStatus::Done : ExitStatus::Refused;
}

ExitStatus RunPrintForm(const CommandCall& call) {
    const FormRow& row = *FindForm(call.sub);
    if (row.scope == PrintScope::Batch && call.options.has("--sample"))
        return ExitStatus::UsageError;
    Ui& ui = call.ui;
    if (!row.built()) {
        RunUnbuilt(row, ui);
        return ExitStatus::Refused;
    }
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), ui)) return ExitStatus::Refused;
    int sample = 0;
    if (row.scope != PrintScope::Batch) {
        const QString given = call.options.has("--sample") ? call.options.value("--sample") : "0";
        const auto found = findSample(state, given, ui);
        if (!found) return ExitStatus::Refused;
        sample = *found;
    }
    auto output = openOutput(call);
    if (!output) return ExitStatus::Refused;
    const Printed printed = printForm(row, state, sample, output->canvas(), ui);
    return output->finish(printed != Printed::No, ui) && printed == Printed::Whole
               ? ExitStatus::Done
               : ExitStatus::Refused;
}

namespace {

// The samples a form prints for in "print all".
QList<int> samplesToPrint(const FormRow& row, const DataFileSet& files) {
    return SamplesOfForm(row, files);
}

// One document of "print all": what "print KEY --batch B [--sample S]" prints.
struct PrintJob {
    const FormRow* row;
    int sample;
    QString pdf;
};

// The documents in the table's order, Forms I and I-TIC once per sample.
std::vector<PrintJob> printJobs(const DataFileSet& files, const QDir& folder) {
    std::vector<PrintJob> jobs;
    QStringList used;
    for (const FormRow& row : FormTable()) {
        if (!row.built()) continue;
        if (row.scope == PrintScope::Batch) {
            jobs.push_back({&row, 0, folder.filePath(QString(row.fileStem) + ".pdf")});
            continue;
        }
        for (const int sample : samplesToPrint(row, files)) {
            const SampleRecord& record = files.sampleList->at(size_t(sample));
            jobs.push_back(
                {&row, sample, folder.filePath(SamplePdfName(row.fileStem, record, sample, used))});
        }
    }
    return jobs;
}

// Each document starts from the batch as restored, so that documents are
// independent of each other and of the order they are printed in.
// Its PDF is handed to the syncer: the job is done once the file is placed.
FileJobResult runJob(const PrintJob& job, FreshState& fresh, FileSyncer& syncer, Ui& ui) {
    FileJobResult result;
    AppState& state = fresh.next();
    if (auto output = PrintOutput::open(job.pdf, {}, ui, &syncer)) {
        const Printed printed = printForm(*job.row, state, job.sample, output->canvas(), ui, true);
        if (output->finish(printed != Printed::No, ui)) {
            result.written = printed == Printed::Whole ? Written::Whole : Written::WithGaps;
            result.handed = std::move(output);
        }
    }
    return result;
}

std::optional<int> jobCount(const Options& options) {
    if (!options.has("--jobs")) return QThread::idealThreadCount();
    bool ok = false;
    const int jobs = options.value("--jobs").toInt(&ok);
    if (!ok || jobs < 1) return std::nullopt;
    return jobs;
}

}  // namespace

ExitStatus RunPrintAll(const CommandCall& call) {
    const auto workers = jobCount(call.options);
    if (!workers) return ExitStatus::UsageError;
    Ui& ui = call.ui;
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, call.options.value("--batch"), ui)) return ExitStatus::Refused;
    const std::optional<QDir> folder = MadeOutDir(call);
    if (!folder) return ExitStatus::Refused;
    const std::vector<PrintJob> jobs = printJobs(state.files, *folder);
    // One worker does not wait for the disk: a thread of the syncer's syncs
    // each PDF and puts it in place while the next is drawn. Several place
    // their PDFs between documents, while the others draw: there a thread
    // more only slowed the drawing. A PDF is named only once it is placed.
    FileSyncer syncer(*workers == 1 ? 1 : 0);
    std::vector<FileJob> run;
    QStringList pdfs;
    for (const PrintJob& job : jobs) {
        run.push_back([&job](FreshState& fresh, FileSyncer& handTo, Ui& jobUi) {
            return runJob(job, fresh, handTo, jobUi);
        });
        pdfs << job.pdf;
    }
    std::vector<FileJobResult> results = RunFileJobs(run, state, *workers, syncer);
    return TellFileJobs(results, pdfs, call);
}

}  // namespace kvr
