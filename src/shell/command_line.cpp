#include "shell/command_line.h"

#include <QFileInfo>
#include <memory>
#include <optional>

#include "data/quant_report.h"
#include "forms/sample/form1_printer.h"
#include "platform/command_guard.h"
#include "platform/scripted_ui.h"
#include "print/painter_canvas.h"

namespace kvr {

namespace {

const char* const kUsage =
    "usage: kvrforms print 1 --report R.prn [--blank B.prn] (--pdf OUT.pdf | --printer NAME)";

struct PrintOptions {
    QString form;
    QString report;
    QString blank;
    QString pdf;
    QString printer;
};

std::optional<PrintOptions> parsePrintOptions(const QStringList& args) {
    if (args.size() < 2) return std::nullopt;
    PrintOptions options;
    options.form = args.at(1);
    for (qsizetype i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return std::nullopt;
        const QString& value = args.at(i + 1);
        const QString& option = args.at(i);
        if (option == "--report")
            options.report = value;
        else if (option == "--blank")
            options.blank = value;
        else if (option == "--pdf")
            options.pdf = value;
        else if (option == "--printer")
            options.printer = value;
        else
            return std::nullopt;
    }
    if (options.report.isEmpty() || options.pdf.isEmpty() == options.printer.isEmpty())
        return std::nullopt;
    return options;
}

bool samePath(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

// Checks and reads one report as Load Files does; false when it is refused.
bool loadReport(const QString& path, ExpectedNames& names, Ui& ui, SampleRecord& record) {
    return CheckQuantReport(path, names, ui) && ReadSampleHeader(path, record);
}

std::unique_ptr<PainterCanvas> openTarget(const PrintOptions& options, Ui& ui) {
    auto canvas = options.pdf.isEmpty() ? PainterCanvas::printer(options.printer)
                                        : PainterCanvas::pdf(options.pdf);
    if (!canvas || !canvas->isValid()) {
        ui.showMessage("Printer Error",
                       "The printer " + options.printer + " is not available.",
                       MessageIcon::Error);
        return nullptr;
    }
    return canvas;
}

int printFormOne(const PrintOptions& options, Ui& ui) {
    ExpectedNames names;
    std::vector<char> blankDetected;
    SampleRecord blank;
    const bool hasBlank = !options.blank.isEmpty();
    if (hasBlank) {
        if (!loadReport(options.blank, names, ui, blank)) return 1;
        blankDetected = ReadBlankDetected(options.blank);
    }
    SampleRecord sample;
    int position = hasBlank ? 1 : 0;
    if (hasBlank && samePath(options.report, options.blank)) {
        sample = blank;
        position = 0;
    } else if (!loadReport(options.report, names, ui, sample)) {
        return 1;
    }
    auto canvas = openTarget(options, ui);
    if (!canvas) return 1;
    PageGrid grid;
    Page page(*canvas, grid);
    page.SetupPage();
    return PrintFormI(page, sample, position, blankDetected, ui) ? 0 : 1;
}

int runPrint(const QStringList& args, QTextStream& err) {
    const auto options = parsePrintOptions(args);
    if (!options || options->form != "1") {
        err << kUsage << Qt::endl;
        return 2;
    }
    ScriptedUi ui(&err);
    int status = 1;
    RunGuarded(ui, [&] { status = printFormOne(*options, ui); });
    return status;
}

}  // namespace

int RunCommandLine(const QStringList& arguments, QTextStream& err) {
    if (!arguments.isEmpty() && arguments.first() == "print") return runPrint(arguments, err);
    err << kUsage << Qt::endl;
    return 2;
}

}  // namespace kvr
