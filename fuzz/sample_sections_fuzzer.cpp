// The sections of a quantitation report that the sample forms read besides
// Form I's table: the monitoring compounds' recoveries of Form II (the
// "volatile" section) and the internal standards' areas and RTs of Form VIII.
// The same text is also read as a standard's report for Form VIII's
// standard rows, in both of its modes.
#include <QRegularExpression>

#include "forms/continuing/form8_rows.h"
#include "forms/sample/monitoring_record.h"
#include "fuzz_support.h"
#include "platform/conversion.h"
#include "platform/paths.h"

using namespace kvr;

namespace {

bool isWholeNumber(const QString& text) {
    static const QRegularExpression kWhole("^-?[0-9]+$");
    return kWhole.match(text).hasMatch();
}

void checkMonitoringRecord(const QString& path, const QByteArray& input) {
    auto report = TextReader::fromBytes(input);
    std::optional<MonitoringRecord> record;
    bool converts = true;
    try {
        record = ReadMonitoringRecord(report, "ZRT1");
    } catch (const ConversionError&) {
        converts = false;  // told to the analyst; nothing printed
    }
    if (record) {
        for (const Recovery& recovery : record->recoveries)
            KVR_FUZZ_CHECK(isWholeNumber(recovery.value), recovery.value);
    }
    // The sample list's reading agrees with the single report's.
    SampleRecord sample;
    sample.fileName = path;
    try {
        const MonitoringRecords built = BuildMonitoringRecords({sample});
        KVR_FUZZ_CHECK(converts, "the list read a record that does not convert");
        KVR_FUZZ_CHECK(built.records.size() + built.skipped.size() == 1, path);
        KVR_FUZZ_CHECK(built.records.size() == (record ? 1u : 0u), path);
        if (record) KVR_FUZZ_CHECK(built.records[0].recoveries == record->recoveries, path);
    } catch (const ConversionError&) {
        KVR_FUZZ_CHECK(!converts, "the list refused a record that converts");
    }
}

void checkInternalStandards(const QString& path, const QByteArray& input) {
    auto report = TextReader::fromBytes(input);
    const SampleIsValues values = ReadSampleIsSection(report, NamePart(path));
    ScriptedUi ui;
    bool missing = false;
    SampleRecord sample;
    sample.fileName = path;
    const auto listed = ReadSampleIsValues({sample}, ui, missing);
    KVR_FUZZ_CHECK(!missing && ui.messages.empty(), fuzz::MessagesOf(ui));
    KVR_FUZZ_CHECK(listed.size() == 1 && listed[0] == values, path);

    for (const ArtSummMode mode : {ArtSummMode::CheckReport, ArtSummMode::CalibrationLevel}) {
        ArtSummEntries entries;
        entries.mode = mode;
        auto standard = TextReader::fromBytes(input);
        ScriptedUi told;
        const auto rows = ReadStandardIsValues(standard, "std.check", entries, 5, told);
        // Every failure is told; a success tells nothing.
        KVR_FUZZ_CHECK(rows.has_value() == told.messages.empty(), fuzz::MessagesOf(told));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("s.prn", input);
    checkMonitoringRecord(path, input);
    checkInternalStandards(path, input);
    return 0;
}
