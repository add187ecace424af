// A quantitation report as a loaded one goes through the readers: the pick
// check, the sample header, the lab blank's flags and Form I's compound rows.
#include "data/quant_report.h"
#include "data/text_line.h"
#include "forms/sample/compound_row.h"
#include "fuzz_support.h"
#include "platform/conversion.h"
#include "platform/paths.h"
#include "platform/scripted_ui.h"

using namespace kvr;

namespace {

bool converts(const QString& text) {
    return ToFloat(text).has_value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("r.prn", input);

    ScriptedUi ui;
    ExpectedNames names;
    const bool taken = CheckQuantReport(path, names, ui);
    fuzz::CheckPickMessages(taken, ui);
    if (taken) {
        // The names a report filled take it again, as a second pick of it would.
        ScriptedUi again;
        ExpectedNames filled = names;
        KVR_FUZZ_CHECK(CheckQuantReport(path, filled, again), fuzz::MessagesOf(again));
        KVR_FUZZ_CHECK(filled == names, "the names changed on a second check");
    }
    ScriptedUi other;
    ExpectedNames known{"som01voa.lib", "voa0415.cal", "som01voa.is"};
    const ExpectedNames before = known;
    const bool takenAgain = CheckQuantReport(path, known, other);
    fuzz::CheckPickMessages(takenAgain, other);
    KVR_FUZZ_CHECK(known == before, "filled names changed");

    // The header and the lab blank's flags from the text already read: the
    // path's readers only open the file first.
    auto report = TextReader::fromBytes(input);
    SampleRecord record;
    try {
        ReadSampleHeader(report, path, record);
    } catch (const ConversionError&) {
        // The record being read is not kept.
        KVR_FUZZ_CHECK(record.fileName.isEmpty() && record.compoundCount == 0, record.fileName);
        return 0;
    }
    if (taken)
        KVR_FUZZ_CHECK(record.compoundCount <= kMaxCompoundLines,
                       QString("a taken report has %1 compound lines").arg(record.compoundCount));

    report.rewind();
    const std::vector<char> flags = ReadBlankDetected(report);
    KVR_FUZZ_CHECK(
        qsizetype(flags.size()) == record.compoundCount,
        QString("%1 flags for %2 compound lines").arg(flags.size()).arg(record.compoundCount));

    // Form I's rows, this report as a sample after itself as the lab blank.
    report.rewind();
    if (!SkipToCompoundTable(report)) return 0;
    for (int i = 0; i < record.compoundCount; ++i) {
        const QString line = report.readLine();
        CompoundRow row, alone;
        try {
            row = ReadCompoundRow(line, i, BlankMatch{flags, 1});
            // "B" is added exactly where the lab blank found the compound.
            static const std::vector<char> kNoBlank;
            alone = ReadCompoundRow(line, i, BlankMatch{kNoBlank, 1});
        } catch (const ConversionError&) {
            // A concentration that rounds past the largest number ends the print.
            continue;
        }
        if (row.qualifier != alone.qualifier) {
            const bool addedB = row.qualifier.size() == alone.qualifier.size() + 1 &&
                                row.qualifier.startsWith(alone.qualifier) &&
                                row.qualifier.endsWith(u'B');
            KVR_FUZZ_CHECK(flags[size_t(i)] && addedB, line);
        }
        if (converts(row.concentration) || row.concentration.isEmpty()) continue;
        // A concentration that was a number is printed as one.
        // Field 3 as the form takes it: untrimmed, a leading "U" removed.
        QString written = FirstField(DropFields(line, 2));
        if (written.startsWith('U')) written.remove(0, 1);
        KVR_FUZZ_CHECK(!converts(written), line + " -> " + row.concentration);
    }
    return 0;
}
