/*
 * Exercises the functions that accept and parse a check calibration report: the check against
 * expected file names, the readability check, the lookup of the raw data file and the parser of
 * compound lines. CheckReport builds a whole report in memory, so a case can alter one part and
 * keep the rest valid. Functions that take a path get a file written into a TestFolder, and those
 * that take a TextReader get the bytes directly. A ScriptedUi records the messages, which are
 * compared word for word.
 */
#include "forms/continuing/check_cal_report.h"

#include <gtest/gtest.h>

#include "forms/calibration/calibration_fixtures.h"
#include "forms/calibration/calibration_report.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

const QString kNotCheck =
    "r.check does not appear to be a check calibration file.\nThe file will not be processed.";

QByteArray CheckReport(const QByteArray& title = "Check Calibration Report  Quorvex Version 4.2",
                       const QByteArray& calibration = "C:\\Data\\ICAL0501.CAL",
                       const QByteArray& extraHeader = "", const QByteArray& compounds = "") {
    return title +
           "\n"
           "Calibration File: " +
           calibration +
           "\n"
           "Compound Library: C:\\QVX\\LIB\\VOA.LIB\n"
           "Surrogate File: C:\\QVX\\IS\\VOA.IS\n" +
           extraHeader +
           "Data File: C:\\DATA\\CCV0510.TXT\n"
           "\n"
           "N;Compound;RRF;;Amount;;;CCRF;%D;Area;RT\n"
           "-;--------;---\n" +
           compounds;
}

}  // namespace

TEST(CheckCheckCalReport, RefusesWithTheMessageOfEachCheck) {
    // Listed paths are compared as bare lower-case file names: "C:\Data\ICAL0501.CAL" becomes
    // "ical0501.cal".
    const ExpectedNames filled{"voa.lib", "ical0501.cal", "voa.is"};
    // An empty name in names accepts whatever the report lists, and an empty message stands for
    // acceptance. The title may be in capitals and end in blanks, but one leading blank is enough
    // to refuse it. The last case cuts the report before its compound heading and gets the same
    // message as a wrong title.
    struct Case {
        QByteArray content;
        ExpectedNames names;
        QString message;
    } cases[] = {
        {CheckReport(), {}, ""},
        {CheckReport("CHECK CALIBRATION VERSION 4.2   "), filled, ""},
        {CheckReport(" Check Calibration Version 4.2"), {}, kNotCheck},
        {CheckReport("Check Calibration Version 4.1"),
         {},
         "The version # must be 4.2 for r.check.\nThe file will not be processed."},
        {CheckReport(),
         {"", "ical0422.cal", ""},
         "The calibration file listed in r.check\nmust be ical0422.cal. r.check will not be "
         "processed."},
        {CheckReport(),
         {"voa2.lib", "", ""},
         "The library file listed in r.check\nmust be voa2.lib. r.check will not be processed."},
        {CheckReport(),
         {"", "", "voa2.is"},
         "The internal standard file listed in r.check\nmust be voa2.is. r.check will not be "
         "processed."},
        // Any line beginning "calib" lists the calibration file.
        {CheckReport("Check Version 4.2", "C:\\Data\\ICAL0501.CAL",
                     "Calibration date: 05/02/2005\n"),
         filled,
         "The calibration file listed in r.check\nmust be ical0501.cal. r.check will not be "
         "processed."},
        // Listed files after the compound heading are not checked.
        {CheckReport("Check Version 4.2", "C:\\Data\\ICAL0501.CAL", "",
                     "Calibration File: C:\\OTHER.CAL\nSurrogate: C:\\OTHER.IS\n"),
         filled, ""},
        {CheckReport().left(CheckReport().indexOf("N;Compound")), {}, kNotCheck},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        ScriptedUi ui;
        // A copy, because the check writes into the names it is given and c.names is needed
        // afterwards for comparison.
        ExpectedNames names = c.names;
        const bool accepted = CheckCheckCalReport(folder.write("r.check", c.content), names, ui);
        ExpectPickOutcome(accepted, ui, c.message);
        // Acceptance fills the empty names from the report; a refusal must leave them as they were
        // passed in.
        EXPECT_EQ(names, accepted ? filled : c.names) << c.message.toStdString();
    }
}

TEST(CheckCheckCalReport, CalibrationAndCheckReportsThatCannotBeOpenedAreRefused) {
    // Both checks share one signature, so one loop covers them. Neither file is written, and the
    // message must keep the capitals of the name as given.
    const std::pair<bool (*)(const QString&, ExpectedNames&, Ui&), QString> checks[] = {
        {CheckCalibrationReport, "Gone.CAL"}, {CheckCheckCalReport, "Gone.CHECK"}};
    for (const auto& [check, name] : checks) {
        TestFolder folder;
        ScriptedUi ui;
        ExpectedNames names;
        EXPECT_FALSE(check(folder.path(name), names, ui));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, "File Error");
        EXPECT_EQ(ui.messages[0].text,
                  name + " could not be opened.\nThe file will not be processed.");
    }
}

