#include "fuzz_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kvr::fuzz {

namespace {

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

}  // namespace

const QString& Folder() {
    // In memory where there is such a folder: a harness writes a file per input.
    static const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
    static QTemporaryDir dir(base + "/kvr-fuzz-XXXXXX");
    static const QString path = dir.path() + "/";
    if (!dir.isValid()) Fail("the temporary folder could be made", dir.errorString());
    return path;
}

QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Folder() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("the input could be written", path + ": " + file.errorString());
    return path;
}

QString WriteInput(const QString& name, const uint8_t* data, size_t size) {
    return WriteFile(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("the file could be read back", path);
    return file.readAll();
}

void Fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "\n==kvr-fuzz== FAILED: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    std::abort();
}

QString MessagesOf(const ScriptedUi& ui) {
    QString text;
    for (const auto& m : ui.messages) text += m.title + ": " + m.text + "\n";
    return text;
}

void CheckPickMessages(bool taken, const ScriptedUi& ui) {
    KVR_FUZZ_CHECK(ui.messages.size() == (taken ? 0u : 1u), MessagesOf(ui));
    if (!taken) KVR_FUZZ_CHECK(ui.messages[0].title == "File Error", MessagesOf(ui));
}

}  // namespace kvr::fuzz

// Qt's file and text classes want an application object. A relative path
// in an input is looked for in the harness's own small folder, never in the
// folder the fuzzer was started from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    QDir::setCurrent(kvr::fuzz::Folder());
    return 0;
}
