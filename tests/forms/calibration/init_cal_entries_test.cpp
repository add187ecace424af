#include "forms/calibration/init_cal_entries.h"

#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Sixteen characters, as in a complete date and time. The seven spaces between the second slash
// and the colon are four for the year, one separator and two for the hour.
const QString kUnfilled = "  /  /       :  ";
const QString kFormatMessage = "\nEnter the date/time format as\n MM/DD/YYYY HH:MI";

// Both dates are valid and the first levels have an ID, while the levels after them stay empty.
// Ten levels end in "std010.d", which is enough because the tests using that many only need the
// field to be filled or overwritten.
InitCalEntries Filled(int levels) {
    InitCalEntries entries;
    entries.CalStartMaskEdit = "05/10/2005 08:30";
    entries.CalEndMaskEdit = "05/10/2005 10:15";
    for (int level = 0; level < levels; ++level)
        entries.CalFileEdit[level] = "std0" + QString::number(level + 1) + ".d";
    return entries;
}

// The head of a data file in the order the browse code reads it: the marker line, the acquisition
// time, then the path that supplies the lab file ID.
QByteArray DataFile(const QByteArray& first, const QByteArray& time, const QByteArray& path) {
    return first + "\n" + time + "\n" + path + "\nscan data\n";
}

}  // namespace

// Blank covers more than the two regular forms: a null string, plain spaces and a mask drawn with
// underscores count too. One filled part, such as the year alone, is enough to make a date not
// blank.
TEST(InitCalDates, EmptyDateIsTheUnfilledMaskAndBack) {
    EXPECT_EQ(DateOfMaskText(kUnfilled), "");
    EXPECT_EQ(DateOfMaskText("05/10/2005 08:30"), "05/10/2005 08:30");
    EXPECT_EQ(MaskTextOfDate(""), kUnfilled);
    EXPECT_EQ(MaskTextOfDate("05/10/2005 08:30"), "05/10/2005 08:30");
    for (const QString& blank : {QString(), QString("   "), kUnfilled, QString("__/__/____ __:__")})
        EXPECT_TRUE(IsBlankDate(blank)) << blank.toStdString();
    EXPECT_FALSE(IsBlankDate("  /  /2005   :  "));
}

// Whether a date may be left depends on where the focus goes. Cancel lets even a wrong date pass,
// OK refuses an empty one, and another control accepts an empty box but not a wrong or half-filled
// one. Missing leading zeros are fine, a two-digit year is not.
TEST(InitCalDates, LeavingADateBox) {
    struct Case {
        QString date;
        FocusTarget next;
        bool accepted;
    } cases[] = {
        {"", FocusTarget::OtherControl, true},  // tabbing out of an empty box
        {"", FocusTarget::OkButton, false},
        {"", FocusTarget::CancelButton, true},
        {"13/45/2005 08:30", FocusTarget::OtherControl, false},
        {"13/45/2005 08:30", FocusTarget::CancelButton, true},
        {"  /  /2005   :  ", FocusTarget::OtherControl, false},
        {"05/10/2005 08:30", FocusTarget::OkButton, true},
        {"5/10/2005 8:30", FocusTarget::OtherControl, true},
        // Half filled, as a batch line can hold them.
        {"05/10/20     08:30", FocusTarget::OkButton, false},
        {"05/10/2005 08:3 ", FocusTarget::OtherControl, false},
        {"05/10/05 08:30", FocusTarget::OtherControl, false},
    };
    for (const Case& c : cases) {
        // Both boxes follow the same rules and differ only in the field name that starts the
        // message.
        for (const CalDate box : {CalDate::CalStartMaskEdit, CalDate::CalEndMaskEdit}) {
            ScriptedUi ui;
            EXPECT_EQ(OnExitDate(c.date, box, c.next, ui), c.accepted) << c.date.toStdString();
            ASSERT_EQ(ui.messages.size(), c.accepted ? 0u : 1u) << c.date.toStdString();
            // An accepted date leaves no message, so the checks below would index an empty list.
            if (c.accepted) continue;
            const QString field = box == CalDate::CalStartMaskEdit
                                      ? "Calibration Date/Time of 1st Standard: "
                                      : "Calibration Date/Time of Last Standard: ";
            // The message quotes the date without outer spaces. With only the year typed, "  /
            // /2005   :  " is quoted as "/  /2005   :".
            const QString typed = IsBlankDate(c.date) ? "nothing typed" : c.date.trimmed();
            EXPECT_EQ(ui.messages[0].title, "Incorrect Time Format");
            EXPECT_EQ(ui.messages[0].text, field + typed + kFormatMessage);
        }
    }
}

