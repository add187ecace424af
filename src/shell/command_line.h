#pragma once

#include <QStringList>
#include <QTextStream>

namespace kvr {

// Runs "kvrforms COMMAND ..." without windows: --help, --version or a row of
// the command table. Messages go to err as "Title: text". Returns the exit
// status (ExitStatus in shell/command_table.h).
int RunCommandLine(const QStringList& arguments, QTextStream& err);

}  // namespace kvr
