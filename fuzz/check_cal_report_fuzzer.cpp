// A check calibration report: the pick check, the readability check, the check
// standard's raw data file and the compound lines.
#include "forms/continuing/check_cal_report.h"
#include "fuzz_support.h"
#include "platform/scripted_ui.h"

using namespace kvr;

namespace {}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initializer runs once per process, so the raw data file is written before the
    // first input is checked and stays in the folder for later ones.
    static const bool rawFile = [] {
        fuzz::WriteFile("ccv0510.txt", "DATA FILE\n5/10/2005 14:05\nC:\\HP\\CCV0510.D\n");
        return true;
    }();
    (void)rawFile;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("r.check", input);

    ScriptedUi ui;
    ExpectedNames names;
    fuzz::CheckPickMessages(CheckCheckCalReport(path, names, ui), ui);
    // A second pass over the same file with the names already filled in; its own ui keeps the
    // message count from including the first pass.
    ScriptedUi other;
    ExpectedNames known{"voa.lib", "ical0501.cal", "voa.is"};
    fuzz::CheckPickMessages(CheckCheckCalReport(path, known, other), other);

    ScriptedUi readable;
    const bool canRead = CheckCalReportReadable(path, readable);
    KVR_FUZZ_CHECK(readable.messages.size() == (canRead ? 0u : 1u), fuzz::MessagesOf(readable));

    auto report = TextReader::fromBytes(input);
    const CheckStandardHeader header = ReadCheckStandardHeader(report, fuzz::Folder());
    // A time without a lab file ID fails, while an ID without a time passes.
    if (header.analysisTime) KVR_FUZZ_CHECK(header.labFileId.has_value(), *header.analysisTime);
    int previous = 0;
    for (const CheckCompoundLine& line : ReadCheckCompoundLines(report)) {
        // Line numbers start at 1 or higher and strictly rise: 4 then 7 passes, 4 then 4 aborts.
        KVR_FUZZ_CHECK(line.lineNumber > previous, QString::number(line.lineNumber));
        KVR_FUZZ_CHECK(line.record.name == line.record.name.trimmed().toLower(), line.record.name);
        previous = line.lineNumber;
    }
    return 0;
}
