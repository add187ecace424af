// Every calibration and check calibration reader ends on files that are empty,
// binary, one long line, or cut anywhere, and the checks refuse them.
#include <gtest/gtest.h>

#include "forms/calibration/calibration_fixtures.h"
#include "forms/calibration/calibration_report.h"
#include "forms/calibration/calibration_standards.h"
#include "forms/calibration/data_file_header.h"
#include "forms/continuing/check_cal_report.h"
#include "forms/continuing/rf_criteria.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Runs every reader on the file; returns the number of messages shown.
size_t ReadAll(const TestFolder& folder, const QString& path) {
    // Shared by all the calls below, so the returned count is the sum over the checks and readers.
    ScriptedUi ui;
    ExpectedNames names;
    CheckCalibrationReport(path, names, ui);
    CheckCheckCalReport(path, names, ui);
    CheckCalReportReadable(path, ui);
    CheckRfCriteriaFile(path, ui);
    InitCalEntries entries;
    ReadDataFileHeader(path, 0, entries, ui);
    ReadDataFileDate(path, ui);
    // One reader goes through the calls below in turn, so each starts from the state the one
    // before left, even if that one threw.
    TextReader report = *TextReader::open(path);
    FindCalibrationStandards(report, folder.folder(), false, entries, ui);
    // ConversionError is the one exception allowed here; any other leaves ReadAll and fails the
    // test.
    try {
        ReadCalibrationRecords(report, 10);
    } catch (const ConversionError&) {
        // a cut RF field is not a number
    }
    ReadCheckStandardHeader(report, folder.folder());
    ReadCheckCompoundLines(report);
    ReadRfCriteria(report);
    return ui.messages.size();
}

}  // namespace

TEST(HostileReports, ChecksRefuseAndReadersEnd) {
    for (const QByteArray& content : HostileContents("Check Version 4.2")) {
        TestFolder folder;
        ScriptedUi ui;
        ExpectedNames names;
        const QString path = folder.write("bad.txt", content);
        EXPECT_FALSE(CheckCalibrationReport(path, names, ui));
        EXPECT_FALSE(CheckCheckCalReport(path, names, ui));
        EXPECT_FALSE(CheckCalReportReadable(path, ui));
        // One message for each of the three refusals above.
        EXPECT_EQ(ui.messages.size(), 3u);
        // A refused report must leave the names as they were, with nothing half read.
        EXPECT_EQ(names, ExpectedNames{});
        TextReader report = *TextReader::open(path);
        EXPECT_TRUE(ReadCalibrationRecords(report, 10).empty());
        EXPECT_TRUE(ReadCheckCompoundLines(report).empty());
        EXPECT_GT(ReadAll(folder, path), 0u);
    }
}

// Asserts no results: it passes when every call returns without an unexpected exception.
TEST(HostileReports, ReportsCutAnywhereEnd) {
    const QByteArray calibration =
        CalibrationReport(CompoundBlock("Benzene", {{"20.0", "1.5"}, {"50.0", "2.5"}}, "11") +
                              CompoundBlock("Toluene", {{"20.0", "1.1"}, {"50.0", "1.2"}}, "11"),
                          "C:\\DATA\\STD01.TXT;C:\\DATA\\STD02.TXT;");
    const QByteArray check =
        "Check Version 4.2\nCalibration: C:\\A.CAL\nCompound Library: B.LIB\nSurr: C.IS\n"
        "x\nData File: STD01.TXT\nN;Comp\n-\n1;Benzene;1.5;;20;;;1.4;3;100;5.1\n";
    for (const QByteArray& whole : {calibration, check}) {
        // Cuts at 0, 3, 6 and so on, so the first file is empty and the whole report is not among
        // them.
        for (qsizetype cut = 0; cut < whole.size(); cut += 3) {
            TestFolder folder;
            // Of the two standards the calibration lists, STD01 has a data file in the folder,
            // under a lower-case name, and STD02 has none.
            folder.write("std01.txt", "DATA FILE\n05/10/2005 09:00\nSTD01.D\n");
            ReadAll(folder, folder.write("cut.txt", whole.left(cut)));
        }
    }
}
