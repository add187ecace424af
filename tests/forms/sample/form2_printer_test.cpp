/*
 * Prints Form II from small report files written to a test folder and reads the result back from a
 * recording canvas by text, position and font size. Form2Print holds one such run: a test adds
 * samples and a ranges file, calls print(), then uses the lookup methods to learn which value
 * stands in which slot and whether a flag follows it. Samples and ranges must be in place before
 * print(), which works from both. Two tests call Form2Rows directly to check cells, limits and
 * gaps without drawing.
 */
#include "forms/sample/form2_printer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>
#include <map>

#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"
#include "test_files.h"

using namespace kvr;

namespace {

// Form II of a few reports on the recording canvas (600 px a grid inch).
struct Form2Print {
    TestFolder folder;
    DataFileSet files;
    Form1HeaderEntries header;
    Form2Entries entries;
    ScriptedUi ui;
    RecordingCanvas canvas;
    PageGrid grid;
    FixedPrintTarget target{canvas, grid};
    // Both callbacks capture this, so a copied or moved Form2Print would still act on the entries
    // and messages of the original. Each test therefore builds its own in place.
    UnchangedEntryDialog dialog{[this] { Form2OnShow(entries); },
                                [this] { return Form2OkClick(entries, ui); }};

    // Engages the optional list, which addReport dereferences without a check.
    Form2Print() { files.sampleList.emplace(); }

    // A sample whose report's volatile section gives these recoveries to C1, C2 ...
    void addSample(const QString& number, const QStringList& recoveries) {
        // Names follow the position: {"80.6", "80.4"} becomes C1 with 80.6 and C2 with 80.4.
        std::vector<std::pair<QString, QString>> named;
        for (int k = 0; k < recoveries.size(); ++k)
            named.push_back({"C" + QString::number(k + 1), recoveries[k]});
        addNamed(number, named);
    }
    // A sample whose report lists these compounds and recoveries, in this order.
    void addNamed(const QString& number, const std::vector<std::pair<QString, QString>>& named) {
        // Data rows are numbered from 1, as in 1;C1;101. The file is named after the sample in
        // lower case, S1 giving s1.prn, and the expected messages quote that name.
        QByteArray text = "Quant Version 4.2\n\nVolatile Monitoring Compounds\nNo.;Compound;%Rec\n";
        for (size_t k = 0; k < named.size(); ++k)
            text += QByteArray::number(qsizetype(k) + 1) + ";" + named[k].first.toUtf8() + ";" +
                    named[k].second.toUtf8() + "\n";
        addReport(number, folder.write(number.toLower() + ".prn", text));
    }
    // The path need not exist: tests pass a missing file to see how it is reported. The header
    // fields get a filler first so that the header counts as complete; the test that wants it
    // incomplete clears one afterwards.
    void addReport(const QString& number, const QString& path) {
        SampleRecord record;
        record.fileName = path;
        for (QString& field : record.headerFields) field = "v";
        record.field(zrtSampleNo) = number;
        record.field(labName) = "Lakeside";
        files.sampleList->push_back(record);
    }
    // Samples S1 ... Sn, compound k of each recovering 100 + k.
    void addSamples(int samples, int compounds) {
        QStringList recoveries;
        for (int k = 1; k <= compounds; ++k) recoveries << QString::number(100 + k);
        for (int s = 1; s <= samples; ++s) addSample("S" + QString::number(s), recoveries);
    }
    // The count is written as given, not derived from the lines, so callers keep the two in step.
    // A line holds a compound name and three low;high pairs, one for each kind that entries.Tag
    // can choose.
    void setRanges(const QByteArray& lines, int count) {
        entries.FileEdit = folder.write(
            "ranges.txt", "Recovery Ranges\n" + QByteArray::number(count) + "\n" + lines);
    }

    bool print() { return Form2Command(entries, header, files, dialog, target, ui); }

