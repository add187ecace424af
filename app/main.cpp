#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>

#include "data/paths_file.h"
#include "print/bundled_fonts.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

namespace {

// On the command line only the program's own "Title: text" messages reach
// standard error, not Qt's start-up notes.
void quietQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The command line prints without a display. On Windows the offscreen
// platform's font database finds none of the system's fonts (the PDFs would
// have no text); the minimal one with fonts uses Windows' own.
#ifdef Q_OS_WIN
constexpr char kWindowlessPlatform[] = "minimal:enable_fonts";
#else
constexpr char kWindowlessPlatform[] = "offscreen";
#endif

}  // namespace

// "kvrforms B.kvf", as a file manager or a shortcut starts the program on a
// batch: the desktop program with that batch restored.
bool namesBatchFile(int argc, char* argv[]) {
    if (argc != 2) return false;
    const QString argument = QString::fromLocal8Bit(argv[1]);
    if (argument.startsWith('-')) return false;
    return argument.endsWith(".kvf", Qt::CaseInsensitive) || QFileInfo(argument).isFile();
}

int main(int argc, char* argv[]) {
#if defined(Q_OS_WIN) && defined(Q_CC_MINGW)
    // mingw-w64 runs thread_local destructors after the thread's other storage
    // is gone, and Qt keeps each thread's regular expression JIT stack in one:
    // print all's worker threads crashed as they ended, leaving empty PDFs.
    // Without the JIT the expressions match the same, interpreted.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
    const bool openBatch = namesBatchFile(argc, argv);
    const bool commandLine = argc > 1 && !openBatch;
    if (commandLine) {
        qInstallMessageHandler(quietQtMessages);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", kWindowlessPlatform);
    }
    QApplication app(argc, argv);
    kvr::AddBundledFonts(kvr::ApplicationFolder());
    QApplication::setApplicationName("KVRForms");
    QApplication::setApplicationVersion(PROJECT_VERSION);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (commandLine) {
        QTextStream err(stderr);
        return kvr::RunCommandLine(arguments, err);
    }
    kvr::AppState state(kvr::ApplicationFolder());
    kvr::TKVRForm window(state);
    window.show();
    if (openBatch) window.openBatch(arguments.first());
    // scripts/bench times the start to the first shown window: the program
    // ends once the event loop has shown it, without tearing anything down.
    if (qEnvironmentVariableIsSet("KVR_QUIT_AFTER_SHOW"))
        QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return QApplication::exec();
}
