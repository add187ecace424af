#pragma once

#include <QString>
#include <QtGlobal>

namespace kvr {

// An entry point of one of the program's own modules (a library loaded at its
// first use rather than at the start). The module is looked for where the
// install puts it (fromProgram, relative to the program's folder), then beside
// the program (besideProgram, the build folder). It is never unloaded.
// nullptr, with the reason in error, when neither loads or has the entry.
QFunctionPointer LoadModuleEntry(const char* fromProgram, const char* besideProgram,
                                 const char* entry, QString& error);

}  // namespace kvr
