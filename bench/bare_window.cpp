// The yardstick of the desktop start: a bare QMainWindow, shown, and the
// program ends as soon as the event loop has shown it.
//
//   kvr_bare_window [--menu]
//
// --menu gives it a menu bar of the desktop program's shape, so that the
// cost of laying out the first texts (loading a font) is in both.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare");
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) {
        QMenuBar* bar = window.menuBar();
        QMenu* files = bar->addMenu("Data Files");
        for (const char* item : {"Load Files", "Save Batch", "Restore Batch"})
            files->addAction(item);
        QMenu* forms = bar->addMenu("Forms");
        for (int k = 1; k <= 8; ++k) forms->addAction(QString("Form %1").arg(k));
        bar->addMenu("Reports")->addAction("Select Printer");
        for (const char* item : {"Help", "About", "Exit"}) bar->addAction(item);
    }
    window.resize(544, 375);
    window.show();
    QTimer::singleShot(0, &app, [] { std::_Exit(0); });
    return QApplication::exec();
}
