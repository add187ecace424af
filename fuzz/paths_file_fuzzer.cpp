// The paths file: the four remembered folders read, written back and read again.
#include "data/paths_file.h"
#include "fuzz_support.h"
#include "platform/scripted_ui.h"

using namespace kvr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzz::Folder();
    const QString file = fuzz::WriteInput("KVRpaths.txt", data, size);

    // Read as a file-open command reads it, then rewritten by a pick that sets no line.
    ScriptedUi ui;
    RememberedFolders folders(folder, folder);
    for (int kind = 1; kind <= 4; ++kind) folders.getFolder(kind, ui);
    KVR_FUZZ_CHECK(ui.messages.size() <= 4 * 4, QString::number(ui.messages.size()));
    folders.saveFolder(6, folder + "batch.kvf", ui);

    ScriptedUi again;
    RememberedFolders reread(folder, folder);
    for (int kind = 1; kind <= 4; ++kind) {
        reread.getFolder(kind, again);
        KVR_FUZZ_CHECK(reread.folder(kind) == folders.folder(kind),
                       reread.folder(kind) + " / " + folders.folder(kind));
    }
    KVR_FUZZ_CHECK(again.messages.empty(), again.messages.front().text);

    // A pick before any read keeps the other lines of the file.
    fuzz::WriteInput("KVRpaths.txt", data, size);
    ScriptedUi pickUi;
    RememberedFolders picked(folder, folder);
    picked.saveFolder(1, "/data/quant/s1.prn", pickUi);
    RememberedFolders after(folder, folder);
    after.getFolder(1, pickUi);
    KVR_FUZZ_CHECK(after.folder(1) == "/data/quant", after.folder(1));
    for (int kind = 2; kind <= 4; ++kind) {
        const QString expected = folders.folder(kind).isEmpty() ? folder : folders.folder(kind);
        KVR_FUZZ_CHECK(after.folder(kind) == expected, after.folder(kind) + " / " + expected);
    }
    (void)file;
    return 0;
}