    std::vector<RecordingCanvas::Text> matching(int page, const QString& pattern) const {
        // Anchored at both ends, so a pattern of digits finds 12 but not S12; the group keeps a
        // pattern with alternatives anchored as a whole.
        const QRegularExpression re("^(?:" + pattern + ")$");
        std::vector<RecordingCanvas::Text> found;
        for (const auto& text : canvas.textsOnPage(page))
            if (re.match(text.text).hasMatch()) found.push_back(text);
        return found;
    }
    QString only(int page, const QString& pattern) const {
        const auto found = matching(page, pattern);
        // A wrong count comes back as text such as "2 matches", so a failed comparison of titles
        // shows what was found.
        return found.size() == 1 ? found[0].text : QString("%1 matches").arg(found.size());
    }
    // The VMC slot (from 0) a value is right-aligned in: 2.45 in plus 0.8 in a slot.
    static int slotOf(const RecordingCanvas::Text& value) {
        // A character counts as 33 px, so the right edge is x plus 33 for each one. 103 drawn at
        // 2331 ends at 2430; less the 1470 px of 2.45 in, that leaves 960, or two slots of 480 px.
        // Rounding absorbs a pixel of drift. The width fits the 8-point values and no other font
        // size.
        return int(std::lround((value.at.x() + value.text.size() * 33 - 600 * 2.45) / 480));
    }
    // The row of the sample's number: its values, each with its slot.
    std::map<int, QString> rowOf(const QString& sampleNo) const {
        std::map<int, QString> row;
        const auto* number = canvas.findText(sampleNo);
        if (!number) return row;
        // A row is recognised by equal y on the page of the number, and flags are skipped by their
        // text. A sample that was not printed gives an empty map, and a slot with nothing drawn
        // has no key.
        for (const auto& text : canvas.textsOnPage(number->page))
            if (text.at.y() == number->at.y() && text.at.x() > number->at.x() && text.text != "*")
                row[slotOf(text)] = text.text;
        return row;
    }
    // The text drawn right of the given one on its row, or nullptr.
    const RecordingCanvas::Text* flagOf(const RecordingCanvas::Text& value) const {
        // 240 px is half a slot, so the search ends before the next column: with 50 in one slot
        // and 100 in the next, the second starts 447 px right of the first.
        for (const auto& text : canvas.textsOnPage(value.page))
            if (text.at.y() == value.at.y() && text.at.x() > value.at.x() &&
                text.at.x() < value.at.x() + 240)
                return &text;
        return nullptr;
    }
    QStringList titles() const {
        QStringList found;
        // Pages count from 1. A page that lacks its title or page line still gives an entry,
        // reading "0 matches" in that place.
        for (int page = 1; page <= canvas.pageCount(); ++page)
            found << only(page, "2[A-Z] - FORM II VOA-\\d+") + " / " +
                         only(page, "Page \\d+ of \\d+");
        return found;
    }
};

}  // namespace

