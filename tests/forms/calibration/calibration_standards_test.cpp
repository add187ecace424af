/*
 * Checks how the raw data files named in a calibration report fill the start time, end time and
 * file ID entries, and how a single data file is read. The first group writes standards to a
 * temporary folder, lists them in a report and runs the search, which returns the number of listed
 * levels. The second group calls the two single-file readers directly. Messages land in a scripted
 * UI, so the tests can count them and compare their text.
 */
#include "forms/calibration/calibration_standards.h"

#include <gtest/gtest.h>

#include "calibration_fixtures.h"
#include "forms/calibration/data_file_header.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// The order of the lines matters: marker, acquisition time, the file's own path, then data. The
// marker can be replaced to test how strictly it is matched.
QByteArray DataFile(const QByteArray& time, const QByteArray& ownPath,
                    const QByteArray& first = "DATA FILE") {
    return first + "\n" + time + "\n" + ownPath + "\n1 2 3 4\n";
}

const QString kWarning =
    "At least one calibration raw data file was not found.\n"
    "Please complete and check all entries in next form.";

// Entries can be preset before run() and inspected afterwards, which shows what the search keeps,
// overwrites or clears. Each Lookup has its own folder, so files from one case cannot satisfy the
// list of another.
struct Lookup {
    TestFolder folder;
    ScriptedUi ui;
    InitCalEntries entries;

    // Writes the standards as std01.txt, std02.txt ... and lists them by Windows paths.
    int run(const std::vector<QByteArray>& standards, bool confirmed = false,
            const QByteArray& extra = "") {
        QByteArray list;
        for (size_t i = 0; i < standards.size(); ++i) {
            const QByteArray name = "STD0" + QByteArray::number(int(i) + 1) + ".TXT";
            // A null array stands for a standard that is listed but missing on disk, while an
            // empty one is written as an empty file. The name on disk is lower case and the listed
            // one upper case, so the search has to bridge the difference where the file system is
            // case-sensitive.
            if (!standards[i].isNull()) folder.write(name.toLower(), standards[i]);
            list += "C:\\DATA\\" + name + ";";
        }
        TextReader report = TextReader::fromBytes(CalibrationReport("", list + extra));
        return FindCalibrationStandards(report, folder.folder(), confirmed, entries, ui);
    }
};

}  // namespace

// The earliest time comes from the second standard, so list order does not decide it, and
// "5/10/2005 8:30" is stored padded as "05/10/2005 08:30". The ID is the part after the last
// backslash with its case kept, or the whole text when there is no folder.
TEST(FindCalibrationStandards, EarliestAndLatestTimesAndTheLabFileIds) {
    Lookup lookup;
    EXPECT_EQ(lookup.run({DataFile("05/10/2005 09:00", "C:\\HP\\1\\DATA\\Std01.D"),
                          DataFile("5/10/2005 8:30", "C:\\HP\\1\\DATA\\STD02.D"),
                          DataFile("05/10/2005 10:15", "STD03.D")}),
              3);
    EXPECT_TRUE(lookup.ui.messages.empty());
    EXPECT_EQ(lookup.entries.CalStartMaskEdit, "05/10/2005 08:30");
    EXPECT_EQ(lookup.entries.CalEndMaskEdit, "05/10/2005 10:15");
    EXPECT_EQ(lookup.entries.CalFileEdit[0], "Std01.D");
    EXPECT_EQ(lookup.entries.CalFileEdit[1], "STD02.D");
    EXPECT_EQ(lookup.entries.CalFileEdit[2], "STD03.D");
    EXPECT_EQ(lookup.entries.CalFileEdit[3], "");
}

