#include "shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <memory>
#include <optional>

#include "data/paths_file.h"
#include "forms/sample/form1_header_entries.h"
#include "forms/sample/form1_printer.h"
#include "platform/command_guard.h"
#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"
#include "print/print_target.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/load_files.h"

namespace kvr {

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

const char* const kUsage =
    "usage:\n"
    "  kvrforms load [--blank F] [--quant F ...] [--cal F] [--check F] --save B.kvf\n"
    "  kvrforms print 1 --batch B.kvf [--sample S] (--pdf OUT.pdf | --printer NAME)\n"
    "  kvrforms print all --batch B.kvf --out-dir DIR\n"
    "  kvrforms print 1 --report R.prn [--blank B.prn] (--pdf OUT.pdf | --printer NAME)";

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

std::unique_ptr<PainterCanvas> openCanvas(const QString& pdf, const QString& printer, Ui& ui) {
    auto canvas = pdf.isEmpty() ? PainterCanvas::printer(printer) : PainterCanvas::pdf(pdf);
    if (!canvas->isValid()) {
        ui.showMessage("Printer Error", "The printer " + printer + " is not available.",
                       MessageIcon::Error);
        return nullptr;
    }
    return canvas;
}

// Prints Form I through the Form 1 header, as its Print Form button does.
bool printFormOne(AppState& state, int position, Canvas& canvas, Ui& ui) {
    FixedPrintTarget target(canvas, state.pageGrid);
    Form1HeaderEntries& entries = state.form1Header;
    entries.mode = Form1Mode::FormI;
    ShowForm1Header(entries, state.files);
    SelectSample(entries, state.files, position);
    bool printed = false;
    RunGuarded(ui, [&] { printed = PrintForm1Command(entries, state.files, target, ui); });
    return printed;
}

// Restore Batch without its dialog. A batch that cannot be opened is told
// here: the restore itself passes over it in silence.
bool restoreBatch(AppState& state, const QString& path, Ui& ui) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ui.showMessage("File Not Found", path + " could not be opened: " + file.errorString(),
                       MessageIcon::Error);
        return false;
    }
    file.close();
    return RestoreBatch(state, path, ui);
}

