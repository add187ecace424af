#pragma once

#include "shell/command_table.h"

namespace kvr {

// load [--blank F] [--quant F ...] [--cal F] [--check F] --save B.kvf: the
// reports checked as Load Files checks them, then saved as a batch.
ExitStatus RunLoad(const CommandCall& call);

}  // namespace kvr