TEST(PrintForm2, SevenCompoundsAcrossAndThirtySamplesDownAPage) {
    struct Case {
        int compounds, samples;
        QStringList pages;  // title / page line
    };
    // Compounds fill pages of 7 and samples pages of 30. The letter follows the column page, while
    // the VOA number and the page line count row pages and start again with each letter.
    const Case cases[] = {
        {3, 12, {"2A - FORM II VOA-1 / Page 1 of 1"}},
        {3, 30, {"2A - FORM II VOA-1 / Page 1 of 1"}},
        {3, 31, {"2A - FORM II VOA-1 / Page 1 of 2", "2A - FORM II VOA-2 / Page 2 of 2"}},
        {9, 12, {"2A - FORM II VOA-1 / Page 1 of 1", "2B - FORM II VOA-1 / Page 1 of 1"}},
        {9,
         31,
         {"2A - FORM II VOA-1 / Page 1 of 2", "2A - FORM II VOA-2 / Page 2 of 2",
          "2B - FORM II VOA-1 / Page 1 of 2", "2B - FORM II VOA-2 / Page 2 of 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QString("%1 compounds, %2 samples").arg(c.compounds).arg(c.samples).toStdString());
        Form2Print form;
        form.addSamples(c.samples, c.compounds);
        // A ranges file without entries is accepted, and the form still prints.
        form.setRanges("", 0);
        ASSERT_TRUE(form.print());
        EXPECT_EQ(form.titles(), c.pages);
        // Rounded up: 30 samples give 59 / 30 = 1 row page, 31 give 60 / 30 = 2.
        const int rowPages = (c.samples + 29) / 30;
        for (int page = 1; page <= form.canvas.pageCount(); ++page) {
            // Row pages run fastest. For 9 compounds and 31 samples, page 3 is column page 2 / 2 +
            // 1 = 2 and row page 2 % 2 + 1 = 1. It starts at compound 8, has 9 - 8 + 1 = 2
            // compounds and lists 30 samples.
            const int columnPage = (page - 1) / rowPages + 1;
            const int rowPage = (page - 1) % rowPages + 1;
            const int firstCompound = 7 * (columnPage - 1) + 1;
            const int compounds = std::min(7, c.compounds - firstCompound + 1);
            const int samples = std::min(30, c.samples - 30 * (rowPage - 1));
            // Every slot is headed; values and QC lines only for the compounds there are.
            const auto headings = form.matching(page, "VMC\\d+");
            ASSERT_EQ(headings.size(), 7u);
            EXPECT_EQ(headings.front().text, "VMC" + QString::number(firstCompound));
            // Recoveries run from 101 to 109 here and row numbers stop at 60, so the pattern
            // counts recoveries alone.
            EXPECT_EQ(form.matching(page, "1\\d\\d").size(), size_t(compounds * samples));
            // Compound names are printed in lower case: C1 of the report is c1 on the form.
            EXPECT_EQ(form.matching(page, "VMC\\d+ = c\\d+").size(), size_t(compounds));
            EXPECT_EQ(form.matching(page, "VMC" + QString::number(firstCompound) + " = c" +
                                              QString::number(firstCompound))
                          .size(),
                      1u);
            // Thirty numbered rows, numbered on from the row page before.
            std::vector<RecordingCanvas::Text> numbers;
            // Recoveries are bare digits too; the left edge at 390 px, or 0.65 in, singles out the
            // row numbers.
            for (const auto& text : form.matching(page, "\\d+"))
                if (text.at.x() == 390) numbers.push_back(text);
            ASSERT_EQ(numbers.size(), 30u);
            EXPECT_EQ(numbers.front().text, QString::number(30 * (rowPage - 1) + 1));
            EXPECT_EQ(numbers.back().text, QString::number(30 * rowPage));
            EXPECT_EQ(form.matching(page, "S\\d+").size(), size_t(samples));
        }
    }
}

TEST(PrintForm2, RowsAndColumnsStandWhereTheFormHasThem) {
    Form2Print form;
    form.addSamples(12, 3);
    // Tag keeps its default here, which selects the first pair, 81 to 117.
    form.setRanges("C1;81;117;84;138;70;130\n", 1);
    ASSERT_TRUE(form.print());
    // Values end at 2.45 in plus 0.8 in a slot; the sample number at 1.0 in, in 8 points.
    const auto* value = form.canvas.findText("103");
    ASSERT_NE(value, nullptr);
    // 103 is the third compound, so it stands in slot 2, and 2 * 0.8 in makes the 1.6.
    EXPECT_NEAR(value->at.x() + 3 * 33, 600 * (2.45 + 1.6), 1);
    EXPECT_EQ(value->fontSize, 8);
    const auto* sample = form.canvas.findText("S1");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->at.x(), 600);
    EXPECT_EQ(sample->at.y(), value->at.y());
    // Row 13 is numbered and empty.
    const auto* row13 = form.canvas.findText("13");
    ASSERT_NE(row13, nullptr);
    EXPECT_EQ(row13->at.x(), 390);
    // The row number must be set in another size than the 8 points of the cells, or this loop
    // would catch the number itself.
    for (const auto& text : form.canvas.texts())
        if (text.fontSize == 8 && std::abs(text.at.y() - row13->at.y()) < 30)
            ADD_FAILURE() << text.text.toStdString();
    // QC limits: the range right of its compound; the caption stands underlined from 6.0 in.
    const auto* line = form.canvas.findText("VMC1 = c1");
    const auto* range = form.canvas.findText("(81-117)");
    ASSERT_NE(line, nullptr);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->at.y(), line->at.y());
    EXPECT_EQ(range->at.x(), 3660);
    // Slot 4 is headed, but without a compound its QC line is left out altogether.
    EXPECT_EQ(form.canvas.findText("VMC4 = "), nullptr);
    const auto* caption = form.canvas.findText("QC LIMITS");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->at.x(), 3600);
    EXPECT_NE(form.canvas.findText("*  Values outside of contract required QC limits"), nullptr);
}

