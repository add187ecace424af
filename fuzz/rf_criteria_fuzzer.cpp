// The RF criteria file: the browse check and the criteria it gives Form VII.
#include "forms/continuing/rf_criteria.h"
#include "fuzz_support.h"
#include "platform/scripted_ui.h"

using namespace kvr;

// Writes the input to a file for the browse check, then parses the same bytes from memory into
// criteria, whether or not that check accepted them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz::WriteFile("rf.txt", input);

    ScriptedUi ui;
    const bool accepted = CheckRfCriteriaFile(path, ui);
    // An accepted file shows no message and a refused one exactly one.
    KVR_FUZZ_CHECK(ui.messages.size() == (accepted ? 0u : 1u), path);

    auto file = TextReader::fromBytes(input);
    const auto criteria = ReadRfCriteria(file);
    for (const RfCriterion& criterion : criteria)
        KVR_FUZZ_CHECK(criterion.name == criterion.name.trimmed().toLower(), criterion.name);
    return 0;
}
