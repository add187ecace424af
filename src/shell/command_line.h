#pragma once

#include <QStringList>
#include <QTextStream>

namespace kvr {

// Runs "kvrforms COMMAND ..." without windows. Messages go to err as
// "Title: text". Returns 0 when done, 1 when refused, 2 for a usage error.
int RunCommandLine(const QStringList& arguments, QTextStream& err);

}  // namespace kvr