TEST(PrintForm2, RoundedRecoveriesAreFlaggedAgainstTheChosenLimits) {
    struct Case {
        int kind;
        const char* range;
        bool flag806, flag804;
    };
    // 80.6 is printed as 81 and 80.4 as 80, and the printed figure is the one compared. Against
    // 81-117, 81 passes because the limit itself is inside, while 80 is flagged; 79-90 admits both
    // and 82-90 neither.
    for (const Case& c : {Case{1, "(81-117)", false, true}, Case{2, "(79-90)", false, false},
                          Case{3, "(82-90)", true, true}}) {
        Form2Print form;
        form.addSample("S1", {"80.6", "80.4", "50"});
        // Names match without case and blanks; C3 has no range.
        form.setRanges("C1;81;117;79;90;82;90\nc2 ;81;117;79;90;82;90\n", 2);
        form.entries.Tag = c.kind;
        ASSERT_TRUE(form.print());
        const auto* v806 = form.canvas.findText("81");
        const auto* v804 = form.canvas.findText("80");
        ASSERT_NE(v806, nullptr);
        ASSERT_NE(v804, nullptr);
        EXPECT_EQ(form.flagOf(*v806) != nullptr, c.flag806) << c.kind;
        EXPECT_EQ(form.flagOf(*v804) != nullptr, c.flag804) << c.kind;
        EXPECT_EQ(form.flagOf(*form.canvas.findText("50")), nullptr);
        // C1 and C2 have a range and C3 has none, so three compounds bring two range texts.
        EXPECT_EQ(form.matching(1, "\\(.*\\)").size(), 2u);
        EXPECT_NE(form.canvas.findText(c.range), nullptr);
    }
}

TEST(Form2Rows, EachCellKeepsTheRangeItWasCheckedAgainst) {
    MonitoringRecord first{"S1", 0, "s1.prn", {{"c1", "80"}, {"c2", "81"}}};
    MonitoringRecord second{"S2", 1, "s2.prn", {{"c1", "81"}, {"c2", "200"}, {"c3", "5"}}};
    // The columns are the union of the names in order of first appearance: c1 and c2 from the
    // first record, then c3 from the second. C1 of the ranges applies to c1, so 80 is flagged and
    // 81 is not; c3 has no range, so its 5 stays unflagged.
    const Form2Table table = Form2Rows({{first, second}, {}}, {{"C1", 81, 117}}, "r.txt");
    ASSERT_EQ(table.compounds.size(), 3u);
    EXPECT_EQ(table.compounds[0].rangeText, "(81-117)");
    EXPECT_FALSE(table.compounds[1].limit);
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[0].flag, "*");
    ASSERT_TRUE(table.rows[0].cells[0].limit);
    EXPECT_EQ(table.rows[0].cells[0].limit->low, 81);
    EXPECT_EQ(table.rows[1].cells[0].flag, "");
    ASSERT_EQ(table.rows[1].cells.size(), 3u);
    EXPECT_EQ(table.rows[1].cells[2].flag, "");
    EXPECT_EQ(table.columnPages(), 1);
    // An empty table still counts as one page each way, so page totals do not fall to zero.
    EXPECT_EQ(Form2Table().columnPages(), 1);
    EXPECT_EQ(Form2Table().rowPages(), 1);
}

TEST(Form2Command, AReportThatCannotBeReadIsNamedAndTheNextNamesTheColumns) {
    Form2Print form;
    // Two different failures: a file that does not exist and one without the volatile section.
    // Each brings its own message and drops its sample; printing goes on with S1, whose compound
    // then makes the columns.
    form.addReport("VBLK01", form.folder.path("blank.prn"));
    form.addReport("S0", form.folder.write("s0.prn", "Quant Version 4.2\nno section\n"));
    form.addSample("S1", {"80.4"});
    form.setRanges("C1;81;117;0;0;0;0\n", 1);
    ASSERT_TRUE(form.print());
    ASSERT_EQ(form.ui.messages.size(), 2u);
    EXPECT_EQ(form.ui.messages[0].title, "File Not Found");
    EXPECT_TRUE(form.ui.messages[0].text.startsWith(
        "blank.prn could not be found; its sample is left out of Form II."));
    EXPECT_EQ(form.ui.messages[1].title, kProgramTitle);
    EXPECT_EQ(form.ui.messages[1].text,
              "Did not find keyword, volatile\nin s0.prn; its sample is left out of Form II.");
    EXPECT_NE(form.canvas.findText("VMC1 = c1"), nullptr);
    EXPECT_NE(form.canvas.findText("(81-117)"), nullptr);
    ASSERT_NE(form.canvas.findText("80"), nullptr);
    EXPECT_NE(form.flagOf(*form.canvas.findText("80")), nullptr);
    EXPECT_EQ(form.canvas.findText("VBLK01"), nullptr);
}

