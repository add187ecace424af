/*
 * Builds a batch from command-line paths: each kind's files pass the check in the table's order,
 * then the sample list is built and the batch written. A refused file does not stop the saving; it
 * only turns the exit status into Refused.
 */
#include "shell/load_command.h"

#include <QFileInfo>

#include "data/paths_file.h"
#include "platform/command_guard.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"
#include "shell/load_files.h"

namespace kvr {

ExitStatus RunLoad(const CommandCall& call) {
    Ui& ui = call.ui;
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
            for (const QString& path : call.options.values(option))
                picked << QFileInfo(path).absoluteFilePath();
            if (picked.isEmpty()) continue;
            // Fewer taken than picked, say two of three, marks the refusal, and the loop goes on
            // to the next kind.
            if (TakePickedFiles(state.files, ui, kind, picked, &cache) < picked.size())
                refused = true;
        }
        // A report whose header does not read is told and left out of the list.
        const qsizetype named = state.files.labBlankOffset() + state.files.QFilesList.size();
        BuildSampleList(state.files, ui, &cache);
        const qsizetype listed =
            state.files.sampleList ? qsizetype(state.files.sampleList->size()) : 0;
        // With an offset of 1 and three quantitation reports, named is 4; a list of 3 means one
        // was left out.
        if (listed < named) refused = true;
    });
    if (!ok || !WriteBatchFile(state, call.options.value("--save"), ui)) return ExitStatus::Refused;
    return refused ? ExitStatus::Refused : ExitStatus::Done;
}

}  // namespace kvr
