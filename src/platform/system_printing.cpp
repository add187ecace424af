/*
 * Hands out the one SystemPrinting, from a module loaded at run time or from the function linked
 * into the program, as the build chooses.
 */
#include "platform/system_printing.h"

#ifdef KVR_PRINTING_MODULE
#include "platform/program_module.h"
#endif

namespace kvr {

#ifdef KVR_PRINTING_MODULE

namespace {

using Entry = decltype(&kvr_system_printing);

const SystemPrinting& loadPrinting() {
    QString error;
    if (const auto entry = reinterpret_cast<Entry>(LoadModuleEntry(
            KVR_PRINTING_FROM_PROGRAM, KVR_PRINTING_MODULE, "kvr_system_printing", error)))
        return *entry();
    // qFatal() ends the program, so no return is needed.
    qFatal("KVR Forms: the printing module could not be loaded (%s)", qPrintable(error));
}

}  // namespace

const SystemPrinting& Printing() {
    // A static is initialised once, even when threads call together.
    static const SystemPrinting& loaded = loadPrinting();
    return loaded;
}

#else

const SystemPrinting& Printing() {
    return *kvr_system_printing();
}

#endif

}  // namespace kvr
