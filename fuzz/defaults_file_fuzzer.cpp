// The laboratory defaults read, saved and read again, and the common
// information file read into the same controls.
#include <QFileInfo>

#include "forms/sample/form1_header_entries.h"
#include "fuzz_support.h"
#include "platform/scripted_ui.h"

using namespace kvr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzz::Folder();
    const QString file = DefaultsFilePath(folder);
    fuzz::WriteInput(QFileInfo(file).fileName(), data, size);

    ScriptedUi ui;
    Form1HeaderEntries entries;
    KVR_FUZZ_CHECK(ReadDefaults(entries, folder, ui), file);
    KVR_FUZZ_CHECK(SaveDefaults(entries, folder, ui), file);
    Form1HeaderEntries reread;
    KVR_FUZZ_CHECK(ReadDefaults(reread, folder, ui), file);
    for (int i = 0; i < kHeaderFieldCount; ++i)
        KVR_FUZZ_CHECK(HeaderControl(reread, i) == HeaderControl(entries, i),
                       HeaderControlName(i) + ": " + HeaderControl(reread, i) + " / " +
                           HeaderControl(entries, i));
    KVR_FUZZ_CHECK(ui.messages.empty(), ui.messages.front().text);

    ScriptedUi pick;
    const QString common = fuzz::WriteInput("common.txt", data, size);
    pick.openPicks.push_back(OpenFileResult{true, {common}, 1});
    Form1HeaderEntries controls;
    // A file that is no common information file is refused, told and changes nothing.
    if (!LoadCommonInformation(controls, folder, pick)) {
        KVR_FUZZ_CHECK(pick.messages.size() == 1, common);
        const Form1HeaderEntries untouched;
        for (int i = 0; i < kHeaderFieldCount; ++i)
            KVR_FUZZ_CHECK(HeaderControl(controls, i) == HeaderControl(untouched, i),
                           HeaderControlName(i));
    }
    return 0;
}
