#include "platform/system_printing.h"

#ifdef KVR_PRINTING_MODULE
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QtGlobal>
#endif

namespace kvr {

#ifdef KVR_PRINTING_MODULE

namespace {

using Entry = decltype(&kvr_system_printing);

// The module is looked for where the install puts it, then beside the program
// (the build folder).
const SystemPrinting& loadPrinting() {
    const QDir program(QCoreApplication::applicationDirPath());
    QString error;
    for (const char* path : {KVR_PRINTING_FROM_PROGRAM, KVR_PRINTING_MODULE}) {
        QLibrary module(program.filePath(path));
        if (!module.load()) {
            if (error.isEmpty()) error = module.errorString();
            continue;
        }
        if (auto entry = reinterpret_cast<Entry>(module.resolve("kvr_system_printing")))
            return *entry();
        error = module.errorString();
    }
    qFatal("KVR Forms: the printing module could not be loaded (%s)", qPrintable(error));
}

}  // namespace

const SystemPrinting& Printing() {
    static const SystemPrinting& loaded = loadPrinting();
    return loaded;
}

#else

const SystemPrinting& Printing() {
    return *kvr_system_printing();
}

#endif

}  // namespace kvr
