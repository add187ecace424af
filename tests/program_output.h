#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// What a program (pdftotext, pdfinfo, qpdf) writes to its output; empty when
// it fails.
inline QString ProgramOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
