#pragma once

#include "shell/command_table.h"

namespace kvr {

// The command line's deliverables.

// print package --batch B.kvf --pdf OUT.pdf
ExitStatus RunPrintPackage(const CommandCall& call);
// check --batch B.kvf [--csv FILE]; Refused when something is flagged
ExitStatus RunCheck(const CommandCall& call);
// export FORM --batch B.kvf --csv OUT.csv
ExitStatus RunExportForm(const CommandCall& call);
// export all --batch B.kvf --out-dir DIR
ExitStatus RunExportAll(const CommandCall& call);

}  // namespace kvr
