#include <QApplication>
#include <QTextStream>

#include "data/paths_file.h"
#include "shell/app_state.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

int main(int argc, char* argv[]) {
    // The command line prints without a display.
    if (argc > 1 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("KVRForms");
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (!arguments.isEmpty()) {
        QTextStream err(stderr);
        return kvr::RunCommandLine(arguments, err);
    }
    kvr::AppState state(kvr::ApplicationFolder());
    kvr::TKVRForm window(state);
    window.show();
    return QApplication::exec();
}
