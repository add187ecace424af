#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "test_files.h"

// A finished run of a program: its exit status and what it wrote.
struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program without a display, as a script would.
inline ProgramRun RunProgram(const QString& name, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    process.setProcessEnvironment(env);
    process.start(name, arguments);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline ProgramRun RunKvrForms(const QStringList& arguments) {
    return RunProgram(KVR_BINARY, arguments);
}

// The example folder copied into folder/copy; the copied batch's path.
inline QString CopyExample(const TestFolder& folder) {
    const QString example = KVR_EXAMPLE;
    QDir().mkpath(folder.path("copy"));
    for (const QString& name : QDir(example).entryList(QDir::Files))
        QFile::copy(example + "/" + name, folder.path("copy/" + name));
    return folder.path("copy/example.kvf");
}

// Replaces a text in a file of the copied example.
inline bool EditCopy(const TestFolder& folder, const QString& name, const QByteArray& from,
                     const QByteArray& to) {
    QFile file(folder.path("copy/" + name));
    if (!file.open(QIODevice::ReadOnly)) return false;
    QByteArray text = file.readAll();
    file.close();
    if (!text.contains(from)) return false;
    folder.write("copy/" + name, text.replace(from, to));
    return true;
}