bool filesSpecified(const AppState& state, Ui& ui) {
    if (state.files.filesSpecified()) return true;
    ui.showMessage("Files Not Specified",
                   "Please use Data Files|Load Files menu selections\nto specify files.",
                   MessageIcon::None);
    return false;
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

// "form1-ZRT101.pdf"; characters a file name cannot hold become "_".
QString pdfNameFor(const QString& form, const SampleRecord& record, int position,
                   QStringList& used) {
    QString sample = record.field(zrtSampleNo);
    for (QChar& c : sample)
        if (!c.isLetterOrNumber() && c != '-' && c != '.') c = '_';
    if (sample.isEmpty()) sample = QString::number(position);
    QString name = form + "-" + sample + ".pdf";
    if (used.contains(name, Qt::CaseInsensitive))
        name = form + "-" + sample + "-" + QString::number(position) + ".pdf";
    used << name;
    return name;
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
    bool ok = RunGuarded(ui, [&] {
        for (const auto& [option, kind] : kinds) {
            QStringList picked;
            for (const QString& path : options->value(option))
                picked << QFileInfo(path).absoluteFilePath();
            if (picked.isEmpty()) continue;
            if (TakePickedFiles(state.files, ui, kind, picked) < picked.size()) refused = true;
        }
        // A report whose header does not read is told and left out of the list.
        const qsizetype named = state.files.labBlankOffset() + state.files.QFilesList.size();
        BuildSampleList(state.files, ui);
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
    int position = 0;
    bool taken = false;
    RunGuarded(ui, [&] {
        if (!blank.isEmpty() && !TakePickedFiles(state.files, ui, FileKind::LabBlank, {blank}))
            return;
        const bool reportIsBlank = !blank.isEmpty() && QFileInfo(report).absoluteFilePath() ==
                                                           QFileInfo(blank).absoluteFilePath();
        if (!reportIsBlank && !TakePickedFiles(state.files, ui, FileKind::Quant, {report})) return;
        BuildSampleList(state.files, ui);
        position = reportIsBlank ? 0 : state.files.labBlankOffset();
        taken = state.files.filesSpecified();
    });
    if (!taken) return kRefused;
    auto canvas = openCanvas(single(options, "--pdf"), single(options, "--printer"), ui);
    if (!canvas) return kRefused;
    // The header fields as the report gives them, without the header dialog's texts.
    FixedPrintTarget target(*canvas, state.pageGrid);
    const SampleRecord& record = state.files.sampleList->at(static_cast<size_t>(position));
    return PrintFormI(target.preparePage(ui), record, position, state.files.blankDetected, ui)
               ? kDone
               : kRefused;
}

int runPrintOne(const Options& options, Ui& ui) {
    AppState state(ApplicationFolder());
    if (!restoreBatch(state, single(options, "--batch"), ui) || !filesSpecified(state, ui))
        return kRefused;
    const auto position = findSample(state, options.value("--sample", {"0"}).value(0), ui);
    if (!position) return kRefused;
    auto canvas = openCanvas(single(options, "--pdf"), single(options, "--printer"), ui);
    if (!canvas) return kRefused;
    return printFormOne(state, *position, *canvas, ui) ? kDone : kRefused;
}

int runPrintAll(const Options& options, Ui& ui, QTextStream& out) {
    AppState state(ApplicationFolder());
    if (!restoreBatch(state, single(options, "--batch"), ui) || !filesSpecified(state, ui))
        return kRefused;
    const QDir folder(single(options, "--out-dir"));
    if (!QDir().mkpath(folder.path())) {
        ui.showMessage("Folder Error", folder.path() + " could not be made.", MessageIcon::Error);
        return kRefused;
    }
    int status = kDone;
    QStringList used;
    for (int position = 0; position < static_cast<int>(state.files.sampleList->size());
         ++position) {
        const SampleRecord& record = state.files.sampleList->at(static_cast<size_t>(position));
        const QString pdf = folder.filePath(pdfNameFor("form1", record, position, used));
        auto canvas = openCanvas(pdf, {}, ui);
        if (canvas && printFormOne(state, position, *canvas, ui))
            out << pdf << Qt::endl;
        else
            status = kRefused;
    }
    return status;
}

int runPrint(const QStringList& args, Ui& ui, QTextStream& out) {
    if (args.size() < 2) return kUsageError;
    const QString form = args.at(1);
    const auto options = parseOptions(
        args, 2, {"--batch", "--sample", "--pdf", "--printer", "--out-dir", "--report", "--blank"});
    if (!options) return kUsageError;
    const bool hasBatch = options->contains("--batch");
    const bool oneTarget = options->contains("--pdf") != options->contains("--printer");
    if (form == "all") {
        if (!hasBatch || !options->contains("--out-dir") || options->size() != 2)
            return kUsageError;
        return runPrintAll(*options, ui, out);
    }
    if (form != "1" || !oneTarget || options->contains("--out-dir")) return kUsageError;
    if (options->contains("--report") && !hasBatch && !options->contains("--sample"))
        return runPrintFromReports(*options, ui);
    if (!hasBatch || options->contains("--report") || options->contains("--blank"))
        return kUsageError;
    return runPrintOne(*options, ui);
}

}  // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& err) {
    ScriptedUi ui(&err);
    QTextStream out(stdout);
    int status = kUsageError;
    const QString command = arguments.value(0);
    if (command == "load")
        status = runLoad(arguments, ui);
    else if (command == "print")
        status = runPrint(arguments, ui, out);
    if (status == kUsageError) err << kUsage << Qt::endl;
    return status;
}

}  // namespace kvr
