/*
 * Follows Form VIII from its input files to the printed page. ReadStandardIsValues takes the
 * standard's areas and retention times from a check report or from one level of a calibration,
 * ReadSampleIsSection takes the samples' values from quantitation reports, MakeForm8Rows compares
 * the two, and PrintForm8 draws the result. Form8Command runs the whole chain behind its refusals
 * and a dialog. The reader tests feed text from memory, while the command tests work on real files
 * in a TestFolder and keep one set of entries across runs.
 */
#include <gtest/gtest.h>

#include "forms/continuing/form8_command.h"
#include "forms/continuing/form8_fixtures.h"
#include "forms/continuing/form8_printer.h"
#include "forms/continuing/form8_rows.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "print/measured_as_printed.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

QByteArray checkReport(const QByteArray& isLines) {
    return "Check Calibration Report   Quorvex Version 4.2\nCalibration File: C:\\ICAL.CAL\n"
           "Compound Library: C:\\VOA.LIB\nSurrogate File: C:\\VOA.IS\nOperator: JRM\n"
           "Data File: C:\\DATA\\VC0415A.TXT\n\nN;Compound;RRF;;Amount;;;CCRF;%D;Area;RT\n-;-\n"
           "1;Benzene;1.2;;50.000;;;1.1;-5;123;4.5\n" +
           isLines;
}

// The area is field 9 and the RT field 10, counted from 0. The areas are chosen for their
// arithmetic: two have fractions that must be cut, and 16777217 is 2^24 + 1, which single
// precision cannot hold.
const QByteArray kStandardLines =
    "5;Chlorobenzene-d5;;;50;;;;;150000.4;8.61\n"
    "6;1,4-difluorobenzene;;;50;;;;;16777217;8.6\n"
    "7;1,2-dichlorobenzene-d4;;;50;;;;;99999.9;12.1\n";

// Reads from memory under the name "std.check", which is the name the messages then show. The
// result is empty when the reader refuses.
std::optional<std::array<StandardIsRow, 3>> readStandard(const QByteArray& text,
                                                         const ArtSummEntries& entries,
                                                         ScriptedUi& ui, int levelCount = 5) {
    TextReader report = TextReader::fromBytes(text);
    return ReadStandardIsValues(report, "std.check", entries, levelCount, ui);
}