TEST(Form2Command, NothingIsPrintedWithoutRangesRecordsOrConsent) {
    struct Case {
        const char* name;
        std::function<void(Form2Print&)> setUp;
        const char* title;  // of the last message
    };
    const Case cases[] = {
        {"ranges file gone", [](Form2Print& f) { f.entries.FileEdit = f.folder.path("moved.txt"); },
         "File Not Found"},
        {"not a ranges file",
         [](Form2Print& f) { f.entries.FileEdit = f.folder.write("n.txt", "notes\n1\n"); },
         "Incorrect File Type"},
        {"no file chosen", [](Form2Print& f) { f.entries.FileEdit = " "; }, "No File Specified"},
        {"no limit kind", [](Form2Print& f) { f.entries.Tag = 0; }, "No Limits Specified"},
        {"no report read",
         [](Form2Print& f) {
             // S1 already has a readable report from the common set-up, so the list is emptied
             // first to leave the missing file as the only one.
             f.files.sampleList->clear();
             f.addReport("S1", f.folder.path("gone.prn"));
         },
         "Nothing to Print"},
        {"no complete header",
         [](Form2Print& f) { f.files.sampleList->at(0).field(labCode).clear(); },
         "Incomplete Header Information"},
    };
    for (const Case& c : cases) {
        // Each form is built printable and then spoiled in one place by setUp, so the refusal can
        // be traced to that change.
        Form2Print form;
        form.addSample("S1", {"99"});
        form.setRanges("C1;81;117;0;0;0;0\n", 1);
        c.setUp(form);
        EXPECT_FALSE(form.print()) << c.name;
        EXPECT_EQ(form.canvas.documentsBegun(), 0) << c.name;
        ASSERT_FALSE(form.ui.messages.empty()) << c.name;
        // The last message counts, because an unreadable report is announced before the refusal to
        // print.
        EXPECT_EQ(form.ui.messages.back().title, c.title) << c.name;
    }
    Form2Print moved;
    moved.addSample("S1", {"99"});
    moved.entries.FileEdit = moved.folder.path("moved.txt");
    moved.print();
    // The ranges file is named by its full path, whereas an unreadable report is named by its bare
    // file name.
    EXPECT_TRUE(moved.ui.messages.back().text.startsWith(moved.entries.FileEdit + "\n"));

    Form2Print cancelled;
    cancelled.addSample("S1", {"99"});
    // The second callback refuses, which stands for cancelling: the command returns false in
    // silence and begins no document.
    UnchangedEntryDialog cancel{nullptr, [] { return false; }};
    EXPECT_FALSE(Form2Command(cancelled.entries, cancelled.header, cancelled.files, cancel,
                              cancelled.target, cancelled.ui));
    EXPECT_TRUE(cancelled.ui.messages.empty());
    EXPECT_EQ(cancelled.canvas.documentsBegun(), 0);
}

// Found: 75 printed under vinyl chloride-d3 and flagged against its 81-117,
// though it was 1,2-dichloroethane-d4's recovery and inside its 70-130.
TEST(Form2Command, EachRecoveryStandsUnderItsOwnCompound) {
    Form2Print form;
    form.addNamed("S1", {{"Vinyl chloride-d3", "100"}, {"1,2-Dichloroethane-d4", "90"}});
    // The compounds change places, and one is in capitals with a trailing blank; matching by name
    // still puts 99 in slot 0. 74.6 is printed as 75, inside 70-130 but below 81, so a mix-up of
    // the two ranges would show as a flag.
    form.addNamed("S2", {{"1,2-Dichloroethane-d4", "74.6"}, {"VINYL CHLORIDE-D3 ", "99"}});
    form.addNamed("S3", {{"1,2-Dichloroethane-d4", "75"}});
    form.setRanges("Vinyl chloride-d3;81;117;0;0;0;0\n1,2-Dichloroethane-d4;70;130;0;0;0;0\n", 2);
    ASSERT_TRUE(form.print());
    EXPECT_EQ(form.rowOf("S1"), (std::map<int, QString>{{0, "100"}, {1, "90"}}));
    EXPECT_EQ(form.rowOf("S2"), (std::map<int, QString>{{0, "99"}, {1, "75"}}));
    // Slot 0 stays empty instead of taking the 75, and the gap is named in the one message while
    // the form still prints.
    EXPECT_EQ(form.rowOf("S3"), (std::map<int, QString>{{1, "75"}}));
    EXPECT_TRUE(form.matching(1, "\\*").empty());
    ASSERT_EQ(form.ui.messages.size(), 1u);
    EXPECT_EQ(form.ui.messages[0].title, "Not Checked");
    EXPECT_EQ(form.ui.messages[0].text,
              "Form II prints these values empty or cannot check them:\n"
              "vinyl chloride-d3 of S3: not in s3.prn");
}

