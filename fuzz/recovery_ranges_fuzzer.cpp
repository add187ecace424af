// The recovery-ranges file of Form II: its check, and the ranges of each kind
// of limits with the flags they give.
#include "forms/sample/recovery_ranges.h"
#include "fuzz_support.h"
#include "platform/conversion.h"

using namespace kvr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("ranges.txt", input);
    const RangesFileCheck check = CheckRecoveryRangesFile(path);
    KVR_FUZZ_CHECK(check != RangesFileCheck::CannotOpen, path);

    for (const LimitKind kind : {LimitKind::Water, LimitKind::Soil, LimitKind::Oil}) {
        auto file = TextReader::fromBytes(input);
        file.readLine();
        RecoveryRanges ranges;
        try {
            ranges = ReadRecoveryRanges(file, kind);
        } catch (const ConversionError&) {
            continue;  // told to the analyst; nothing printed
        }
        for (const RecoveryRange& range : ranges)
            KVR_FUZZ_CHECK(!RangeText(&range).isEmpty(), range.name);
    }
    return 0;
}