TEST(IsOutsideLimits, ValuesAgainstTheirLimits) {
    // An empty or blank text anywhere means that nothing is outside. Once a text fails to convert,
    // it and those after it count as 0: "5" with the limits "x" and "9" is compared with 0 and 0
    // and so is outside, while "abc" becomes 0 between 0 and 0.
    const struct {
        const char *value, *lower, *upper;
        bool outside;
    } cases[] = {
        {"300000", "75000", "300000", false},  // a limit is inside
        {"300001", "75000", "300000", true},
        {"74999", "75000", "300000", true},
        {"8.61", "8.11", "9.11", false},
        {"9.12", "8.11", "9.11", true},
        {"", "75000", "300000", false},
        {"5", " ", "300000", false},
        {"0.5", "1", "x", true},   // the upper limit counts as 0
        {"5", "x", "9", true},     // so do the lower and the upper after it
        {"abc", "1", "2", false},  // all three count as 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOutsideLimits(c.value, c.lower, c.upper), c.outside)
            << c.value << " " << c.lower << " " << c.upper;
}

TEST(ReadStandardIsValues, CheckReportLinesFoundByTheirSecondField) {
    ScriptedUi ui;
    // Entries left at their defaults make the reader treat the text as a check report, not as a
    // calibration.
    const auto rows = readStandard(checkReport(kStandardLines), ArtSummEntries{}, ui);
    ASSERT_TRUE(rows) << ui.messages.at(0).text.toStdString();
    // The order is area, RT, upper and lower area, upper and lower RT. The area limits are twice
    // and half the area, and the RT limits lie 0.5 to either side: 150000 gives 300000 and 75000,
    // 8.61 gives 9.11 and 8.11.
    EXPECT_EQ((*rows)[0], (StandardIsRow{"150000", "8.61", "300000", "75000", "9.11", "8.11"}));
    // Twice 2^24 + 1 is exact; single precision would give 33554432.
    EXPECT_EQ((*rows)[1],
              (StandardIsRow{"16777217", "8.60", "33554434", "8388609", "9.10", "8.10"}));
    EXPECT_EQ((*rows)[2].area, "99999");
    // The limits come from the area after its fraction is cut: 2 * 99999 = 199998, where 2 *
    // 99999.9 would have rounded to 200000.
    EXPECT_EQ((*rows)[2].areaUpper, "199998");
    EXPECT_EQ((*rows)[2].areaLower, "50000");  // 49999.5, half away from zero
}

// Found: a monitoring compound of an internal standard's name standing
// before it gave the internal standard that compound's area, and every
// sample was flagged.
TEST(ReadStandardIsValues, TheInternalStandardsOwnLineOfTwo) {
    // This line has response factors, which an internal standard's own line lacks. Its area 57145
    // and its RT 6.36 must not be taken, though it comes first and has the same name.
    const QByteArray monitoring =
        "4;1,2-Dichlorobenzene-d4;1350.4;;5.000;;;1142.9;-15.4;57145;6.36\n";
    ScriptedUi ui;
    const auto rows = readStandard(checkReport(monitoring + kStandardLines), ArtSummEntries{}, ui);
    ASSERT_TRUE(rows) << ui.messages.at(0).text.toStdString();
    EXPECT_EQ((*rows)[2].area, "99999");
    EXPECT_EQ((*rows)[2].rt, "12.10");

    // The same confusion in a calibration, where the kind tells the blocks apart and not a
    // response factor.
    ArtSummEntries entries;
    entries.mode = ArtSummMode::CalibrationLevel;
    entries.ConcCombo = QStringList{"5", "10", "20", "50", "200"};
    entries.selectionIndex = 2;
    entries.RTEdit1 = entries.RTEdit2 = entries.RTEdit3 = "8";
    QByteArray calibration = FiveLevelCalibration();
    const QByteArray firstBlock = FiveLevelBlock("Benzene", 'A');
    // The inserted block is of kind 'S' and numbered 7, so its third level holds the area 3007.
    // Reading 3003 proves that the later block, of kind 'I', was used.
    calibration.replace(firstBlock, FiveLevelBlock("1,2-Dichlorobenzene-d4", 'S', 7) + firstBlock);
    const auto levels = readStandard(calibration, entries, ui);
    ASSERT_TRUE(levels) << ui.messages.at(0).text.toStdString();
    EXPECT_EQ((*levels)[2].area, "3003");

    // Two lines the report does not tell apart: both named, nothing taken.
    ScriptedUi twice;
    EXPECT_FALSE(
        readStandard(checkReport(kStandardLines + "8;1,2-dichlorobenzene-d4;;;50;;;;;4;1\n"),
                     ArtSummEntries{}, twice));
    ASSERT_EQ(twice.messages.size(), 1u);
    EXPECT_EQ(twice.messages[0].title, "Internal Standard Not Told Apart");
    EXPECT_TRUE(
        twice.messages[0].text.contains("line 13: 7;1,2-dichlorobenzene-d4;;;50;;;;;99999.9;12.1\n"
                                        "line 14: 8;1,2-dichlorobenzene-d4;;;50;;;;;4;1"))
        << twice.messages[0].text.toStdString();
}

TEST(ReadStandardIsValues, CalibrationLevelOfTheSelectedEntry) {
    ArtSummEntries entries;
    entries.mode = ArtSummMode::CalibrationLevel;
    entries.ConcCombo = QStringList{"5", "10", "20", "50", "200"};
    // Counted from 0, entry 2 is "20", the concentration of the calibration's third level.
    entries.selectionIndex = 2;
    // In this mode the retention times are the three typed ones, while the areas come from the
    // calibration.
    entries.RTEdit1 = "9.4";
    entries.RTEdit2 = "6.5";
    entries.RTEdit3 = "12.125";
    ScriptedUi ui;
    const auto rows = readStandard(FiveLevelCalibration(), entries, ui);
    ASSERT_TRUE(rows);
    // Field 19 of each line: the third level's area.
    EXPECT_EQ((*rows)[0].area, "3001");
    EXPECT_EQ((*rows)[1].area, "3002");
    EXPECT_EQ((*rows)[2].area, "3003");
    // A typed RT is formatted like one that was read: "9.4" becomes "9.40", and 0.5 more gives the
    // upper limit 9.90.
    EXPECT_EQ((*rows)[0].rt, "9.40");
    EXPECT_EQ((*rows)[0].rtUpper, "9.90");
}

TEST(ReadStandardIsValues, EachFailureSaysWhatAndPrintsNothing) {
    ArtSummEntries levelEntries;
    levelEntries.mode = ArtSummMode::CalibrationLevel;
    levelEntries.ConcCombo = QStringList{"5", "10", "20", "50", "200"};
    levelEntries.RTEdit1 = levelEntries.RTEdit2 = levelEntries.RTEdit3 = "8";
    auto badRt = levelEntries;
    badRt.RTEdit2 = "abc";
    // The selection is left at its default, entry 1, which is why changing that entry to "7" makes
    // the reader look for 7 ug/L.
    auto notALevel = levelEntries;
    notALevel.ConcCombo[1] = "7";
    // Entry 9 does not exist among the five. The concentration is then an empty text, which leaves
    // two blanks in a row in the message.
    auto outside = levelEntries;
    outside.selectionIndex = 9;
    // The first case cuts the report at the last "7;". It has to be the last, because the area
    // 16777217 in the line before also ends in "7;". The cases with a bad RT or area list only
    // chlorobenzene-d5 and still complain about its value, not about the two standards that are
    // absent: the first failure ends the reading.
    const struct {
        const char* what;
        QByteArray report;
        ArtSummEntries entries;
        QString title, text;
    } cases[] = {
        {"a missing internal standard",
         checkReport(kStandardLines.left(kStandardLines.lastIndexOf("7;"))),
         {},
         "Internal Standard Not Found",
         "1,2-dichlorobenzene-d4 was not found in std.check.\nForm VIII will not be printed."},
        {"an RT that is not a number",
         checkReport("5;chlorobenzene-d5;;;;;;;;150000;n/a\n"),
         {},
         "Incorrect Value",
         "The retention time 'n/a' of chlorobenzene-d5\nis not a number. Form VIII will not be "
         "printed."},
        {"an area that is not a number",
         checkReport("5;chlorobenzene-d5;;;;;;;;;8.6\n"),
         {},
         "Incorrect Value",
         "The area '' of chlorobenzene-d5\nis not a number. Form VIII will not be printed."},
        {"a typed RT that is not a number", FiveLevelCalibration(), badRt, "Incorrect Value",
         "The retention time 'abc' of 1,4-difluorobenzene\nis not a number. Form VIII will not be "
         "printed."},
        {"no level of that concentration", FiveLevelCalibration(), notALevel,
         "Concentration Not Found",
         "A 7 ug/L concentration was not found. Return to\nForm 8 entry to enter the appropriate "
         "concentration."},
        {"no selection", FiveLevelCalibration(), outside, "Concentration Not Found",
         "A  ug/L concentration was not found. Return to\nForm 8 entry to enter the appropriate "
         "concentration."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUi ui;
        EXPECT_FALSE(readStandard(c.report, c.entries, ui));
        // One message per failure. The count is asserted first because the lines below index into
        // the list.
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].text, c.text);
    }
}