// A lab blank first with a short or empty section named the columns, so
// that the samples' other recoveries went unprinted and unflagged.
TEST(Form2Command, TheColumnsAreEveryCompoundAnyReportNames) {
    for (const bool emptyBlank : {true, false}) {
        Form2Print form;
        // The section is there but lists nothing. Unlike a report with no section at all, this one
        // is named in the list of gaps.
        if (emptyBlank)
            form.addReport("VBLK01", form.folder.write("blank.prn", "Q\nVolatile Monitoring\n\n"));
        else
            form.addNamed("VBLK01", {{"B", "100"}});
        form.addNamed("S1", {{"A", "50"}, {"B", "100"}, {"C", "101"}});
        form.setRanges("A;81;117;0;0;0;0\nB;81;117;0;0;0;0\nC;81;117;0;0;0;0\n", 3);
        ASSERT_TRUE(form.print());
        // A blank that lists just B puts b in front, and S1 then adds a and c. The 50 of A
        // therefore moves from slot 0 to slot 1, and its limits have to move with it.
        const QStringList columns =
            emptyBlank ? QStringList{"a", "b", "c"} : QStringList{"b", "a", "c"};
        for (int k = 0; k < 3; ++k)
            EXPECT_NE(form.canvas.findText("VMC" + QString::number(k + 1) + " = " + columns[k]),
                      nullptr)
                << k;
        const auto* low = form.canvas.findText("50");
        ASSERT_NE(low, nullptr);
        EXPECT_EQ(Form2Print::slotOf(*low), columns.indexOf("a"));
        EXPECT_NE(form.flagOf(*low), nullptr);
        ASSERT_EQ(form.ui.messages.size(), 1u);
        EXPECT_TRUE(form.ui.messages[0].text.endsWith(
            emptyBlank ? "VBLK01: no monitoring compound in blank.prn"
                       : "a of VBLK01: not in vblk01.prn\nc of VBLK01: not in vblk01.prn"))
            << form.ui.messages[0].text.toStdString();
    }
}

// Never the first of two: a compound listed twice, in a report or in the
// ranges file, is printed empty or unflagged and named.
TEST(Form2Rows, ANameListedTwiceIsNamedAndNotTaken) {
    // c1 has two recoveries, 10 and 100, and neither is taken, so its cell is empty. c2 has one
    // recovery but two ranges, since "C2" and " c2" are the same name once case and blanks are
    // ignored; its 20 is printed without a flag although it lies below 81.
    MonitoringRecord twice{"S1", 0, "s1.prn", {{"c1", "10"}, {"c2", "20"}, {"c1", "100"}}};
    const RecoveryRanges ranges = {{"C2", 81, 117}, {" c2", 0, 200}, {"C1", 81, 117}};
    const Form2Table table = Form2Rows({{twice}, {}}, ranges, "r.txt");
    ASSERT_EQ(table.rows.size(), 1u);
    ASSERT_EQ(table.rows[0].cells.size(), 2u);
    EXPECT_EQ(table.rows[0].cells[0].value, "");
    EXPECT_EQ(table.rows[0].cells[1].value, "20");
    EXPECT_EQ(table.rows[0].cells[1].flag, "");
    EXPECT_EQ(table.compounds[1].rangeText, "");
    QStringList gaps;
    // Gaps in the ranges come before gaps in the cells. valueMissing tells a cell printed empty
    // from a value that is printed but could not be checked.
    for (const NotChecked& gap : table.notChecked)
        gaps << DescribeNotChecked(gap) + (gap.valueMissing ? " (missing)" : "");
    EXPECT_EQ(gaps, (QStringList{"c2: listed 2 times in r.txt",
                                 "c1 of S1: listed 2 times in s1.prn (missing)"}));
}
