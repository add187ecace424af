/*
 * Runs the whole Form VII command, from reading the reports to the printed pages, on files written
 * to a temporary folder. Form7Setup builds a data set that prints; a test damages or changes one
 * part, calls print() and looks at the messages, the dates written back and the recorded canvas.
 * The command first checks the reports and the header, then shows the dialog, then reads the
 * criteria, and it begins a document only when all of these succeed.
 */
#include "forms/continuing/form7_command.h"

#include <gtest/gtest.h>

#include "forms/calibration/calibration_fixtures.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

const std::vector<Level> kLevels = {
    {"5.000", "100"}, {"10.000", "110"}, {"20.000", "120"}, {"50.000", "130"}, {"200.000", "140"}};

// The standards are named under C:\DATA, a folder the test does not make. Files of the same names
// lie in the test folder, so the lookup has to work from the file name.
QByteArray calibrationReport(int compounds) {
    QByteArray blocks;
    for (int i = 1; i <= compounds; ++i)
        blocks += CompoundBlock("Compound " + QByteArray::number(i), kLevels, "11111");
    return CalibrationReport(blocks,
                             "C:\\DATA\\STD1.TXT;C:\\DATA\\STD2.TXT;C:\\DATA\\STD3.TXT;"
                             "C:\\DATA\\STD4.TXT;C:\\DATA\\STD5.TXT;");
}

// The compound table starts after the line beginning "N;Compound". Fewer compounds here than in
// the calibration make a check report with gaps.
QByteArray checkReport(int compounds) {
    QByteArray text =
        "Check Calibration Report  Quorvex Version 4.2\n"
        "Calibration File: C:\\Data\\ICAL0501.CAL\n"
        "Compound Library: C:\\QVX\\LIB\\VOA.LIB\n"
        "Surrogate File: C:\\QVX\\IS\\VOA.IS\n"
        "Operator: JRM\n"
        "Data File: C:\\DATA\\CCV0510.TXT\n"
        "\n"
        "N;Compound;RRF;;Amount;;;CCRF;%D;Area;RT\n"
        "-;--------;---\n";
    for (int i = 1; i <= compounds; ++i)
        text += QByteArray::number(i) + ";Compound " + QByteArray::number(i) +
                ";1234.6;;50.000;;;1301.2;5.4;99817;8.61\n";
    return text;
}

// A data file set whose reports, standards and criteria lie in one folder.
struct Form7Setup {
    TestFolder folder;
    DataFileSet files;
    ChkCalEntries entries;
    InitCalEntries initCal;
    CalibrationLevels levels;
    Form1HeaderEntries header;
    ScriptedUi ui;
    RecordingCanvas canvas;
    PageGrid grid;
    FixedPrintTarget target{canvas, grid};
    bool dialogAccepts = true;
    int dialogShown = 0;

    Form7Setup() {
        files.CalibEdit = folder.write("ical0501.cal", calibrationReport(30));
        files.CheckCalEdit = folder.write("ccv0510.check", checkReport(30));
        // The earliest time is at level 2, not level 1, so the start of the calibration has to be
        // found by comparing times and not by taking the first standard.
        const char* times[] = {"05/10/2005 09:00", "05/10/2005 08:30", "05/10/2005 10:15",
                               "05/10/2005 10:40", "05/10/2005 11:05"};
        for (int level = 1; level <= 5; ++level)
            folder.write(QString("std%1.txt").arg(level), QByteArray("DATA FILE\n") +
                                                              times[level - 1] + "\nC:\\DATA\\STD" +
                                                              QByteArray::number(level) + ".D\n");
        folder.write("ccv0510.txt", "DATA FILE\n05/11/2005 07:55\nC:\\DATA\\CCV0510.D\n");
        QByteArray criteria = "RF Criteria\n";
        for (int i = 1; i <= 30; ++i)
            criteria += "compound " + QByteArray::number(i) + ";0.500;20\n";
        entries.limitPath = folder.write("rf.txt", criteria);
        entries.LimitEdit = "rf.txt";
        SampleRecord sample;
        // A header counts as complete when its fields are filled. With one sample in the list,
        // clearing a single field later is enough to leave no complete header.
        for (QString& field : sample.headerFields) field = "x";
        files.sampleList = std::vector<SampleRecord>{sample};
    }

    bool print() {
        // The first callback counts how often the dialog was shown and the second gives its
        // answer; the entries themselves stay as the test set them.
        UnchangedEntryDialog dialog([this] { ++dialogShown; }, [this] { return dialogAccepts; });
        return Form7Command(entries, files, {initCal, false, levels}, header, "", dialog, target,
                            ui);
    }

