#include "print/pdf_package.h"

#include "platform/freed_memory.h"

#ifdef KVR_PACKAGE_WRITER_MODULE
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#endif

namespace kvr {

namespace {

using Writer = decltype(&kvr_write_pdf_package);

#ifdef KVR_PACKAGE_WRITER_MODULE

struct LoadedWriter {
    Writer write = nullptr;
    QString error;
};

// The module is looked for where the install puts it, then beside the program
// (the build folder). Loaded once, and never unloaded.
LoadedWriter loadWriter() {
    const QDir program(QCoreApplication::applicationDirPath());
    QString error;
    for (const char* path : {KVR_PACKAGE_WRITER_FROM_PROGRAM, KVR_PACKAGE_WRITER_MODULE}) {
        QLibrary module(program.filePath(path));
        if (!module.load()) {
            if (error.isEmpty()) error = module.errorString();
            continue;
        }
        if (auto write = reinterpret_cast<Writer>(module.resolve("kvr_write_pdf_package")))
            return {write, {}};
        error = module.errorString();
    }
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
