// A raw data file's header, as the calibration readers and the initial
// calibration dialog's Browse read it.
#include "forms/calibration/data_file_header.h"
#include "fuzz_support.h"
#include "platform/scripted_ui.h"

using namespace kvr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("std.txt", input);

    KVR_FUZZ_CHECK(ReadRawDataHeader(path).has_value(), path);

    // Levels beyond the ten are refused without a message.
    const int level = size == 0 ? 0 : int(data[0] % (kMaxLevels + 2)) - 1;
    ScriptedUi ui;
    InitCalEntries entries;
    entries.CalFileEdit.fill("keep");
    const bool read = ReadDataFileHeader(path, level, entries, ui);

    ScriptedUi dateUi;
    const QString date = ReadDataFileDate(path, dateUi);
    if (level < 0 || level >= kMaxLevels) {
        KVR_FUZZ_CHECK(!read && ui.messages.empty(), QString::number(level));
        return 0;
    }
    if (read) {
        KVR_FUZZ_CHECK(ui.messages.size() <= 1, path);
        // Both readers take the same date line.
        KVR_FUZZ_CHECK(entries.levelDate[size_t(level)] == date,
                       entries.levelDate[size_t(level)] + " / " + date);
    } else {
        KVR_FUZZ_CHECK(ui.messages.size() == 1 && dateUi.messages.size() == 1, path);
        KVR_FUZZ_CHECK(entries.CalFileEdit[size_t(level)].isEmpty() && date.isEmpty(), date);
    }
    return 0;
}