TEST(ReadSampleIsSection, AreasCutAndRtsAsWritten) {
    // The reader gets its lines through a TextReader, so the name in these texts is the one passed
    // beside it.
    const QString notIn = "not in s.prn";
    // The values are the areas, the RTs, a gap text for each standard and one gap for the whole
    // section. Areas are cut at the point, so 123456.78 gives 123456, but RTs keep their text:
    // "6.5" is not filled up to "6.50". A value that is not a number is kept as written and named
    // in its gap. When the whole section is lacking, only the section's gap is set and the three
    // others stay empty.
    const struct {
        const char* what;
        QByteArray report;
        SampleIsValues values;
    } cases[] = {
        {"cut, not rounded",
         IsSection("chlorobenzene-d5;123456.78;9.40\n1,4-difluorobenzene;700000;6.5\n"
                   "1,2-dichlorobenzene-d4;182004.0;12.10\n"),
         {{"123456", "700000", "182004"}, {"9.40", "6.5", "12.10"}, {}, {}}},
        // Names match trimmed and without case; a standard the section lacks is named.
        {"capitals and blanks",
         IsSection(" CHLOROBENZENE-D5 ;1;2\n1,4-Difluorobenzene;3;4\n"),
         {{"1", "3", ""}, {"2", "4", ""}, {"", "", notIn}, {}}},
        // Never one of two silently.
        {"a line twice",
         IsSection("chlorobenzene-d5;1.5;2\nchlorobenzene-d5;3;4\n"),
         {{}, {}, {"listed 2 times in s.prn", notIn, notIn}, {}}},
        {"no numbers",
         IsSection("chlorobenzene-d5;n/a;9.4\n1,4-difluorobenzene;5;\n"
                   "1,2-dichlorobenzene-d4;n/a;n/a\n"),
         {{"n/a", "5", "n/a"},
          {"9.4", "", "n/a"},
          {"the area 'n/a' in s.prn is not a number", "the RT '' in s.prn is not a number",
           "the area 'n/a' and the RT 'n/a' in s.prn are not a number"},
          {}}},
        {"the section ends at its blank line",
         IsSection("chlorobenzene-d5;1;2\n\n1,4-difluorobenzene;3;4\n"),
         {{"1", "", ""}, {"2", "", ""}, {"", notIn, notIn}, {}}},
        {"no section",
         "Quant Version 4.2\nchlorobenzene-d5;1;2\n",
         {{}, {}, {}, "no internal standard section in s.prn"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TextReader report = TextReader::fromBytes(c.report);
        const SampleIsValues values = ReadSampleIsSection(report, "s.prn");
        EXPECT_EQ(values.area, c.values.area);
        EXPECT_EQ(values.rt, c.values.rt);
        EXPECT_EQ(values.gap, c.values.gap);
        EXPECT_EQ(values.sectionGap, c.values.sectionGap);
    }
}

// Form VIII pages of a number of samples; sample 2's IS1 area is 300001, sample 1's 300000.
struct PrintedForm8 {
    RecordingCanvas canvas;
    ScriptedUi ui;

    explicit PrintedForm8(int sampleCount) {
        // The samples and their values are parallel lists: entry i of one belongs to entry i of
        // the other.
        std::vector<SampleRecord> samples(static_cast<size_t>(sampleCount));
        std::vector<SampleIsValues> values(samples.size());
        for (int i = 0; i < sampleCount; ++i) {
            samples[i].field(zrtSampleNo) = "ZRT" + QString::number(i + 1);
            values[i] = {{"300000", "700000", "180000"}, {"8.61", "6.5", "12.1"}, {}, {}};
        }
        // One more than the upper area limit of 300000. The other samples sit exactly on the limit
        // and must not be flagged.
        if (sampleCount > 1) values[1].area[0] = "300001";
        // One row serves as all three standards. IS2's area of 700000 is therefore above its limit
        // in each sample, and only the columns of IS1 are fit for counting stars.
        const StandardIsRow standard{"150000", "8.61", "300000", "75000", "9.11", "8.11"};
        const Form8Rows rows = MakeForm8Rows({standard, standard, standard}, samples, values);
        SampleRecord header;
        header.field(labName) = "Lakeside";
        ArtSummEntries entries;
        // The blanks around the number must not be printed: the test looks for "VSTD05012" alone.
        entries.SampleEdit = " VSTD05012 ";
        entries.MaskEdit1 = "04/15/2009 08:05";
        PageGrid grid;
        Page page(canvas, grid);
        page.setupPage();
        EXPECT_TRUE(PrintForm8(page, rows, header, entries, ui));
    }

    // Texts drawn in the row-number column.
    QStringList rowNumbers(int page) const {
        // This column starts 0.8 inch from the left: 0.8 * 600 = 480 pixels.
        QStringList numbers;
        for (const auto& text : canvas.textsOnPage(page))
            if (text.at.x() == 480) numbers << text.text;
        return numbers;
    }
    int stars(int x) const {
        // Counts over all pages. A column is told by the exact left position of its star, so a
        // changed layout would make this return 0.
        int count = 0;
        for (const auto& text : canvas.texts()) count += text.text == "*" && text.at.x() == x;
        return count;
    }
};

TEST(PrintForm8, TwentyTwoSamplesFillOnePage) {
    PrintedForm8 printed(22);
    EXPECT_EQ(printed.canvas.pageCount(), 1);
    const QStringList numbers = printed.rowNumbers(1);
    // The size must be settled before front() and back(), which may not be called on an empty
    // list.
    ASSERT_EQ(numbers.size(), 22);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "22");
    for (const char* text : {"8A - FORM VIII VOA", "Page 1 of 1", "ZRT1", "ZRT22", "VSTD05012",
                             "04/15/2009", "08:05", "12 HOUR STD", "UPPER LIMIT", "LOWER LIMIT",
                             "IS3 = 1,2-Dichlorobenzene-d4", "QRT07.3 (5/2005)", "Lakeside"})
        EXPECT_NE(printed.canvas.findText(text), nullptr) << text;
    // 300000 is inside its upper limit, 300001 is not: one star in IS1's area column.
    EXPECT_EQ(printed.stars(1800), 1);
    EXPECT_EQ(printed.stars(2340), 0);  // IS1 RT
}

TEST(PrintForm8, TheTwentyThirdSampleStartsANumberedSecondPage) {
    PrintedForm8 printed(23);
    EXPECT_EQ(printed.canvas.pageCount(), 2);
    const QStringList numbers = printed.rowNumbers(2);
    // Row numbers run on to the foot of the page, 23 to 44, although only row 23 has a sample.
    ASSERT_EQ(numbers.size(), 22);
    EXPECT_EQ(numbers.front(), "23");
    EXPECT_EQ(numbers.back(), "44");
    EXPECT_NE(printed.canvas.findText("8B - FORM VIII VOA"), nullptr);
    EXPECT_NE(printed.canvas.findText("Page 2 of 2"), nullptr);
    // Looks only at the sample column, at 660 pixels, for texts that begin with "ZRT", so the
    // numbered but empty rows do not count.
    int samplesOnPage2 = 0;
    for (const auto& text : printed.canvas.textsOnPage(2))
        samplesOnPage2 += text.text.startsWith("ZRT") && text.at.x() == 660;
    EXPECT_EQ(samplesOnPage2, 1);
    // The standard's rows and the legend head every page.
    int standardRows = 0;
    for (const auto& text : printed.canvas.textsOnPage(2))
        standardRows += text.text == "12 HOUR STD";
    // Exactly one such row on page 2: it is drawn again on the new page, but not once per sample.
    EXPECT_EQ(standardRows, 1);
}

// The two initial calibration dates have the spacing of Forms VI and VII:
// underlines of 0.8 inch that stand 0.2 inch apart, measured in the font the
// PDF prints in, so that label and dates do not run together.
TEST(PrintForm8, InitialCalibrationDatesStandApart) {
    MeasuredAsPrinted measured;
    const RecordingCanvas& canvas = measured.canvas;
    Page& page = measured.page;
    std::vector<SampleRecord> samples(1);
    const StandardIsRow standard{"150000", "8.61", "300000", "75000", "9.11", "8.11"};
    // One sample with default values is enough here, since the dates stand in the heading and do
    // not depend on the rows.
    const Form8Rows rows = MakeForm8Rows({standard, standard, standard}, samples, {{}});
    ArtSummEntries entries;
    entries.MaskEdit2 = "04/14/2009";
    entries.MaskEdit3 = "04/15/2009";
    ScriptedUi ui;
    ASSERT_TRUE(PrintForm8(page, rows, samples[0], entries, ui));

    const int perInch = measured.grid.pixelsPerInchY;
    // Picks the horizontal lines at a height of 1.975 inches that start right of 4.8 inches. Other
    // underlines of the heading at the same height begin further left.
    std::vector<std::pair<int, int>> underlines;
    for (const auto& line : canvas.lines())
        if (line.from.y() == page.toPixel(0, 1.975).y() && line.to.y() == line.from.y() &&
            line.from.x() > page.toPixel(4.8, 0).x())
            underlines.emplace_back(line.from.x(), line.to.x());
    ASSERT_EQ(underlines.size(), 2u);
    // Two pixels of tolerance for rounding at both ends of a line.
    for (const auto& [from, to] : underlines) EXPECT_NEAR(to - from, 0.8 * perInch, 2);
    EXPECT_GE(underlines[1].first - underlines[0].second, int(0.2 * perInch));
    const auto* label = canvas.findText("Init. Calib. Date(s):");
    const auto* first = canvas.findText("04/14/2009");
    const auto* second = canvas.findText("04/15/2009");
    ASSERT_TRUE(label && first && second);
    // Compares the boxes of the drawn texts and not their starting points, because an overlap
    // depends on the width of the text before.
    EXPECT_GE(first->box.left() - label->box.right(), int(0.1 * perInch));
    EXPECT_GE(second->box.left() - first->box.right(), int(0.2 * perInch));
}

// The Form VIII command over a lab blank, one sample and a check report.
struct Form8CommandFixture : ::testing::Test {
    TestFolder folder;
    DataFileSet files;
    ArtSummEntries entries;
    Form1HeaderEntries header;
    InitCalEntries initCal;
    CalibrationLevels levels;
    bool missing = false;
    ScriptedUi ui;
    RecordingCanvas canvas;
    PageGrid grid;
    bool accept = true;

    void SetUp() override {
        // Holds one of the three internal standards. The other two become listed gaps, which do
        // not stop the command from printing.
        const QByteArray section = IsSection("chlorobenzene-d5;150000;8.6\n");
        files.LabBlankEdit = folder.write("blank.prn", section);
        files.QFilesList = {folder.write("s1.prn", section)};
        files.CheckCalEdit = folder.write("ccv.check", checkReport(kStandardLines));
        files.sampleList.emplace(2);
        // Each header field gets some text so that the header counts as complete; a case can then
        // make it incomplete by clearing a single field.
        for (SampleRecord& record : *files.sampleList)
            for (QString& field : record.headerFields) field = "x";
        (*files.sampleList)[0].fileName = files.LabBlankEdit;
        (*files.sampleList)[1].fileName = files.QFilesList[0];
    }

    bool run() {
        // Clears the messages so that each run is judged by its own. The canvas is not cleared and
        // collects the documents of all runs in a test.
        ui.messages.clear();
        // The tests read entries and missing after the command returns, so what it changes through
        // this state has to reach the fixture's own members.
        Form8State state{entries, header, files, initCal, false, levels, missing};
        // The dialog alters no entry and asks accept for its answer, so a test can switch from OK
        // to cancel between runs.
        UnchangedEntryDialog dialog(nullptr, [this] { return accept; });
        FixedPrintTarget target(canvas, grid);
        return Form8Command(state, dialog, target, ui);
    }
};

TEST_F(Form8CommandFixture, AReportThatComesBackPrintsAgain) {
    const QString path = files.QFilesList[0];
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    EXPECT_FALSE(run());
    // The command reports the absent file in two ways: by the message and by this flag, which
    // outlives the run.
    EXPECT_TRUE(missing);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "File Not Found");
    EXPECT_EQ(canvas.documentsBegun(), 0);

    ASSERT_TRUE(QFile::rename(path + ".away", path));
    EXPECT_TRUE(run());
    // The flag still stands from the first run. The second must clear it and print, not refuse
    // because of the earlier state.
    EXPECT_FALSE(missing);
    EXPECT_EQ(canvas.documentsEnded(), 1);
    EXPECT_EQ(entries.mode, ArtSummMode::CheckReport);
    EXPECT_NE(canvas.findText("150000"), nullptr);
}

