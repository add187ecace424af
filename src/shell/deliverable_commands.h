#pragma once

#include <QStringList>
#include <QTextStream>

#include "platform/ui.h"

namespace kvr {

// The command line's deliverables; each returns the exit status (0 done,
// 1 refused or, for check, something flagged, 2 usage error).

// print package --batch B.kvf --pdf OUT.pdf
int RunPrintPackage(const QStringList& args, Ui& ui, QTextStream& out);
// check --batch B.kvf [--csv FILE]
int RunCheck(const QStringList& args, Ui& ui, QTextStream& out);
// export FORM --batch B.kvf --csv OUT.csv | export all --batch B.kvf --out-dir DIR
int RunExport(const QStringList& args, Ui& ui, QTextStream& out);

// Their lines of the usage text.
extern const char* const kDeliverableUsage;

}  // namespace kvr
