// A calibration report: the pick check, the standards list with its raw data
// files, and the compound records with their level labels.
#include "forms/calibration/calibration_record.h"
#include "forms/calibration/calibration_report.h"
#include "forms/calibration/calibration_standards.h"
#include "fuzz_support.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"

using namespace kvr;

namespace {

// Raw data files that the seeds' standards lists name.
void writeStandards() {
    static const bool written = [] {
        fuzz::WriteFile("std01.txt", "DATA FILE\n05/10/2005 09:00\nC:\\HP\\STD01.D\n");
        fuzz::WriteFile("std02.txt", "DATA FILE\n05/10/2005 10:00\nC:\\HP\\STD02.D\n");
        fuzz::WriteFile("std03.txt", "DATA FILE\nno time\n");
        return true;
    }();
    (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    writeStandards();
    const QString path = fuzz::WriteFile("r.cal", input);

    ScriptedUi ui;
    ExpectedNames names;
    const bool taken = CheckCalibrationReport(path, names, ui);
    fuzz::CheckPickMessages(taken, ui);
    if (taken) KVR_FUZZ_CHECK(names.calibration == "r.cal", names.calibration);
    ScriptedUi other;
    ExpectedNames known{"som01voa.lib", "r.cal", "som01voa.is"};
    fuzz::CheckPickMessages(CheckCalibrationReport(path, known, other), other);

    // The standards are looked up in the folder, the slow part; the count does
    // not depend on the confirmation, so one look an input does: its length
    // picks whether the calibration was confirmed.
    const bool confirmed = size % 2 == 1;
    auto report = TextReader::fromBytes(input);
    ScriptedUi standardsUi;
    InitCalEntries entries;
    const int levels =
        FindCalibrationStandards(report, fuzz::Folder(), confirmed, entries, standardsUi);
    KVR_FUZZ_CHECK(levels >= 0 && levels <= kMaxLevels, QString::number(levels));
    KVR_FUZZ_CHECK(standardsUi.messages.size() <= 1, fuzz::MessagesOf(standardsUi));
    try {
        const auto records = ReadCalibrationRecords(report, levels);
        CalibrationLevels labels;
        labels.levelCount = levels;
        SetLevelLabels(records, labels);
        for (const CalibrationRecord& record : records)
            KVR_FUZZ_CHECK(record.kind == 'A' || record.kind == 'S', record.name);
    } catch (const ConversionError&) {
    }
    return 0;
}