TEST_F(Form8CommandFixture, RefusalsBeforeTheDialog) {
    // Each change damages one thing in an otherwise complete set. A lab blank of a single blank
    // counts as none, and labName is cleared in both samples so that neither can supply the
    // header.
    const struct {
        const char* what;
        std::function<void(DataFileSet&)> change;
        QString title;
    } cases[] = {
        {"no lab blank", [](DataFileSet& f) { f.LabBlankEdit = " "; }, "Required Files Missing"},
        {"no quantitation report", [](DataFileSet& f) { f.QFilesList.clear(); },
         "Required Files Missing"},
        {"no standard report", [](DataFileSet& f) { f.CheckCalEdit.clear(); },
         "Calibration File Not Specified"},
        {"standard report gone", [](DataFileSet& f) { f.CheckCalEdit += ".gone"; },
         "Calibration File Could Not Be Opened"},
        {"no complete header",
         [](DataFileSet& f) {
             (*f.sampleList)[0].field(labName).clear();
             (*f.sampleList)[1].field(labName).clear();
         },
         "Incomplete Header Information"},
    };
    const DataFileSet original = files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from the full set, since a change left in place would let an earlier
        // refusal hide the one under test.
        files = original;
        c.change(files);
        EXPECT_FALSE(run());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].title, c.title);
    }
    files = original;
    // A cancelled dialog is not an error: the command returns false without a message.
    accept = false;
    EXPECT_FALSE(run());
    EXPECT_TRUE(ui.messages.empty());
    // The canvas has been kept since the first case, so this covers the refusals as well as the
    // cancelled dialog.
    EXPECT_EQ(canvas.documentsBegun(), 0);
}