TEST(InitCalOk, ChecksInOrderAndWhereTheFocusGoes) {
    using F = InitCalFocus;
    struct Case {
        const char* name;
        QString start, end;
        int filledLevels, levelCount;
        std::optional<InitCalFocus> focus;
        bool confirmed;
        const char* message;
    } cases[] = {
        {"empty start", "", "05/10/2005 10:15", 5, 5, F{F::CalStartMaskEdit}, false,
         "Incorrect Time Format"},
        {"bad end", "05/10/2005 08:30", "05/10/2005 25:15", 5, 5, F{F::CalEndMaskEdit}, false,
         "Incorrect Time Format"},
        {"both bad: start first", "x", "y", 5, 5, F{F::CalStartMaskEdit}, false,
         "Incorrect Time Format"},
        {"third of three missing", "05/10/2005 08:30", "05/10/2005 10:15", 2, 3,
         F{F::CalFileEdit, 2}, true, "Required Input Missing"},
        {"only shown levels required", "05/10/2005 08:30", "05/10/2005 10:15", 3, 3, std::nullopt,
         true, nullptr},
        {"ten levels", "05/10/2005 08:30", "05/10/2005 10:15", 10, 10, std::nullopt, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitCalEntries entries = Filled(c.filledLevels);
        entries.CalStartMaskEdit = c.start;
        entries.CalEndMaskEdit = c.end;
        QString checkFirst = "old", checkLast = "old", isFirst = "old", isLast = "old";
        const InitCalPeers peers{&checkFirst, &checkLast, &isFirst, &isLast};
        bool confirmed = false;
        ScriptedUi ui;
        EXPECT_EQ(OkButtonClick(entries, c.levelCount, confirmed, peers, ui), c.focus);
        EXPECT_EQ(confirmed, c.confirmed);
        ASSERT_EQ(ui.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(ui.messages[0].title, c.message);
        }
        // Past the dates the two dates go to the other dialogs, also with an ID missing.
        EXPECT_EQ(checkFirst, c.confirmed ? c.start : "old");
        EXPECT_EQ(checkLast, c.confirmed ? c.end : "old");
        EXPECT_EQ(isFirst, c.confirmed ? "05/10/2005" : "old");
        EXPECT_EQ(isLast, c.confirmed ? "05/10/2005" : "old");
    }
}

// Each peer date is judged on its own. The filled first date replaces the start, while the
// unfilled mask in the last one leaves the end alone. Null peers change nothing either.
TEST(InitCalShow, FilledContinuingCalibrationDatesReplaceTheBoxes) {
    InitCalEntries entries = Filled(3);
    QString first = "05/09/2005 07:00", last = kUnfilled;
    OnShow(entries, {&first, &last, nullptr, nullptr});
    EXPECT_EQ(entries.CalStartMaskEdit, "05/09/2005 07:00");
    EXPECT_EQ(entries.CalEndMaskEdit, "05/10/2005 10:15");
    OnShow(entries, {});
    EXPECT_EQ(entries.CalStartMaskEdit, "05/09/2005 07:00");
}

// The file's time only widens the range: 07:45 lies before 08:30 and moves the start, 11:05 lies
// after 10:15 and moves the end. With both dates empty it becomes both, and without a time the
// dates stay as they are. A time lacking its leading zero is stored with it.
TEST(InitCalBrowse, DataFileWidensTheDatesAndGivesTheLevelItsId) {
    struct Case {
        const char* name;
        QString start, end;
        QByteArray time;
        QString newStart, newEnd;
    } cases[] = {
        {"earlier", "05/10/2005 08:30", "05/10/2005 10:15", "05/10/2005 07:45", "05/10/2005 07:45",
         "05/10/2005 10:15"},
        {"later", "05/10/2005 08:30", "05/10/2005 10:15", "5/10/2005 11:05", "05/10/2005 08:30",
         "05/10/2005 11:05"},
        {"both empty", "", "", "05/10/2005 07:45", "05/10/2005 07:45", "05/10/2005 07:45"},
        {"no date line", "05/10/2005 08:30", "", "", "05/10/2005 08:30", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        // The file on disk is named differently from the path inside it, which shows that the ID
        // comes from the third line. The marker is also accepted with leading spaces.
        const QString path =
            folder.write("Std02.TXT", DataFile("  DATA FILE", c.time, "C:\\QVX\\DATA\\VSTD02.D"));
        InitCalEntries entries = Filled(0);
        entries.CalStartMaskEdit = c.start;
        entries.CalEndMaskEdit = c.end;
        ScriptedUi ui;
        TakeBrowsedFile(entries, 1, path, ui);
        EXPECT_EQ(entries.CalStartMaskEdit, c.newStart);
        EXPECT_EQ(entries.CalEndMaskEdit, c.newEnd);
        // The ID is the last part of the path in lower case, while the stored path keeps its
        // original spelling.
        EXPECT_EQ(entries.CalFileEdit[1], "vstd02.d");
        EXPECT_EQ(entries.levelPath[1], "C:\\QVX\\DATA\\VSTD02.D");
    }
}

// A refused pick changes nothing: the level keeps its lab file ID and date.
TEST(InitCalBrowse, RefusedFileOrBadDateChangesNothing) {
    TestFolder folder;
    ScriptedUi ui;
    const InitCalEntries filled = Filled(3);
    InitCalEntries entries = filled;
    // "Data File" is refused although only its case differs, so the marker is compared
    // case-sensitively.
    TakeBrowsedFile(entries, 1,
                    folder.write("a.txt", DataFile("Data File", "05/10/2005 07:45", "X.D")), ui);
    EXPECT_EQ(entries, filled);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Selected file\nnot a DATA FILE.");
    EXPECT_EQ(ui.messages[0].title, "Message");

    const QString bad = folder.write("Bad.txt", DataFile("DATA FILE", "yesterday", "Y.D"));
    // A time that cannot be read is thrown to the caller. The entries must still be unchanged, so
    // the conversion has to succeed before the ID, path or dates are written.
    EXPECT_THROW(TakeBrowsedFile(entries, 2, bad, ui), ConversionError);
    EXPECT_EQ(entries, filled);
}

TEST(InitCalBrowse, PicksATextFileFromTheTextFolder) {
    TestFolder folder;
    // The paths file has to exist before the remembered folders are built from it. Its third line
    // is the text folder that the open request must start in.
    folder.write("KVRpaths.txt", "/q/\n/c/\n/texts/\n/b/\n");
    RememberedFolders folders(folder.folder() + "/", folder.folder() + "/");
    ScriptedUi ui;
    InitCalEntries entries;
    // No pick is queued, so the request is recorded but nothing is chosen, and the result is
    // false.
    EXPECT_FALSE(OnBrowseClick(entries, 0, folders, ui));
    ASSERT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].filterIndex, 5);
    EXPECT_TRUE(ui.openRequests[0].filter.contains("Text Files (*.txt)|*.txt"));
    EXPECT_EQ(ui.openRequests[0].initialFolder, "/texts/");
    EXPECT_FALSE(ui.openRequests[0].multipleSelection);

    const QString path = folder.write("s.txt", DataFile("DATA FILE", "05/10/2005 07:45", "S1.D"));
    ui.openPicks.push_back({true, {path}, 1});
    EXPECT_TRUE(OnBrowseClick(entries, 4, folders, ui));
    EXPECT_EQ(entries.CalFileEdit[4], "s1.d");
    // The pick came from the test folder, yet the remembered text folder stays the same.
    EXPECT_EQ(folders.folder(RememberedFolders::TextFiles), "/texts/");
}