TEST(CheckCalReportReadable, NeedsTheCompoundHeading) {
    TestFolder folder;
    // The line " n;comp" in the headless file has a leading blank and a shortened second field,
    // and does not count as the heading. The third file is never written, and gets the same
    // message as an unreadable one.
    const std::pair<QString, bool> cases[] = {
        {folder.write("ok.check", CheckReport()), true},
        {folder.write("headless.check", "Check Version 4.2\n n;comp\n"), false},
        {folder.path("gone.check"), false},
    };
    for (const auto& [path, readable] : cases) {
        ScriptedUi ui;
        EXPECT_EQ(CheckCalReportReadable(path, ui), readable) << path.toStdString();
        ASSERT_EQ(ui.messages.size(), readable ? 0u : 1u);
        if (readable) continue;
        EXPECT_EQ(ui.messages[0].title, "Check Calibration File Error");
        EXPECT_EQ(
            ui.messages[0].text,
            "The check calibration file could not be read.\nRecreate the check calibration file.");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    }
}

TEST(ReadCheckStandardHeader, TheRawDataFileOfLineSix) {
    using Header = CheckStandardHeader;
    struct Case {
        QByteArray lineSix;
        QByteArray rawData;  // written as ccv0510.txt beside the report; null: none
        Header header;
    } cases[] = {
        {"Data File: C:\\DATA\\CCV0510.TXT",
         "DATA FILE\n5/10/2005 14:05\nC:\\HP\\CCV0510.D\n",
         {"05/10/2005 14:05", "CCV0510.D"}},
        {"Data File: C:\\DATA\\CCV0510.TXT",
         "DATA FILE\nno time\nC:\\HP\\CCV0510.D\n",
         {std::nullopt, "CCV0510.D"}},
        {"Data File: C:\\DATA\\CCV0510.TXT", QByteArray(), {}},
        {"  ccv0510.txt  ", "x\n05/10/2005 14:05\n", {"05/10/2005 14:05", ""}},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        if (!c.rawData.isNull()) folder.write("ccv0510.txt", c.rawData);
        TextReader report =
            TextReader::fromBytes("Check Version 4.2\n2\n3\n4\n5\n" + c.lineSix + "\n7\n");
        report.readLine();
        const Header header = ReadCheckStandardHeader(report, folder.folder());
        EXPECT_EQ(header.analysisTime, c.header.analysisTime) << c.lineSix.toStdString();
        EXPECT_EQ(header.labFileId, c.header.labFileId) << c.lineSix.toStdString();
    }
}

TEST(ReadCheckCompoundLines, SlotsFromEveryCompoundLine) {
    // Counted from 0, field 1 is the name, 2 the mean RF, 4 the amount, 7 the check RF, 8 the %D,
    // 9 the area and 10 the RT. The x, y and z fields must be ignored.
    QByteArray compounds = "  12;Benzene ;1234.6;x;50.000;y;z;1301.2;5.4;99817.2;8.61\n";
    for (int i = 2; i <= 60; ++i)
        compounds += QByteArray::number(i) + ";C" + QByteArray::number(i) + ";1;;2;;;3;4\n";
    compounds +=
        "61;chlorobenzene-d5;;;50.000;;;;;426885;9.43\n"
        "62;1,2-Dichlorobenzene-d4;1350.4;;5.000;;;1142.9;-15.4;57145;6.36\n";
    TextReader report = TextReader::fromBytes(CheckReport("Check Version 4.2", "X", "", compounds));
    const auto lines = ReadCheckCompoundLines(report);
    ASSERT_EQ(lines.size(), 62u);
    // The record's level slots are reused: level 0 holds the mean RF and the amount, level 1 the
    // check RF and, in its amount slot, the %D.
    CalibrationRecord benzene;
    benzene.name = "benzene";
    benzene.levelRF[0] = "1234.6";
    benzene.levelAmount[0] = "50.000";
    benzene.levelRF[1] = "1301.2";
    benzene.levelAmount[1] = "5.4";
    EXPECT_EQ(lines[0].record, benzene);
    EXPECT_EQ(lines[0].area, "99817.2");
    EXPECT_EQ(lines[0].rt, "8.61");
    EXPECT_EQ(lines[1].lineNumber, lines[0].lineNumber + 1);
    EXPECT_EQ(lines[57].record.name, "c58");
    // The last field has no ";" after it: the text up to the next ";" is empty.
    EXPECT_EQ(lines[59].record.levelRF[1], "3");
    EXPECT_EQ(lines[59].record.levelAmount[1], "");
    // An internal standard's own line has no response factor.
    EXPECT_FALSE(lines[59].internalStandard);
    EXPECT_TRUE(lines[60].internalStandard);
    // This line names a labelled compound too, but its RF of 1350.4 keeps it from being taken as
    // an internal standard's line.
    EXPECT_FALSE(lines[61].internalStandard);
}

TEST(ReadCheckCompoundLines, StopsAtTheEndOfTheReportOrABlankLine) {
    // A line of blanks alone ends the reading, so "End of report" is not parsed. Without the
    // heading no line is read, even one shaped like a compound line.
    const std::pair<QByteArray, size_t> cases[] = {
        {CheckReport("Check Version 4.2", "X", "", "1;A;1\n2;B;2\n"), 2},
        {CheckReport("Check Version 4.2", "X", "", "1;A;1\n  \nEnd of report\n"), 1},
        {CheckReport("Check Version 4.2", "X", "", ""), 0},
        {"Check Version 4.2\nno heading\n1;A;1\n", 0},
    };
    for (const auto& [content, count] : cases) {
        TextReader report = TextReader::fromBytes(content);
        EXPECT_EQ(ReadCheckCompoundLines(report).size(), count);
    }
}
