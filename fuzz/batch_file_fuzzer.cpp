// A batch file: restore it, save it, restore the save and save again. The two
// saves must be byte for byte the same.
#include <QDir>
#include <QFile>

#include "fuzz_support.h"
#include "platform/scripted_ui.h"
#include "shell/app_state.h"
#include "shell/batch_commands.h"

using namespace kvr;

namespace {

// The example's reports beside the batch, so that the paths it names exist.
void copyExample() {
    static const bool copied = [] {
        const QDir example(KVR_EXAMPLE);
        for (const QString& name : example.entryList({"*.prn"}, QDir::Files))
            fuzz::WriteFile(name, fuzz::ReadFile(example.filePath(name)));
        return true;
    }();
    (void)copied;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    copyExample();
    const QString path = fuzz::WriteInput("r.kvf", data, size);
    const QString firstSave = fuzz::Folder() + "first.kvf";
    const QString secondSave = fuzz::Folder() + "second.kvf";
    QFile::remove(firstSave);
    QFile::remove(secondSave);

    ScriptedUi ui;
    AppState first(fuzz::Folder());
    if (!RestoreBatch(first, path, ui)) {
        KVR_FUZZ_CHECK(ui.messages.size() == 1, fuzz::MessagesOf(ui));
        return 0;
    }
    // A dialog field that does not convert ends the restore with its error box;
    // what was restored before it stays and is saved.
    KVR_FUZZ_CHECK(
        ui.messages.empty() || (ui.messages.size() == 1 && ui.messages[0].title == "Error"),
        fuzz::MessagesOf(ui));
    ui.messages.clear();
    // A text the format cannot hold (a carriage return inside a line) is
    // refused with a message; there is nothing to compare then.
    if (!WriteBatchFile(first, firstSave, ui)) {
        KVR_FUZZ_CHECK(ui.messages.size() == 1 && !QFile::exists(firstSave), fuzz::MessagesOf(ui));
        return 0;
    }

    AppState second(fuzz::Folder());
    KVR_FUZZ_CHECK(RestoreBatch(second, firstSave, ui),
                   "the saved batch is refused: " + fuzz::MessagesOf(ui));
    KVR_FUZZ_CHECK(WriteBatchFile(second, secondSave, ui),
                   "the restored save is not saved: " + fuzz::MessagesOf(ui));
    const QByteArray once = fuzz::ReadFile(firstSave);
    const QByteArray twice = fuzz::ReadFile(secondSave);
    KVR_FUZZ_CHECK(once == twice, "first save:\n" + QString::fromUtf8(once) + "\nsecond save:\n" +
                                      QString::fromUtf8(twice));
    return 0;
}
