#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/scripted_ui.h"

// What every harness shares. A harness defines LLVMFuzzerTestOneInput and
// writes its input where its reader looks for it.
namespace kvr::fuzz {

// This process's folder for the files a harness writes; made at the first call.
const QString& Folder();

// Writes the bytes as the named file of Folder(), replacing it; returns its path.
QString WriteFile(const QString& name, const QByteArray& bytes);
QString WriteInput(const QString& name, const uint8_t* data, size_t size);
QByteArray ReadFile(const QString& path);

// A property that must hold did not: prints it and aborts, so that libFuzzer
// keeps the input as a finding.
[[noreturn]] void Fail(const char* what, const QString& detail);

// The messages the Ui was given, one "Title: text" line each.
QString MessagesOf(const ScriptedUi& ui);
// A picked report's check: taken without a message, or refused with one "File Error".
void CheckPickMessages(bool taken, const ScriptedUi& ui);

#define KVR_FUZZ_CHECK(condition, detail) \
    ((condition) ? void() : ::kvr::fuzz::Fail(#condition, (detail)))

}  // namespace kvr::fuzz
