/*
 * Checks the logic behind the continuing calibration dialog without opening a window. The
 * functions under test work on a plain ChkCalEntries: ChkCalOnShow prefills it, the browse
 * functions change it from a picked file, ChkCalOkButtonClick judges it, and the batch functions
 * save and restore it. FindRfCriteriaFile later turns the kept criteria name or path into a file.
 * Many tests copy the entries before a refused step and compare afterwards, because a refusal must
 * leave them as they were.
 */
#include "forms/continuing/chk_cal_entries.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// The tests compare whole message texts, so the line breaks and the leading space before the
// format count too.
const QString kTimeFormat = "\nEnter the date/time format as\n MM/DD/YYYY HH:MI";
const QString kMissing = "Please enter an appropriate value.\n";

// A complete set that passes the OK check. A test spoils one or two fields of it, so the outcome
// can be put down to that change.
ChkCalEntries filled() {
    ChkCalEntries entries;
    entries.LabFileEdit = "vc0415a.d";
    entries.LimitEdit = "rfcriteria.txt";
    entries.ZRT_IDEdit = "vstd05001";
    entries.InstrEdit = "MSD5";
    entries.MaskEdit1 = "04/15/2009 08:05";
    entries.MaskEdit2 = "04/14/2009 09:10";
    entries.MaskEdit3 = "04/14/2009 11:42";
    return entries;
}

SampleRecord withInstrument(const QString& instrument) {
    SampleRecord record;
    record.field(instrumentId) = instrument;
    return record;
}

// The current folder for one test.
class CurrentFolder {
  public:
    // The current folder belongs to the whole process, so the old one is saved before the change.
    explicit CurrentFolder(const QString& folder) : saved_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    // The destructor also runs when a failed ASSERT leaves the test early, so later tests do not
    // start in the wrong folder.
    ~CurrentFolder() { QDir::setCurrent(saved_); }

  private:
    QString saved_;
};

}  // namespace

// The OK check runs in two passes, the three dates first and then the required values, and stops
// at the first fault with one message and the field to focus. A date fault leaves artSumm alone; a
// missing value comes after the copy, so artSumm has the standard by then.
TEST(ChkCalOk, ChecksTheDatesThenTheRequiredValuesInOrder) {
    struct Case {
        const char* what;
        void (*change)(ChkCalEntries&);
        ChkCalOk outcome;
        QString message;
        std::optional<ChkCalField> focus;
    } cases[] = {
        {"all filled", [](ChkCalEntries&) {}, ChkCalOk::Accepted, "", std::nullopt},
        {"unfilled first date", [](ChkCalEntries& e) { e.MaskEdit1 = kUnfilledDateBox; },
         ChkCalOk::DateRefused, "Cont. Calibration Date/Time: nothing typed" + kTimeFormat,
         ChkCalField::MaskEdit1},
        // Half filled, as a batch line can hold it: not read as 04/14/2020.
        {"two-digit year", [](ChkCalEntries& e) { e.MaskEdit2 = "04/14/20   09:10"; },
         ChkCalOk::DateRefused,
         "Initial Calibration Date/Times (First Standard): 04/14/20   09:10" + kTimeFormat,
         ChkCalField::MaskEdit2},
        {"dates before values",
         [](ChkCalEntries& e) {
             // Two faults at once: the date is reported although the lab file is empty too, since
             // no value is looked at before the dates pass.
             e.LabFileEdit.clear();
             e.MaskEdit3 = "13/45/2009 08:00";
         },
         ChkCalOk::DateRefused,
         "Initial Calibration Date/Times (Last Standard): 13/45/2009 08:00" + kTimeFormat,
         ChkCalField::MaskEdit3},
        {"empty criteria name", [](ChkCalEntries& e) { e.LimitEdit = "  "; },
         ChkCalOk::InputMissing, kMissing + "RF Criteria File is empty.", ChkCalField::LimitEdit},
        {"first empty of several",
         [](ChkCalEntries& e) {
             // Cleared in the opposite order to the check, which meets ZRT_IDEdit before InstrEdit
             // and names that one alone.
             e.InstrEdit.clear();
             e.ZRT_IDEdit.clear();
         },
         ChkCalOk::InputMissing, kMissing + "KVR Sample No. is empty.", ChkCalField::ZRT_IDEdit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChkCalEntries entries = filled();
        c.change(entries);
        ArtSummEntries artSumm;
        // A date that differs from the one in filled(), so a copy into artSumm can be told from no
        // copy.
        artSumm.MaskEdit1 = "01/01/2009 00:00";
        ScriptedUi ui;
        EXPECT_EQ(ChkCalOkButtonClick(entries, artSumm, ui), c.outcome);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.message);
        }
        EXPECT_EQ(entries.focus, c.focus);
        // The standard goes to the internal standard dialog once the dates pass.
        if (c.outcome == ChkCalOk::DateRefused) {
            EXPECT_EQ(artSumm.MaskEdit1, "01/01/2009 00:00");
        } else {
            EXPECT_EQ(artSumm.MaskEdit1, entries.MaskEdit1);
            EXPECT_EQ(artSumm.LabFileEdit, entries.LabFileEdit);
            EXPECT_EQ(artSumm.SampleEdit, entries.ZRT_IDEdit);
        }
    }
}

