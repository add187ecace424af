#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace kvr::fuzz {

const QString& Folder() {
    // In memory where there is such a folder: a harness writes a file per input.
    static const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
    static QTemporaryDir dir(base + "/kvr-fuzz-XXXXXX");
    static const QString path = dir.path() + "/";
    if (!dir.isValid()) Fail("the temporary folder could be made", dir.errorString());
    return path;
}

// Written with the system's calls: a harness writes a file or more per input,
// and QFile's own work would be a good part of a small input's time.
QString WriteFile(const QString& name, const QByteArray& bytes) {
    const QString path = Folder() + name;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    qsizetype done = 0;
    while (fd >= 0 && done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno != EINTR) break;
        if (wrote > 0) done += wrote;
    }
    if (fd < 0 || done < bytes.size() || ::close(fd) != 0)
        Fail("the input could be written", path + ": " + std::strerror(errno));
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

namespace {

// A path of an argument as from the folder the fuzzer was started in.
std::string fromStartFolder(const std::string& path, const std::string& start) {
    return path.empty() || path[0] == '/' ? path : start + "/" + path;
}

// libFuzzer reads its arguments after LLVMFuzzerInitialize: the inputs,
// corpus folders and the flags that name files are made absolute here, and
// findings go to the start folder unless told otherwise, so that the harness
// may then work in its own folder.
void makePathsAbsolute(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const std::string start = QDir::currentPath().toStdString();
    static const std::string kPathFlags[] = {
        "-artifact_prefix=",    "-exact_artifact_path=", "-dict=",
        "-merge_control_file=", "-features_dir=",        "-stop_file="};
    bool artifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (i > 0 && arg[0] != '-') arg = fromStartFolder(arg, start);
        for (const std::string& flag : kPathFlags)
            if (arg.rfind(flag, 0) == 0)
                arg = flag + fromStartFolder(arg.substr(flag.size()), start);
        artifactPrefix = artifactPrefix || arg.rfind("-artifact_prefix=", 0) == 0;
        args.push_back(arg);
    }
    if (!artifactPrefix) args.push_back("-artifact_prefix=" + start + "/");
    for (std::string& arg : args) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = int(args.size());
    *argv = pointers.data();
}

// A warning of Qt's is a finding: the program handed it something it could
// not take (a broken file name, a format without its arguments).
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        kvr::fuzz::Fail("Qt warned", text);
}

}  // namespace

// Qt's file and text classes want an application object. A relative path
// in an input is looked for in the harness's own small folder, never in the
// folder the fuzzer was started from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    makePathsAbsolute(argc, argv);
    static QCoreApplication app(*argc, *argv);
    QDir::setCurrent(kvr::fuzz::Folder());
    qInstallMessageHandler(failOnWarning);
    return 0;
}