    // Compound names printed, over all pages.
    int rowsPrinted() const {
        int rows = 0;
        // The reports write "Compound 1" but the form prints names in lower case. The comparison
        // minds the case, so a heading in capitals is not counted.
        for (const auto& text : canvas.texts()) rows += text.text.startsWith("compound ") ? 1 : 0;
        return rows;
    }
};

}  // namespace
TEST(Form7Command, RefusesWithTheMessageOfTheMissingPiece) {
    struct Case {
        const char* what;
        void (*change)(Form7Setup&);
        QString title;
        bool dialogShown;
    } cases[] = {
        {"no check report named", [](Form7Setup& f) { f.files.CheckCalEdit = " "; },
         "Calibration File Not Specified", false},
        {"no calibration named", [](Form7Setup& f) { f.files.CalibEdit.clear(); },
         "Calibration File Not Specified", false},
        {"check report gone", [](Form7Setup& f) { QFile::remove(f.files.CheckCalEdit); },
         "Calibration File Could Not Be Opened", false},
        {"calibration gone", [](Form7Setup& f) { QFile::remove(f.files.CalibEdit); },
         "Calibration File Could Not Be Opened", false},
        {"no complete header",
         [](Form7Setup& f) { f.files.sampleList->front().field(sdgNo).clear(); },
         "Incomplete Header Information", false},
        {"criteria not found",
         [](Form7Setup& f) {
             // The file is removed and the name changed too, so neither the kept path nor a search
             // by name can find criteria.
             QFile::remove(f.entries.limitPath);
             f.entries.LimitEdit = "nowhere.txt";
         },
         "File Could Not Be Opened", true},
        {"criteria of another kind",
         [](Form7Setup& f) { f.folder.write("rf.txt", "Criteria\nbenzene;1;2\n"); },
         "Incorrect File Type", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form7Setup f;
        c.change(f);
        EXPECT_FALSE(f.print());
        ASSERT_FALSE(f.ui.messages.empty());
        EXPECT_EQ(f.ui.messages.back().title, c.title);
        // Whether the dialog was shown tells how far the command got: faults in reports and header
        // stop it before, faults in the criteria only after the user accepted.
        EXPECT_EQ(f.dialogShown, c.dialogShown ? 1 : 0);
        EXPECT_EQ(f.canvas.documentsBegun(), 0);
    }

    // Cancelling the dialog prints nothing and says nothing.
    Form7Setup f;
    f.dialogAccepts = false;
    EXPECT_FALSE(f.print());
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.canvas.documentsBegun(), 0);
}

TEST(Form7Command, TakesTheStandardFromTheCheckReportAndTheDatesFromTheStandards) {
    Form7Setup f;
    ASSERT_TRUE(f.print());
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.entries.MaskEdit1, "05/11/2005 07:55");
    // From the third line of ccv0510.txt, the data file that the check report names.
    EXPECT_EQ(f.entries.LabFileEdit, "CCV0510.D");
    // The initial calibration's start box was blank: the standards were looked up.
    EXPECT_EQ(f.initCal.CalStartMaskEdit, "05/10/2005 08:30");
    EXPECT_EQ(f.initCal.CalEndMaskEdit, "05/10/2005 11:05");
    EXPECT_EQ(f.levels.levelCount, 5);
    // The label is the amount on the check lines, 50.000 without its zeros, not the calibration's
    // first level of 5.000.
    EXPECT_EQ(f.levels.levelLabels[0], "50");
    EXPECT_EQ(f.rowsPrinted(), 30);
    // A page takes 27 rows, so 30 compounds need a second page with three.
    EXPECT_EQ(f.canvas.pageCount(), 2);
    EXPECT_NE(f.canvas.findText("Page 2 of 2"), nullptr);
}

TEST(Form7Command, ReadsWithTheLevelCountOfItsOwnCalibration) {
    Form7Setup f;
    // Filled dates: no lookup; a count left by an earlier ten-level calibration.
    f.initCal.CalStartMaskEdit = "01/02/2005 10:00";
    f.levels.levelCount = 10;
    ASSERT_TRUE(f.print());
    EXPECT_EQ(f.initCal.CalStartMaskEdit, "01/02/2005 10:00");
    // An empty file name shows that the standards were not looked up, because the start date was
    // already filled.
    EXPECT_EQ(f.initCal.CalFileEdit[0], "");
    // The count has to be replaced before the records are read, since ten levels would not fit the
    // five columns of this calibration.
    EXPECT_EQ(f.levels.levelCount, 5);
    EXPECT_EQ(f.rowsPrinted(), 30);
}

// Found: a check report of 27 lines for 28 compounds printed 27, said nothing.
TEST(Form7Command, PrintsEveryCompoundAndNamesThoseTheCheckReportLacks) {
    Form7Setup f;
    // The same file name as in the setup, now with 28 compounds against 30 in the calibration.
    f.folder.write("ccv0510.check", checkReport(28));
    ASSERT_TRUE(f.print());
    EXPECT_EQ(f.rowsPrinted(), 30);
    EXPECT_NE(f.canvas.findText("Page 2 of 2"), nullptr);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_EQ(f.ui.messages[0].title, "Not Checked");
    EXPECT_TRUE(
        f.ui.messages[0].text.contains("compound 29: not in ccv0510.check\n"
                                       "compound 30: not in ccv0510.check"))
        << f.ui.messages[0].text.toStdString();
    // The criteria cover all 30 compounds, so the two missing values are the two absent check
    // lines. They are also handed to the print target, apart from the message on screen.
    const auto missing = std::count_if(f.target.notChecked().begin(), f.target.notChecked().end(),
                                       [](const NotChecked& gap) { return gap.valueMissing; });
    EXPECT_EQ(missing, 2);
}
