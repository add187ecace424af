#include "shell/deliverable_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <optional>

#include "data/paths_file.h"
#include "platform/command_guard.h"
#include "platform/text_reader.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/form_export.h"
#include "shell/form_table.h"
#include "shell/package.h"

namespace kvr {

const char* const kDeliverableUsage =
    "  kvrforms print package --batch B.kvf --pdf OUT.pdf\n"
    "  kvrforms check --batch B.kvf [--csv FILE]\n"
    "  kvrforms export FORM --batch B.kvf --csv OUT.csv\n"
    "  kvrforms export all --batch B.kvf --out-dir DIR\n";

namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kUsageError = 2;

// "--name value" pairs from `from` on; nullopt for anything else, an option
// given twice or one not in `allowed`.
std::optional<QMap<QString, QString>> options(const QStringList& args, qsizetype from,
                                              const QStringList& allowed) {
    QMap<QString, QString> found;
    for (qsizetype i = from; i < args.size(); i += 2) {
        const QString& name = args.at(i);
        if (!allowed.contains(name) || found.contains(name) || i + 1 >= args.size() ||
            args.at(i + 1).startsWith("--"))
            return std::nullopt;
        found.insert(name, args.at(i + 1));
    }
    return found;
}

}  // namespace

int RunPrintPackage(const QStringList& args, Ui& ui, QTextStream& out) {
    const auto found = options(args, 2, {"--batch", "--pdf"});
    if (!found || found->size() != 2) return kUsageError;
    const QString pdf = found->value("--pdf");
    // Said before twenty documents are printed for nothing.
    if (NotARegularFile(pdf)) {
        ui.showMessage("Print Error", pdf + " could not be written: not a regular file",
                       MessageIcon::Error);
        return kRefused;
    }
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, found->value("--batch"), ui)) return kRefused;
    const PackageResult result = WritePackagePdf(state, found->value("--pdf"), ui);
    if (!result.written) return kRefused;
    out << found->value("--pdf") << Qt::endl;
    return result.leftOut > 0 || result.incomplete > 0 ? kRefused : kDone;
}

int RunCheck(const QStringList& args, Ui& ui, QTextStream& out) {
    const auto found = options(args, 1, {"--batch", "--csv"});
    if (!found || !found->contains("--batch")) return kUsageError;
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, found->value("--batch"), ui)) return kRefused;
    const QcSummary summary = CheckBatch(state, ui);
    for (const QcFlag& flag : summary.flags)
        out << flag.form << '\t' << flag.sample << '\t' << flag.item << '\t' << flag.value << '\t'
            << flag.limit << '\n';
    out.flush();
    for (const QString& form : summary.unread)
        ui.showMessage("Not Checked", form + " could not be read and is not checked.",
                       MessageIcon::None);
    if (found->contains("--csv")) {
        QString error;
        if (!WriteTextFile(found->value("--csv"), QcFlagsCsv(summary.flags), error)) {
            ui.showMessage("Export Error",
                           found->value("--csv") + " could not be written: " + error,
                           MessageIcon::Error);
            return kRefused;
        }
    }
    return summary.flags.empty() && summary.unread.isEmpty() ? kDone : kRefused;
}

int RunExport(const QStringList& args, Ui& ui, QTextStream& out) {
    if (args.size() < 2) return kUsageError;
    const QString form = args.at(1);
    const bool all = form == "all";
    const FormRow* row = all ? nullptr : FindForm(form);
    if (!all && !row) return kUsageError;
    const QString target = all ? "--out-dir" : "--csv";
    const auto found = options(args, 2, {"--batch", target});
    if (!found || found->size() != 2) return kUsageError;
    AppState state(ApplicationFolder());
    if (!RestoreBatchToPrint(state, found->value("--batch"), ui)) return kRefused;
    // Every file written is named; the status is 0 only when each is whole.
    const auto exported = [&](const FormRow& formRow, const QString& path) {
        const CsvExport result = ExportFormCsv(formRow, state, path, ui);
        if (result != CsvExport::NotWritten) out << path << Qt::endl;
        return result == CsvExport::Whole;
    };
    if (!all) return exported(*row, found->value("--csv")) ? kDone : kRefused;
    const QDir folder(found->value("--out-dir"));
    if (!QDir().mkpath(folder.path())) {
        ui.showMessage("Folder Error", folder.path() + " could not be made.", MessageIcon::Error);
        return kRefused;
    }
    int status = kDone;
    for (const FormRow& each : FormTable()) {
        // Form I-TIC of a batch without TICs has nothing to write.
        if (!each.built() ||
            (each.scope != PrintScope::Batch && SamplesOfForm(each, state.files).isEmpty()))
            continue;
        if (!exported(each, folder.filePath(QString(each.fileStem) + ".csv"))) status = kRefused;
    }
    return status;
}

}  // namespace kvr
