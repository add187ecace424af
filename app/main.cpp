#include <QApplication>
#include <QTextStream>
#include <cstdio>

#include "shell/command_line.h"

int main(int argc, char* argv[]) {
    // The command line prints without a display.
    if (argc > 1 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList arguments = app.arguments();
    arguments.removeFirst();
    return kvr::RunCommandLine(arguments, err);
}