// A batch line holds the two dates followed by ten lab file IDs, twelve fields whatever the number
// of levels, so the second level's ID is field 3. A blank date is written as the unfilled mask and
// comes back as an empty string.
TEST(InitCalBatch, LineFieldsAndTheirRestore) {
    InitCalEntries entries = Filled(2);
    entries.CalEndMaskEdit.clear();
    const QStringList fields = InitCalBatchFields(entries);
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[0], "05/10/2005 08:30");
    EXPECT_EQ(fields[1], kUnfilled);
    EXPECT_EQ(fields[3], "std02.d");

    InitCalEntries restored;
    // Restoring gives back every entry, but the result is false because the end date is blank.
    EXPECT_FALSE(RestoreInitCalEntries(restored, fields));
    EXPECT_EQ(restored, entries);

    struct Case {
        QStringList fields;
        bool confirms;
        QString fifth, sixth;
    } cases[] = {
        {{"05/10/2005 08:30", "05/10/2005 10:15", "a", "b", "c", "d", "e"}, true, "e", ""},
        {{"05/10/2005 08:30", "05/10/2005 10:15", "1", "2", "3", "4", "5", "6", "7", "8", "9",
          "10"},
         true,
         "5",
         "6"},
        {{kUnfilled, "05/10/2005 10:15"}, false, "", ""},
        {{"05/10/2005 08:30"}, false, "", ""},  // the end field is missing
    };
    for (const Case& c : cases) {
        // All ten IDs are filled beforehand, so an empty result proves that a short line clears
        // the levels it does not name. Seven fields carry five IDs: the fifth is "e" and the sixth
        // must be empty.
        InitCalEntries e = Filled(10);
        EXPECT_EQ(RestoreInitCalEntries(e, c.fields), c.confirms)
            << c.fields.join(';').toStdString();
        EXPECT_EQ(e.CalFileEdit[4], c.fifth);
        EXPECT_EQ(e.CalFileEdit[5], c.sixth);
    }
}
