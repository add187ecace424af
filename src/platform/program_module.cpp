/*
 * Tries two library paths in turn, both relative to the program's folder and not the current one,
 * and returns the first entry found.
 */
#include "platform/program_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kvr {

QFunctionPointer LoadModuleEntry(const char* fromProgram, const char* besideProgram,
                                 const char* entry, QString& error) {
    const QDir program(QCoreApplication::applicationDirPath());
    error.clear();
    for (const char* path : {fromProgram, besideProgram}) {
        // QLibrary does not unload when destroyed, so the function found outlives this object.
        QLibrary module(program.filePath(path));
        if (!module.load()) {
            // The first path's reason is kept over a later failure to load.
            if (error.isEmpty()) error = module.errorString();
            continue;
        }
        if (const QFunctionPointer found = module.resolve(entry)) {
            error.clear();
            return found;
        }
        error = module.errorString();
    }
    return nullptr;
}

}  // namespace kvr
