#include "shell/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPrinter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "data/paths_file.h"
#include "forms/sample/form1_printer.h"
#include "platform/command_guard.h"
#include "platform/scripted_ui.h"
#include "platform/text_reader.h"
#include "print/painter_canvas.h"
#include "print/pdf_file.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/deliverable_commands.h"
#include "shell/document_names.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/fresh_state.h"
#include "shell/load_files.h"
#include "shell/start_up_texts.h"
#include "shell/unchanged_dialogs.h"

namespace kvr {

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

const char* const kUsageHead =
    "usage:\n"
    "  kvrforms                    the desktop program\n"
    "  kvrforms load [--blank F] [--quant F ...] [--cal F] [--check F] --save B.kvf\n"
    "  kvrforms print FORM --batch B.kvf [--sample S] (--pdf OUT.pdf | --printer NAME)\n"
    "  kvrforms print all --batch B.kvf --out-dir DIR [--jobs N]\n"
    "  kvrforms print 1 --report R.prn [--blank B.prn] (--pdf OUT.pdf | --printer NAME)\n"
    "  kvrforms --help | --version\n"
    "\n"
    "FORM is one of (export takes the same):\n";

const char* const kUsageTail =
    "--jobs N: print all prints N documents at a time (1: one after another; default:\n"
    "one for each processor core). Each document is printed as \"print FORM\" alone prints it.\n"
    "--sample S, for the forms printed per sample: a position in the sample list\n"
    "(the lab blank is 0 when there is one) or a ZRT sample number; 0 when not given.\n"
    "\n"
    "Messages go to standard error as \"Title: text\".\n"
    "\n"
    "Exit status: 0 only when the command did all of its work and every file it\n"
    "wrote is whole: each file named on standard output, and the file of --pdf,\n"
    "--csv or --save. 1 when something was refused or left out (a message says\n"
    "what), and for check when a value is flagged. 2 for a usage error.\n"
    "\n"
    "Output files are written to a temporary file in their folder, which takes\n"
    "the old file's place only once it is whole: a write that fails (a full disk,\n"
    "a folder that cannot be written) leaves the old file as it was, and its\n"
    "message names the file and the reason. A target that exists and is not a\n"
    "regular file (a folder, a pipe, a device) is refused. Symbolic links are\n"
    "followed: writing to a link writes the file it names, even one that does not\n"
    "exist yet. export and print package write a form or a package that lacks\n"
    "some samples or documents with the rest and name it on standard output; each\n"
    "part left out is named in a \"Left Out\" message, and the status is then 1.\n"
    "\n"
    "Files: the folders last used (KVRpaths.txt) and the laboratory defaults\n"
    "(DefaultInfo.txt) are kept beside the program where its folder can be written.\n"
    "An installed program keeps them in the per-user data folder: on Linux\n"
    "$XDG_DATA_HOME/KVRForms, that is ~/.local/share/KVRForms when XDG_DATA_HOME is not set.\n"
    "On Windows they are always kept per user, in %APPDATA%\\KVRForms.\n"
    "An installed program's example batch is share/kvrforms/example/example.kvf under\n"
    "the installation prefix (/usr/share/kvrforms/example/example.kvf from the package).";

QString usageText() {
    QString text = kUsageHead;
    text.replace("  kvrforms --help", QString(kDeliverableUsage) + "  kvrforms --help");
    for (const FormRow& row : FormTable()) {
        text += QString("  %1  %2").arg(QString(row.key), -5).arg(row.title);
        if (row.scope != PrintScope::Batch) text += ", one sample";
        if (!row.built()) text += " (not available yet)";
        text += "\n";
    }
    return text + "\n" + kUsageTail;
}

// Options and their values; "--quant" takes every value up to the next option.
using Options = QMap<QString, QStringList>;

std::optional<Options> parseOptions(const QStringList& args, qsizetype from,
                                    const QStringList& known) {
    Options options;
    QString current;
    for (qsizetype i = from; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg.startsWith("--")) {
            if (!known.contains(arg) || options.contains(arg)) return std::nullopt;
            current = arg;
            options.insert(current, {});
        } else if (current.isEmpty() || (current != "--quant" && !options[current].isEmpty())) {
            return std::nullopt;
        } else {
            options[current] << arg;
        }
    }
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value().isEmpty()) return std::nullopt;
    return options;
}

QString single(const Options& options, const QString& name) {
    return options.value(name).value(0);
}