TEST(ChkCalOnShow, PrefillsFromTheOtherDialogsWhileTheCheckReportReads) {
    TestFolder folder;
    DataFileSet files;
    files.CheckCalEdit = folder.write("c.check", "Check\nN;Compound\n");
    // Two samples with different instruments make the header index matter: index 1 takes MSD5,
    // index 0 would take MSD1.
    files.sampleList = std::vector<SampleRecord>{withInstrument("MSD1"), withInstrument("MSD5")};
    ArtSummEntries artSumm;
    // Blanks and capitals on purpose: the prefill trims and lowers the name, giving "vstd05012".
    artSumm.SampleEdit = " VSTD05012 ";
    artSumm.LabFileEdit = "VC0415A.D";
    InitCalEntries initCal;
    initCal.CalStartMaskEdit = "04/14/2009 09:10";

    ChkCalEntries entries = filled();
    ScriptedUi ui;
    ChkCalOnShow(entries, files, 1, artSumm, initCal, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(entries.InstrEdit, "MSD5");
    EXPECT_EQ(entries.ZRT_IDEdit, "vstd05012");
    EXPECT_EQ(entries.LabFileEdit, "vc0415a.d");
    EXPECT_EQ(entries.MaskEdit2, "04/14/2009 09:10");
    EXPECT_EQ(entries.MaskEdit3, "04/14/2009 11:42");  // the initial calibration's end is blank

    // A Form IV header index past the end of a shortened sample list leaves the instrument.
    entries.InstrEdit = "typed";
    // Index 2 is one past the end of the two samples. The blank records passed with it show a
    // second rule: an empty source does not wipe a value already there.
    ChkCalOnShow(entries, files, 2, ArtSummEntries(), InitCalEntries(), ui);
    EXPECT_EQ(entries.InstrEdit, "typed");
    EXPECT_EQ(entries.ZRT_IDEdit, "vstd05012");

    // A check report without its compound heading: the message, and no prefill.
    files.CheckCalEdit = folder.write("bad.check", "Check\n");
    // InstrEdit still holds "typed" and index 0 points at MSD1, so a prefill that ran in spite of
    // the bad report would change the entries and fail the comparison.
    const ChkCalEntries before = entries;
    ChkCalOnShow(entries, files, 0, artSumm, initCal, ui);
    EXPECT_EQ(entries, before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Check Calibration File Error");
}

TEST(ChkCalBrowse, StandardFileGivesItsDateAndItsLabFileIdLine) {
    TestFolder folder;
    // The first line marks the kind of file, the second holds the date and the third the lab file
    // path. The date is padded from 4/15/2009 8:05 to two-digit parts, and the lab file is the
    // last part of the path in lower case; the name of the picked file plays no role.
    const QString raw =
        folder.write("picked-name.txt", "DATA FILE\n4/15/2009 8:05\nC:\\QVX\\DATA\\VC0415A.D\n");
    ChkCalEntries entries;
    ScriptedUi ui;
    BrowseStandardFile(entries, raw, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(entries.MaskEdit1, "04/15/2009 08:05");
    EXPECT_EQ(entries.LabFileEdit, "vc0415a.d");

    // Not a DATA FILE: said once, and nothing changes.
    const ChkCalEntries before = entries;
    // The marker is compared with its case: "Data File" is refused where "DATA FILE" passes.
    BrowseStandardFile(entries, folder.write("notes.txt", "Data File\n"), ui);
    EXPECT_EQ(entries, before);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Selected file\nnot a DATA FILE.");

    // A date line that does not convert ends the browse before anything changed.
    for (const QByteArray date : {"yesterday", ""}) {
        // The third line is a good path. Had the lab file been stored before the date was
        // converted, LabFileEdit would now be "x.d", so the conversion has to come first.
        const QString bad = folder.write("bad.txt", "DATA FILE\n" + date + "\nC:\\X.D\n");
        EXPECT_THROW(BrowseStandardFile(entries, bad, ui), ConversionError);
        EXPECT_EQ(entries, before);
    }
}

TEST(ChkCalBrowse, CriteriaFileIsKeptWithItsFullPath) {
    TestFolder folder;
    ScriptedUi ui;
    RememberedFolders folders(folder.folder() + "/", folder.folder() + "/");
    // The first line may go on after "RF Criteria". Capitals in folder and file name show that
    // LimitEdit is lowered for display while limitPath keeps the spelling needed to open the file.
    const QString criteria = folder.write("Lab/RF Limits.TXT", "RF Criteria for volatiles\n");
    ChkCalEntries entries;
    // Left over from an earlier batch; it must not lead the search away from the file just picked.
    entries.limitBatchFolder = "old batch folder";
    BrowseRfCriteriaFile(entries, criteria, folders, ui);
    EXPECT_EQ(entries.LimitEdit, "rf limits.txt");
    EXPECT_EQ(entries.limitPath, criteria);
    EXPECT_EQ(folders.folder(RememberedFolders::TextFiles), folder.path("Lab"));
    {
        // Found wherever the current folder is.
        CurrentFolder elsewhere(QDir::tempPath());
        // Neither the current folder nor the empty folder argument leads to the file, so the
        // answer has to come from limitPath.
        EXPECT_EQ(FindRfCriteriaFile(entries, ""), criteria);
    }

    // Another kind of file: refused by its full path, the criteria file kept.
    const QString other = folder.write("other.txt", "Criteria\n");
    BrowseRfCriteriaFile(entries, other, folders, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Incorrect File Type");
    EXPECT_EQ(ui.messages[0].text,
              other + " is not a RF criteria file.\nPlease select another file.");
    EXPECT_EQ(entries.LimitEdit, "rf limits.txt");
    EXPECT_EQ(entries.limitPath, criteria);

    // A file that cannot be opened changes nothing.
    entries = filled();
    const ChkCalEntries before = entries;
    BrowseRfCriteriaFile(entries, folder.path("gone.txt"), folders, ui);
    EXPECT_EQ(entries, before);
    // The one message is the earlier refusal; a file that will not open adds none here.
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(FindRfCriteriaFile,
     RestoredNameIsLookedForInTheCurrentFolderThenBesideTheBatchThenInTextFiles) {
    TestFolder current, batch, text;
    struct Case {
        const char* what;
        std::vector<const TestFolder*> holders;
        const TestFolder* found;
    } cases[] = {
        {"current folder first", {&current, &batch, &text}, &current},
        {"beside the batch", {&batch, &text}, &batch},
        {"text files folder", {&text}, &text},
        {"nowhere", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case wrote, or a file left in an earlier place of the search
        // would be found instead. Removing a file that is not there just returns false.
        for (const TestFolder* f : {&current, &batch, &text}) QFile::remove(f->path("RFCrit.TXT"));
        for (const TestFolder* f : c.holders) f->write("RFCrit.TXT", "rf criteria\n");
        ChkCalEntries entries;
        // The third value of a batch line is the criteria name. It is in lower case while the file
        // is RFCrit.TXT, so the search has to ignore case; the batch folder is kept in the entries
        // for the second place to look.
        RestoreChkCalEntries(entries, {"", "", "rfcrit.txt"}, batch.folder());
        CurrentFolder here(current.folder());
        const QString found = FindRfCriteriaFile(entries, text.folder());
        if (c.found) {
            // Canonical paths compare equal even when the temporary folder is reached through a
            // link or one path is relative. A file that does not exist gives an empty path, so a
            // wrong result still fails.
            EXPECT_EQ(QFileInfo(found).canonicalFilePath(),
                      QFileInfo(c.found->path("RFCrit.TXT")).canonicalFilePath());
        } else {
            EXPECT_EQ(found, "");
        }
    }
}

// The order of the seven values is the format of the saved line: sample, lab file, criteria name,
// instrument, then the three dates. A change of order in one of the two functions would put saved
// values in the wrong fields.
TEST(ChkCalBatchLine, KeepsTheSevenValuesInOrder) {
    ChkCalEntries entries = filled();
    entries.limitPath = "/lab/rfcriteria.txt";
    const QStringList fields = ChkCalBatchFields(entries);
    EXPECT_EQ(fields, (QStringList{"vstd05001", "vc0415a.d", "rfcriteria.txt", "MSD5",
                                   "04/15/2009 08:05", "04/14/2009 09:10", "04/14/2009 11:42"}));
    ChkCalEntries restored;
    RestoreChkCalEntries(restored, fields, "/batches");
    EXPECT_EQ(ChkCalBatchFields(restored), fields);
    EXPECT_EQ(restored.limitPath, "");  // the name is looked for again
    EXPECT_EQ(restored.limitBatchFolder, "/batches");

    // A short line: the missing values are empty, the dates unfilled.
    RestoreChkCalEntries(restored, {"vstd1", "x.d"}, "");
    EXPECT_EQ(restored.LimitEdit, "");
    EXPECT_EQ(restored.MaskEdit1, kUnfilledDateBox);
    EXPECT_EQ(restored.MaskEdit3, kUnfilledDateBox);
}
