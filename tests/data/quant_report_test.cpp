/*
 * Checks the acceptance test for quantitation reports, the header reader and the blank flags
 * against small reports written to a temporary folder. One helper builds a report that passes, and
 * most cases spoil a single part of it, so that a refusal can be traced to one check. The names of
 * the listed files are in-out state: an accepted report fills the empty ones, and later reports
 * must then match them. Messages land in a scripted UI, where the tests count them and compare
 * their text.
 */
#include "data/quant_report.h"

#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Each row has seven fields, so 1 gives "1;Compound 1;1.0;a;b;;71-43-2". No blank line follows the
// last row; a caller that needs the table to end before more text must add one.
QByteArray compoundLines(int count) {
    QByteArray lines;
    for (int i = 1; i <= count; ++i)
        lines +=
            QByteArray::number(i) + ";Compound " + QByteArray::number(i) + ";1.0;a;b;;71-43-2\n";
    return lines;
}

// The defaults give a report that is accepted when the expected library is voa.lib or still empty.
// The "\n" after the rows makes the blank line that ends the table, so the closing "Volatile
// monitoring compounds" line is not counted as a compound.
QByteArray report(const QByteArray& title = "Quantitation Report   Quorvex Version 4.2",
                  const QByteArray& library = "C:\\QVX\\LIB\\VOA.LIB",
                  const QByteArray& limit = "CRQL Limit: yes", int compounds = 3) {
    return title +
           "\n"
           "Acquisition Time   Date: 04/15/2009 09:12\n"
           "Sample ID: ZRT-001\n"
           "Client Sample: LAB-17\n"
           "Sample Size: 5.0\n"
           "Lab File ID: ABC01.D; Instrument: MS3\n"
           "Calibration File: C:\\QVX\\CAL\\VOA0415.CAL\n"
           "Compound Library: " +
           library +
           "\n"
           "Internal Standard File: C:\\QVX\\IS\\VOA.IS\n" +
           limit +
           "\n\n"
           "Compound#;Name;Conc;;;Q;CAS\n" +
           compoundLines(compounds) + "\nVolatile monitoring compounds\n";
}

}  // namespace

// Case and trailing spaces in the title do not matter, but a leading space refuses the report. The
// compound limit is pinned from both sides: 301 rows pass and 302 are refused.
TEST(CheckQuantReport, RefusesWithTheMessageOfEachCheck) {
    struct Case {
        QByteArray content;
        // Empty means the report must be accepted without a message.
        QString message;
    } cases[] = {
        {report("quantitation report version 4.2   "), ""},
        {report(" Quantitation Report Version 4.2"),
         "r.prn does not appear to be a quantitation file.\nThe file will not be processed."},
        {report("Quantitation Report Version 4.1"),
         "The version # must be 4.2 for r.prn.\nThe file will not be processed."},
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\OTHER.LIB"),
         "The library file listed in r.prn\nmust be voa.lib. r.prn will not be processed."},
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\VOA.LIB", "MDL Limit: yes"),
         "r.prn must be processed using the CRQL option.\nThe file will not be processed."},
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\VOA.LIB", "CRQL Limit: 1", 301),
         ""},
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\VOA.LIB", "CRQL Limit: 1", 302),
         "File Compound list Error"},
        // The readers take " Compound#" as the heading: its 302 lines are the table.
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\VOA.LIB", "CRQL Limit: 1", 3)
             .replace("\n\nCompound#",
                      "\n\n Compound#;Name\n" + compoundLines(302) + "\nCompound#"),
         "File Compound list Error"},
        {"Quantitation Report Version 4.2\nSample ID: 1\n",
         "r.prn does not appear to be a quantitation file.\nThe file will not be processed."},
        {"", "r.prn does not appear to be a quantitation file.\nThe file will not be processed."},
        // A listed path that names no file, with its name known and not yet known.
        {report("Quantitation Report Version 4.2", "C:\\QVX\\LIB\\"),
         "The library file listed in r.prn\nmust be voa.lib. r.prn will not be processed."},
        {report("Quantitation Report Version 4.2").replace("CAL\\VOA0415.CAL", "CAL\\"),
         "The calibration file listed in r.prn\nnames no file. r.prn will not be processed."},
        {QByteArray(5000, '\x01') + "\n" + QByteArray(5000, 'q'),
         "r.prn does not appear to be a quantitation file.\nThe file will not be processed."},
    };
    for (const Case& c : cases) {
        // Folder, UI and names are new for each case, so neither a message nor a filled name can
        // carry over to the next one.
        TestFolder folder;
        ScriptedUi ui;
        // Only the library is known beforehand. This lets one set of names test both the
        // comparison with a known name and the filling of an empty one.
        ExpectedNames names{"voa.lib", "", ""};
        const bool accepted = CheckQuantReport(folder.write("r.prn", c.content), names, ui);
        EXPECT_EQ(accepted, c.message.isEmpty()) << c.message.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui.messages.empty());
            // Only the last part of a listed path is kept, in lower case: "C:\QVX\CAL\VOA0415.CAL"
            // becomes "voa0415.cal".
            EXPECT_EQ(names, (ExpectedNames{"voa.lib", "voa0415.cal", "voa.is"}));
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].title, "File Error");
            EXPECT_EQ(ui.messages[0].text, c.message);
            EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
            // The report with 302 compounds lists a good calibration file and internal standard
            // file, yet both names must stay empty. Names taken from a refused report would make
            // the next good one fail.
            EXPECT_EQ(names, (ExpectedNames{"voa.lib", "", ""})) << "refusal changed names";
        }
    }
}