TEST_F(Form8CommandFixture, TheStandardReportIsFoundWhateverTheCaseOfItsName) {
    // The file on disk is named in capitals while the entry is all lower case. On a file system
    // that tells case apart, opening the path as it stands would fail.
    const QString upper = folder.path("CCV.CHECK");
    ASSERT_TRUE(QFile::rename(files.CheckCalEdit, upper));
    files.CheckCalEdit = upper.toLower();
    EXPECT_TRUE(run()) << (ui.messages.empty() ? "" : ui.messages[0].text.toStdString());
}

}  // namespace

namespace {

// Whatever the files hold, the readers end and report instead of crashing.
TEST(Form8Readers, HostileFilesEndTheirReading) {
    // The title is passed in so that the contents can look like a check report and get past a
    // check of the title.
    for (const QByteArray& content : HostileContents("Check Calibration Report Version 4.2")) {
        TestFolder folder;
        ScriptedUi ui;
        TextReader report = TextReader::fromBytes(content);
        // The result is ignored on purpose; what counts is that the call returns.
        ReadSampleIsSection(report, "r.prn");
        ArtSummEntries entries;
        // None of the contents may yield a standard, neither as a check report nor, below, as a
        // calibration.
        EXPECT_FALSE(readStandard(content, entries, ui));
        entries.mode = ArtSummMode::CalibrationLevel;
        entries.ConcCombo = QStringList{"5", "10"};
        EXPECT_FALSE(readStandard(content, entries, ui));

        const StandardLevels levels{folder.write("ical.cal", content), 5};
        // A ConversionError is an accepted outcome for such contents. Another exception type would
        // pass through and fail the test.
        try {
            OnShow(entries, {}, {}, levels);
        } catch (const ConversionError&) {
            // a compound RF that is not a number
        }
        LookUpStandardDataFile(entries, 4, levels, ui);
        // Now the calibration is good and the standard's data file is the broken one. Level 3,
        // counted from 0, lists C:\DATA\STD050.TXT, which is found as std050.txt in the
        // calibration's folder.
        const QByteArray calibration = FiveLevelCalibration();
        const StandardLevels good{folder.write("good.cal", calibration), 5};
        folder.write("std050.txt", content);
        LookUpStandardDataFile(entries, 3, good, ui);
    }
}

}  // namespace

