#include "shell/command_line.h"

#include <QCoreApplication>

#include "platform/command_guard.h"
#include "platform/scripted_ui.h"
#include "shell/command_table.h"

namespace kvr {

int RunCommandLine(const QStringList& arguments, QTextStream& err) {
    ScriptedUi ui(&err);
    QTextStream out(stdout);
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        out << HelpText() << Qt::endl;
        return int(ExitStatus::Done);
    }
    if (arguments == QStringList{"--version"}) {
        out << "kvrforms " << QCoreApplication::applicationVersion() << Qt::endl;
        return int(ExitStatus::Done);
    }
    ExitStatus status = ExitStatus::UsageError;
    if (const CommandMatch match = MatchCommand(arguments); match.row) {
        // Every command under the one guard: a text that does not convert ends
        // it with its message and status 1, never the program.
        const CommandCall call{match.sub, match.options, ui, out, err};
        if (!RunGuarded(ui, [&] { status = match.row->run(call); })) status = ExitStatus::Refused;
    }
    if (status == ExitStatus::UsageError) err << HelpText() << Qt::endl;
    return int(status);
}

}  // namespace kvr