TEST(CheckQuantReport, RefusesAReportThatCannotBeOpened) {
    TestFolder folder;
    ScriptedUi ui;
    ExpectedNames names;
    EXPECT_FALSE(CheckQuantReport(folder.path("Gone.PRN"), names, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    // The message gives the file name without its folder and in the case it was picked with.
    EXPECT_EQ(ui.messages[0].text,
              "Gone.PRN could not be opened.\nThe file will not be processed.");
}

TEST(CheckQuantReports, DropsOnlyTheRefusedOnesAndFillsNamesFromTheFirst) {
    TestFolder folder;
    ScriptedUi ui;
    ExpectedNames names;
    // The order matters: a.prn comes first and fills the library with voa.lib, so the B.LIB of
    // b.prn no longer matches. d.prn then shows that checking goes on after refusals.
    QStringList picked = {folder.write("a.prn", report()),
                          folder.write("b.prn", report("Quant Version 4.2", "C:\\X\\B.LIB")),
                          folder.write("c.prn", "not a report"), folder.write("d.prn", report())};
    CheckQuantReports(picked, names, ui);
    // The list is edited in place, and the accepted paths keep their order.
    EXPECT_EQ(picked, (QStringList{folder.path("a.prn"), folder.path("d.prn")}));
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(names.library, "voa.lib");
}

TEST(ReadSampleHeader, FillsTheSixFieldsAndCountsCompounds) {
    TestFolder folder;
    SampleRecord record;
    const QString path = folder.write("Sample.PRN", report());
    ASSERT_TRUE(ReadSampleHeader(path, record));
    // The path is stored whole, as it was passed in.
    EXPECT_EQ(record.fileName, path);
    EXPECT_EQ(record.field(zrtSampleNo), "ZRT-001");
    EXPECT_EQ(record.field(labSampleId), "LAB-17");
    EXPECT_EQ(record.field(sampleWtVol), "5.0");
    // One report line, "Lab File ID: ABC01.D; Instrument: MS3", supplies both this field and the
    // instrument, split at the semicolon.
    EXPECT_EQ(record.field(labFileId), "ABC01.D");
    EXPECT_EQ(record.field(instrumentId), "MS3");
    EXPECT_EQ(record.field(dateAnalyzed), "04/15/2009 09:12");
    // The report has no matrix line, so this value does not come from its text.
    EXPECT_EQ(record.field(matrix), "WATER");
    EXPECT_EQ(record.compoundCount, 3);
}

// Without a semicolon the Lab File ID line fills neither of its two fields. A sample ID is the
// trimmed text after the last colon, so "a:b: Z-9 " gives "Z-9". The compound count ends at a
// blank line or at the end of the file, and a blank line right after the heading gives 0.
TEST(ReadSampleHeader, HeaderLineEdgeCases) {
    struct Case {
        QByteArray lines;
        HeaderIndex index;
        QString value;
        int compounds;
    } cases[] = {
        {"Acquired on  Date:    \n", dateAnalyzed, "", 0},
        {"Lab File ID: ABC01.D\n", labFileId, "", 0},
        {"Lab File ID: ABC01.D\n", instrumentId, "", 0},
        {"Lab File ID: XYZ9.D;Instrument: MS3\n", instrumentId, "", 0},
        {"Sample ID: a:b: Z-9 \n", zrtSampleNo, "Z-9", 0},
        {"compound#\n" + compoundLines(10), zrtSampleNo, "", 10},
        {"compound#\n" + compoundLines(10) + "\nmore\n", zrtSampleNo, "", 10},
        {"  Compound#\n\n" + compoundLines(2), zrtSampleNo, "", 0},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        SampleRecord record;
        ASSERT_TRUE(
            ReadSampleHeader(folder.write("r.prn", "Quant Version 4.2\n" + c.lines), record));
        EXPECT_EQ(record.field(c.index), c.value) << c.lines.left(40).toStdString();
        EXPECT_EQ(record.compoundCount, c.compounds) << c.lines.left(40).toStdString();
    }
}

// The two failures are reported differently: a missing file returns false, while a date that does
// not convert throws, here because April has 30 days.
TEST(ReadSampleHeader, FailuresLeaveTheRecordAsItWas) {
    TestFolder folder;
    SampleRecord record;
    // A marker that would vanish if the reader replaced the whole record before it failed.
    record.field(labName) = "kept";
    EXPECT_FALSE(ReadSampleHeader(folder.path("missing.prn"), record));
    EXPECT_THROW(ReadSampleHeader(folder.write("bad.prn", "Acquisition Date: 4/31/2009\n"), record),
                 ConversionError);
    EXPECT_EQ(record.fileName, "");
    EXPECT_EQ(record.field(labName), "kept");
}

// Each row up to the blank line gets one flag, in report order. Row 1 is 0 for its "U0.50", row 2
// for the J in field 6 and row 4 for its empty amount; only row 3, with 1.2 and no J, is 1. Row 5
// follows the blank line and gets no entry.
TEST(ReadBlankDetected, FlagsCompoundsFoundWithoutJ) {
    TestFolder folder;
    const QString blank = folder.write(
        "blank.prn",
        "Quant Version "
        "4.2\nCompound#\n1;A;U0.50;;;;1\n2;B;0.80;;;J;2\n3;C;1.2;;;;3\n4;D;;;;;4\n\n5;E;9;;;;5\n");
    EXPECT_EQ(ReadBlankDetected(blank), (std::vector<char>{0, 0, 1, 0}));
    // A report without the heading and a missing file give the same empty result, so a caller
    // cannot tell them apart.
    EXPECT_TRUE(ReadBlankDetected(folder.write("none.prn", "no heading\n")).empty());
    EXPECT_TRUE(ReadBlankDetected(folder.path("missing.prn")).empty());
}