// A sample without its section, or with "n/a" for a value, printed blank or
// as written and was never flagged, without a word.
TEST(MakeForm8Rows, ValuesThatCannotBeCheckedAreListed) {
    TestFolder folder;
    std::vector<SampleRecord> samples(2);
    samples[0].field(zrtSampleNo) = "VBLK01";
    samples[0].fileName = folder.write("blank.prn", "Quant Version 4.2\n");
    samples[1].field(zrtSampleNo) = "ZRT1";
    // ZRT1 has an area that is no number for IS1, two readable values for IS2 and no line for IS3.
    samples[1].fileName = folder.write(
        "zrt1.prn", IsSection("chlorobenzene-d5;n/a;9.4\n1,4-difluorobenzene;5;6.5\n"));
    ScriptedUi ui;
    bool missing = false;
    const auto values = ReadSampleIsValues(samples, ui, missing);
    // The standard gets its own ScriptedUi, so its messages stay apart from those of reading the
    // samples.
    ScriptedUi standardUi;
    const auto standard = readStandard(checkReport(kStandardLines), ArtSummEntries{}, standardUi);
    ASSERT_TRUE(standard);
    const Form8Rows rows = MakeForm8Rows(*standard, samples, values);
    QStringList listed;
    for (const NotChecked& gap : rows.notChecked) listed << DescribeNotChecked(gap);
    // The sample without a section is listed once, not once per standard. IS2 of ZRT1 is not
    // listed: its area of 5 is far below the limit, but it can be checked.
    EXPECT_EQ(listed, (QStringList{"VBLK01: no internal standard section in blank.prn",
                                   "IS1 of ZRT1: the area 'n/a' in zrt1.prn is not a number",
                                   "IS3 of ZRT1: not in zrt1.prn"}));
    // The text still reaches the form as written. It cannot be compared with the limits, so it
    // carries no mark, and the list above is what tells the user.
    EXPECT_EQ(rows.samples[1].values.area[0], "n/a");
    EXPECT_FALSE(rows.samples[1].areaOutside[0]);
}
