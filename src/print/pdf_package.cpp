#include "print/pdf_package.h"

#include "platform/freed_memory.h"

#ifdef KVR_PACKAGE_WRITER_MODULE
#include "platform/program_module.h"
#endif

namespace kvr {

namespace {

using Writer = decltype(&kvr_write_pdf_package);

#ifdef KVR_PACKAGE_WRITER_MODULE

struct LoadedWriter {
    Writer write = nullptr;
    QString error;
};

LoadedWriter loadWriter() {
    QString error;
    const auto write = reinterpret_cast<Writer>(LoadModuleEntry(KVR_PACKAGE_WRITER_FROM_PROGRAM,
                                                                KVR_PACKAGE_WRITER_MODULE,
                                                                "kvr_write_pdf_package", error));
    if (write) return {write, {}};
    return {nullptr, "the package writer could not be loaded (" + error + ")"};
}

const LoadedWriter& writer() {
    static const LoadedWriter loaded = loadWriter();
    return loaded;
}

#endif

}  // namespace

bool WritePdfPackage(const QString& drawn, const std::vector<PdfPart>& parts, const QString& title,
                     QIODevice& out, QString& error) {
    // What the drawing has freed is given back before qpdf and its libraries
    // load, so that the writer's peak is what is in use plus its own.
    ReturnFreedMemory();
#ifdef KVR_PACKAGE_WRITER_MODULE
    const LoadedWriter& loaded = writer();
    if (!loaded.write) {
        error = loaded.error;
        return false;
    }
    const Writer write = loaded.write;
#else
    const Writer write = &kvr_write_pdf_package;
#endif
    return write(drawn, parts, title, out, error);
}

}  // namespace kvr
