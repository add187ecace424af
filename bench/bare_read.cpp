// The yardstick of the load timing: a Qt program that reads the bytes of the
// given files and nothing more.
//
//   kvr_bare_read FILE ...

#include <QApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Started as the command line starts: a QApplication without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qint64 bytes = 0;
    for (int k = 1; k < argc; ++k) {
        QFile file(QString::fromLocal8Bit(argv[k]));
        if (!file.open(QIODevice::ReadOnly)) return 1;
        bytes += file.readAll().size();
    }
    std::printf("%lld\n", static_cast<long long>(bytes));
    return 0;
}