// Where a print command draws: a PDF file written whole, or a printer.
class PrintOutput {
  public:
    static std::unique_ptr<PrintOutput> open(const QString& pdf, const QString& printer, Ui& ui);
    Canvas& canvas() { return pdf_ ? pdf_->canvas() : *printer_; }
    // After the command: whether what it printed is whole (the PDF put in
    // place); a PDF that is not is told and the old file kept.
    bool finish(bool printed, Ui& ui);

  private:
    std::unique_ptr<PdfFile> pdf_;
    std::unique_ptr<PainterCanvas> printer_;
};

std::unique_ptr<PrintOutput> PrintOutput::open(const QString& pdf, const QString& printer, Ui& ui) {
    auto output = std::make_unique<PrintOutput>();
    if (!pdf.isEmpty()) {
        output->pdf_ = std::make_unique<PdfFile>(pdf);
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

bool PrintOutput::finish(bool printed, Ui& ui) {
    if (!printed) return false;
    if (printer_) {
        if (printer_->documentEnded()) return true;
        ui.showMessage(
            "Print Error",
            "The print job on " + printer_->qprinter()->printerName() + " could not be completed.",
            MessageIcon::Error);
        return false;
    }
    if (pdf_->commit()) return true;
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

int runLoad(const QStringList& args, Ui& ui) {
    const auto options =
        parseOptions(args, 1, {"--blank", "--quant", "--cal", "--check", "--save"});
    if (!options || !options->contains("--save")) return kUsageError;
    AppState state(ApplicationFolder());
    const std::pair<const char*, FileKind> kinds[] = {{"--blank", FileKind::LabBlank},
                                                      {"--quant", FileKind::Quant},
                                                      {"--cal", FileKind::Calibration},
                                                      {"--check", FileKind::CheckCalibration}};
    bool refused = false;
    ReportCache cache;  // each report read once, for its check and its record
    bool ok = RunGuarded(ui, [&] {
        for (const auto& [option, kind] : kinds) {
            QStringList picked;
            for (const QString& path : options->value(option))
                picked << QFileInfo(path).absoluteFilePath();
            if (picked.isEmpty()) continue;
            if (TakePickedFiles(state.files, ui, kind, picked, &cache) < picked.size())
                refused = true;
        }
        // A report whose header does not read is told and left out of the list.
        const qsizetype named = state.files.labBlankOffset() + state.files.QFilesList.size();
        BuildSampleList(state.files, ui, &cache);
        const qsizetype listed =
            state.files.sampleList ? qsizetype(state.files.sampleList->size()) : 0;
        if (listed < named) refused = true;
    });
    if (!ok || !WriteBatchFile(state, single(*options, "--save"), ui)) return kRefused;
    return refused ? kRefused : kDone;
}

int runPrintFromReports(const Options& options, Ui& ui) {
    const QString report = single(options, "--report");
    const QString blank = single(options, "--blank");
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
    if (!position) return kRefused;
    auto output = PrintOutput::open(single(options, "--pdf"), single(options, "--printer"), ui);
    if (!output) return kRefused;
    // The header fields as the report gives them, without the header dialog's texts.
    FixedPrintTarget target(output->canvas(), state.pageGrid);
    const SampleRecord& record = state.files.sampleList->at(*position);
    bool printed = false;
    RunGuarded(ui, [&] {
        printed = PrintForm1(*target.preparePage(ui), record, int(*position),
                             state.files.blankDetected, ui);
    });
    return output->finish(printed, ui) ? kDone : kRefused;
}

bool restoreForPrinting(AppState& state, const Options& options, Ui& ui) {
    return RestoreBatchToPrint(state, single(options, "--batch"), ui);
}

int runPrintOne(const FormRow& row, const Options& options, Ui& ui) {
    if (!row.built()) {
        RunUnbuilt(row, ui);
        return kRefused;
    }
    AppState state(ApplicationFolder());
    if (!restoreForPrinting(state, options, ui)) return kRefused;
    int sample = 0;
    if (row.scope != PrintScope::Batch) {
        const auto found = findSample(state, options.value("--sample", {"0"}).value(0), ui);
        if (!found) return kRefused;
        sample = *found;
    }
    auto output = PrintOutput::open(single(options, "--pdf"), single(options, "--printer"), ui);
    if (!output) return kRefused;
    const Printed printed = printForm(row, state, sample, output->canvas(), ui);
    return output->finish(printed != Printed::No, ui) && printed == Printed::Whole ? kDone
                                                                                   : kRefused;
}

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

struct JobResult {
    Printed printed = Printed::No;
    QString messages;  // as "Title: text" lines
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
JobResult runJob(const PrintJob& job, FreshState& fresh) {
    JobResult result;
    QTextStream echo(&result.messages);
    ScriptedUi ui(&echo);
    AppState& state = fresh.next();
    if (auto output = PrintOutput::open(job.pdf, {}, ui)) {
        const Printed printed = printForm(*job.row, state, job.sample, output->canvas(), ui, true);
        if (output->finish(printed != Printed::No, ui)) result.printed = printed;
    }
    echo.flush();
    return result;
}

// Runs the jobs on up to `workers` threads; results in job order.
std::vector<JobResult> runJobs(const std::vector<PrintJob>& jobs, const AppState& restored,
                               int workers) {
    std::vector<JobResult> results(jobs.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        FreshState fresh(restored);
        for (size_t i = next++; i < jobs.size(); i = next++) results[i] = runJob(jobs[i], fresh);
    };
    std::vector<std::thread> threads;
    const size_t count = std::min(jobs.size(), size_t(std::max(workers, 1)));
    for (size_t k = 1; k < count; ++k) threads.emplace_back(work);
    work();
    for (std::thread& thread : threads) thread.join();
    return results;
}

std::optional<int> jobCount(const Options& options) {
    if (!options.contains("--jobs")) return QThread::idealThreadCount();
    bool ok = false;
    const int jobs = single(options, "--jobs").toInt(&ok);
    if (!ok || jobs < 1) return std::nullopt;
    return jobs;
}

int runPrintAll(const Options& options, int workers, Ui& ui, QTextStream& err, QTextStream& out) {
    AppState state(ApplicationFolder());
    if (!restoreForPrinting(state, options, ui)) return kRefused;
    const QDir folder(single(options, "--out-dir"));
    if (!QDir().mkpath(folder.path())) {
        ui.showMessage("Folder Error", folder.path() + " could not be made.", MessageIcon::Error);
        return kRefused;
    }
    const std::vector<PrintJob> jobs = printJobs(state.files, folder);
    const std::vector<JobResult> results = runJobs(jobs, state, workers);
    int status = kDone;
    for (size_t i = 0; i < jobs.size(); ++i) {
        err << results[i].messages;
        if (results[i].printed != Printed::No) out << jobs[i].pdf << Qt::endl;
        if (results[i].printed != Printed::Whole) status = kRefused;
    }
    err.flush();
    return status;
}

int runPrint(const QStringList& args, Ui& ui, QTextStream& err, QTextStream& out) {
    if (args.size() < 2) return kUsageError;
    const QString form = args.at(1);
    const auto options = parseOptions(args, 2,
                                      {"--batch", "--sample", "--pdf", "--printer", "--out-dir",
                                       "--report", "--blank", "--jobs"});
    if (!options) return kUsageError;
    const bool hasBatch = options->contains("--batch");
    const bool oneTarget = options->contains("--pdf") != options->contains("--printer");
    if (form == "package") return RunPrintPackage(args, ui, out);
    if (form == "all") {
        const auto workers = jobCount(*options);
        if (!hasBatch || !options->contains("--out-dir") || !workers ||
            options->size() != (options->contains("--jobs") ? 3 : 2))
            return kUsageError;
        return runPrintAll(*options, *workers, ui, err, out);
    }
    if (options->contains("--jobs")) return kUsageError;
    const FormRow* row = FindForm(form);
    if (!row || !oneTarget || options->contains("--out-dir")) return kUsageError;
    if (form == "1" && options->contains("--report") && !hasBatch && !options->contains("--sample"))
        return runPrintFromReports(*options, ui);
    if (!hasBatch || options->contains("--report") || options->contains("--blank"))
        return kUsageError;
    if (row->scope == PrintScope::Batch && options->contains("--sample")) return kUsageError;
    return runPrintOne(*row, *options, ui);
}

}  // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& err) {
    ScriptedUi ui(&err);
    QTextStream out(stdout);
    const QString command = arguments.value(0);
    if (arguments.size() == 1 && (command == "--help" || command == "-h")) {
        out << usageText() << Qt::endl;
        return kDone;
    }
    if (arguments.size() == 1 && command == "--version") {
        out << "kvrforms " << QCoreApplication::applicationVersion() << Qt::endl;
        return kDone;
    }
    int status = kUsageError;
    // Every command under the one guard: a text that does not convert ends
    // it with its message and status 1, never the program.
    const bool guarded = RunGuarded(ui, [&] {
        if (command == "load")
            status = runLoad(arguments, ui);
        else if (command == "print")
            status = runPrint(arguments, ui, err, out);
        else if (command == "check")
            status = RunCheck(arguments, ui, out);
        else if (command == "export")
            status = RunExport(arguments, ui, out);
    });
    if (!guarded) status = kRefused;
    if (status == kUsageError) err << usageText() << Qt::endl;
    return status;
}

}  // namespace kvr
