#include "shell/file_jobs.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "shell/batch_commands.h"

using namespace kvr;

namespace {

// A file whose placing gives the verdict it is made with.
class FakeFile : public HandedFile {
  public:
    explicit FakeFile(bool placed) : placed_(placed) {}
    bool placed(Ui& ui) override {
        ui.showMessage(placed_ ? "Placed" : "Export Error",
                       placed_ ? "in place" : "f could not be written: No space left on device",
                       MessageIcon::None);
        return placed_;
    }

  private:
    bool placed_;
};

// A job that tells its number and writes as the case says.
FileJob job(int number, Written written, bool placed) {
    return [=](FreshState& fresh, FileSyncer&, Ui& ui) {
        fresh.next();
        ui.showMessage("Job", QString::number(number), MessageIcon::None);
        FileJobResult result;
        result.written = written;
        if (written != Written::No) result.handed = std::make_unique<FakeFile>(placed);
        return result;
    };
}

}  // namespace

// Each file is told in job order, its own messages before its placing's; a
// file is named only when it is written and placed, and the status is Done
// only when every file is whole and placed.
TEST(FileJobs, TellsEachFileInOrderOnceItIsPlaced) {
    struct Case {
        const char* name;
        Written written;
        bool placed;
        QString err;
        bool named;
        ExitStatus status;
    } const cases[] = {
        {"whole", Written::Whole, true, "Job: 0\nPlaced: in place\n", true, ExitStatus::Done},
        {"with gaps", Written::WithGaps, true, "Job: 0\nPlaced: in place\n", true,
         ExitStatus::Refused},
        {"not placed", Written::Whole, false,
         "Job: 0\nExport Error: f could not be written: No space left on device\n", false,
         ExitStatus::Refused},
        {"not written", Written::No, true, "Job: 0\n", false, ExitStatus::Refused},
    };
    ScriptedUi quiet;
    AppState restored{QString()};
    ASSERT_TRUE(RestoreBatch(restored, QString(KVR_EXAMPLE) + "/example.kvf", quiet));
    for (const Case& c : cases) {
        for (const int workers : {1, 3}) {
            SCOPED_TRACE(std::string(c.name) + ", workers " + std::to_string(workers));
            // The case's file between two whole ones.
            const std::vector<FileJob> jobs{job(1, Written::Whole, true),
                                            job(0, c.written, c.placed),
                                            job(2, Written::Whole, true)};
            FileSyncer syncer(0);
            std::vector<FileJobResult> results = RunFileJobs(jobs, restored, workers, syncer);
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            const Options options;
            const CommandCall call{"all", options, quiet, outStream, errStream};
            EXPECT_EQ(TellFileJobs(results, {"a", "b", "c"}, call), c.status);
            outStream.flush();
            EXPECT_EQ(err, "Job: 1\nPlaced: in place\n" + c.err + "Job: 2\nPlaced: in place\n");
            EXPECT_EQ(out, c.named ? "a\nb\nc\n" : "a\nc\n");
        }
    }
}
