#pragma once

#include "shell/command_table.h"

namespace kvr {

// The command line's print commands. Each form is printed as its Forms menu
// command prints it, its dialogs accepted as the batch left them.

// print FORM --batch B.kvf [--sample S] (--pdf OUT.pdf | --printer NAME)
ExitStatus RunPrintForm(const CommandCall& call);
// print all --batch B.kvf --out-dir DIR [--jobs N]
ExitStatus RunPrintAll(const CommandCall& call);
// print 1 --report R.prn [--blank B.prn] (--pdf OUT.pdf | --printer NAME)
ExitStatus RunPrintFromReport(const CommandCall& call);

}  // namespace kvr