// The end box is written when the latest time differs from the earliest. Otherwise its earlier
// content stays, even a date before the start.
TEST(FindCalibrationStandards, EqualTimesLeaveTheEndBox) {
    for (const auto& standards : std::vector<std::vector<QByteArray>>{
             {DataFile("05/10/2005 09:00", "A.D")},
             {DataFile("05/10/2005 09:00", "A.D"), DataFile("05/10/2005 09:00", "B.D")}}) {
        Lookup lookup;
        lookup.entries.CalEndMaskEdit = "01/01/2005 00:00";
        lookup.run(standards);
        EXPECT_EQ(lookup.entries.CalStartMaskEdit, "05/10/2005 09:00");
        EXPECT_EQ(lookup.entries.CalEndMaskEdit, "01/01/2005 00:00");
    }
}

// The marker matches in any case but not after a leading blank; without it, neither time nor ID is
// taken. Time and ID are otherwise independent: a time that does not convert still leaves the ID,
// and a file ending after the time still gives the start. An unusable file counts as a level all
// the same.
TEST(FindCalibrationStandards, WhatEachStandardContributes) {
    struct Case {
        QByteArray file;
        QString start, id;
    } cases[] = {
        {DataFile("05/10/2005 09:00", "C:\\X\\A.D", "Data File  (mixed case)"), "05/10/2005 09:00",
         "A.D"},
        {DataFile("not a time", "C:\\X\\A.D"), "", "A.D"},
        {DataFile("05/10/2005 09:00", "C:\\X\\A.D", " DATA FILE"), "", ""},
        {"DATA FILE\n05/10/2005 09:00\n", "05/10/2005 09:00", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        Lookup lookup;
        EXPECT_EQ(lookup.run({c.file}), 1);
        EXPECT_EQ(lookup.entries.CalStartMaskEdit, c.start) << c.file.toStdString();
        EXPECT_EQ(lookup.entries.CalFileEdit[0], c.id) << c.file.toStdString();
    }
}

// Standards 2 and 4 are missing, yet all four count as levels. Unconfirmed, one warning covers
// both and every entry is reset, including those taken from the files that were found. Confirmed,
// the found files fill their entries, no message appears, and the ID typed for the missing
// standard survives.
TEST(FindCalibrationStandards, MissingFilesWarnOnceAndClearUnlessConfirmed) {
    const std::vector<QByteArray> standards = {DataFile("05/10/2005 09:00", "A.D"), QByteArray(),
                                               DataFile("05/10/2005 10:00", "C.D"), QByteArray()};
    for (const bool confirmed : {false, true}) {
        Lookup lookup;
        lookup.entries.CalFileEdit[1] = "typed.d";
        lookup.entries.CalEndMaskEdit = "01/01/2005 00:00";
        EXPECT_EQ(lookup.run(standards, confirmed), 4);
        if (confirmed) {
            EXPECT_TRUE(lookup.ui.messages.empty());
            EXPECT_EQ(lookup.entries.CalFileEdit[0], "A.D");
            EXPECT_EQ(lookup.entries.CalFileEdit[1], "typed.d");
            EXPECT_EQ(lookup.entries.CalStartMaskEdit, "05/10/2005 09:00");
            EXPECT_EQ(lookup.entries.CalEndMaskEdit, "05/10/2005 10:00");
        } else {
            ASSERT_EQ(lookup.ui.messages.size(), 1u);
            EXPECT_EQ(lookup.ui.messages[0].title, "Warning");
            EXPECT_EQ(lookup.ui.messages[0].text, kWarning);
            InitCalEntries cleared;
            EXPECT_EQ(lookup.entries, cleared);
        }
    }
}

// Twelve standards are listed and ten are taken, so index 9 is the last ID filled.
TEST(FindCalibrationStandards, TheListHoldsAtMostTenLevels) {
    Lookup lookup;
    std::vector<QByteArray> standards(12, DataFile("05/10/2005 09:00", "S.D"));
    EXPECT_EQ(lookup.run(standards, false, "  trailing text"), 10);
    EXPECT_EQ(lookup.entries.CalFileEdit[9], "S.D");
}

// Without a list the entries are left alone, unlike the reset that follows a missing file.
TEST(FindCalibrationStandards, AReportWithoutAStandardsListHasNoLevels) {
    for (const QByteArray& content : HostileContents("Date: Version 4.2")) {
        TestFolder folder;
        ScriptedUi ui;
        InitCalEntries entries;
        entries.CalStartMaskEdit = "kept";
        TextReader report = TextReader::fromBytes(content);
        EXPECT_EQ(FindCalibrationStandards(report, folder.folder(), false, entries, ui), 0);
        EXPECT_EQ(entries.CalStartMaskEdit, "kept");
    }
    // The heading on the last line lists nothing.
    TestFolder folder;
    ScriptedUi ui;
    InitCalEntries entries;
    TextReader report = TextReader::fromBytes("Date\nData File(s):");
    EXPECT_EQ(FindCalibrationStandards(report, folder.folder(), false, entries, ui), 0);
    EXPECT_TRUE(ui.messages.empty());
}

// This marker check is the reverse of the search above: leading blanks are accepted, mixed case is
// not. A true result means the marker was found, not that the file was complete, so a file ending
// early returns true and also shows a message. The date reader needs no third line and stays
// silent when just the path is missing.
TEST(ReadDataFileHeader, TheDialogsReaderWantsDATAFILEInCapitals) {
    const QString notData = "Selected file\nnot a DATA FILE.";
    const QString ended = "End of file:\nreached before expected";
    struct Case {
        QByteArray content;
        bool read;
        QString date, path, message;
        QString dateMessage;  // of ReadDataFileDate
    } cases[] = {
        {"  DATA FILE\n 05/10/2005 07:45 \n C:\\DATA\\STD02.D \nmore\n", true, "05/10/2005 07:45",
         "C:\\DATA\\STD02.D", "", ""},
        {"Data File\n05/10/2005 07:45\nC:\\STD02.D\n", false, "", "", notData, notData},
        {"DATA FILE\n05/10/2005 07:45\n", true, "05/10/2005 07:45", "", ended, ""},
        {"DATA FILE", true, "", "", ended, ended},
        {"", false, "", "", notData, notData},
        {QByteArray(5000, 'D'), false, "", "", notData, notData},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        ScriptedUi ui;
        InitCalEntries entries;
        entries.CalFileEdit[1] = "std02.txt";
        const QString path = folder.write("std02.txt", c.content);
        EXPECT_EQ(ReadDataFileHeader(path, 1, entries, ui), c.read)
            << c.content.left(30).toStdString();
        EXPECT_EQ(entries.levelDate[1], c.date);
        EXPECT_EQ(entries.levelPath[1], c.path);
        // A refused file also empties the file box of its level, so the rejected name does not
        // remain there.
        EXPECT_EQ(entries.CalFileEdit[1], c.read ? "std02.txt" : "");
        ASSERT_EQ(ui.messages.size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(ui.messages[0].title, "Message");
            EXPECT_EQ(ui.messages[0].text, c.message);
        }

        // A second UI keeps the date reader's messages apart from those already counted for the
        // header reader.
        ScriptedUi dateUi;
        EXPECT_EQ(ReadDataFileDate(path, dateUi), c.date);
        ASSERT_EQ(dateUi.messages.size(), c.dateMessage.isEmpty() ? 0u : 1u);
        if (!c.dateMessage.isEmpty()) {
            EXPECT_EQ(dateUi.messages[0].text, c.dateMessage);
        }
    }
}

// A file that cannot be opened gives the same message as one with the wrong content. Both readers
// share this UI, so the date reader's message is the second.
TEST(ReadDataFileHeader, AFileThatCannotBeOpenedIsNotADataFile) {
    TestFolder folder;
    ScriptedUi ui;
    InitCalEntries entries;
    entries.CalFileEdit[0] = "gone.txt";
    EXPECT_FALSE(ReadDataFileHeader(folder.path("gone.txt"), 0, entries, ui));
    EXPECT_EQ(entries.CalFileEdit[0], "");
    EXPECT_EQ(ReadDataFileDate(folder.path("gone.txt"), ui), "");
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "Selected file\nnot a DATA FILE.");
}
