/*
 * Prints Form IV, the list of samples that go with a lab blank, on a recording canvas and checks
 * page breaks, flags, comment wrapping and the refusals that precede printing. Form4Print holds
 * one run, with the blank as its first sample record and the associated samples after it. Comment,
 * records and scripted answers are set before print(); messages, questions and drawn texts are
 * read afterwards. The header index outlives a run, so a second print() on the same object starts
 * from what the first left.
 */
#include "forms/sample/form4_printer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "forms/sample/form1_header_entries.h"
#include "platform/conversion.h"
#include "platform/scripted_ui.h"
#include "print/recording_canvas.h"

using namespace kvr;

namespace {

SampleRecord sample(const QString& number, const QString& analyzed) {
    SampleRecord record;
    // The filler makes the record a complete header, so a test needs to clear just one field to
    // make it incomplete.
    for (QString& field : record.headerFields) field = "v";
    record.field(zrtSampleNo) = number;
    record.field(labSampleId) = "L-" + number;
    record.field(labFileId) = number + ".D";
    record.field(dateAnalyzed) = analyzed;
    return record;
}

// Form IV of a lab blank analysed at 06/01/2005 08:00 and its samples.
struct Form4Print {
    DataFileSet files;
    MBSHeaderEntries comment;
    Form1HeaderEntries header;
    // Stays -1 until a run finds a record with a complete header, whose index the command stores
    // here.
    int headerIndex = -1;
    ScriptedUi ui;
    RecordingCanvas canvas;
    PageGrid grid;
    FixedPrintTarget target{canvas, grid};
    UnchangedEntryDialog dialog{nullptr, nullptr};

    explicit Form4Print(int samples = 0) {
        files.LabBlankEdit = "/data/blank.prn";
        files.sampleList.emplace();
        files.sampleList->push_back(sample("VBLK01", "06/01/2005 08:00"));
        // The laboratory name is set on the blank alone, the samples keep their filler, so a test
        // can see whose header was printed.
        files.sampleList->at(0).field(labName) = "Lakeside";
        for (int s = 1; s <= samples; ++s)
            files.sampleList->push_back(sample("S" + QString::number(s), "06/01/2005 09:00"));
    }

    bool print() { return Form4Command(comment, headerIndex, header, files, dialog, target, ui); }

    std::vector<RecordingCanvas::Text> matching(int page, const QString& pattern) const {
        const QRegularExpression re("^(?:" + pattern + ")$");
        std::vector<RecordingCanvas::Text> found;
        for (const auto& text : canvas.textsOnPage(page))
            if (re.match(text.text).hasMatch()) found.push_back(text);
        return found;
    }
    // Row numbers stand at 1.45 in.
    QStringList rowNumbers(int page) const {
        QStringList numbers;
        for (const auto& text : matching(page, "\\d+"))
            if (text.at.x() == 870) numbers << text.text;
        return numbers;
    }
};

}  // namespace

TEST(PrintForm4, ThirtyAssociatedSamplesAPage) {
    struct Case {
        int samples;
        QStringList pageLines;
    };
    // The blank takes no row, so 30 samples still fit on one page and 31 need a second. With no
    // samples at all, one page with its 30 row numbers is printed.
    for (const Case& c : {Case{0, {"Page 1 of 1"}}, Case{30, {"Page 1 of 1"}},
                          Case{31, {"Page 1 of 2", "Page 2 of 2"}}}) {
        Form4Print form(c.samples);
        ASSERT_TRUE(form.print()) << c.samples;
        ASSERT_EQ(form.canvas.pageCount(), c.pageLines.size()) << c.samples;
        for (int page = 1; page <= form.canvas.pageCount(); ++page) {
            SCOPED_TRACE(QString("%1 samples, page %2").arg(c.samples).arg(page).toStdString());
            const QString p = QString::number(page);
            // Letter and VOA number advance together: 64 + 2 is B, so page 2 reads 4B - FORM IV
            // VOA-2.
            EXPECT_EQ(form.matching(page, "4[A-Z] - FORM IV VOA-\\d+").at(0).text,
                      "4" + QString(QChar(64 + page)) + " - FORM IV VOA-" + p);
            EXPECT_EQ(form.matching(page, "Page .*").at(0).text, c.pageLines[page - 1]);
            const QStringList numbers = form.rowNumbers(page);
            ASSERT_EQ(numbers.size(), 30);
            EXPECT_EQ(numbers.front(), QString::number(30 * (page - 1) + 1));
            EXPECT_EQ(numbers.back(), QString::number(30 * page));
            // Of 31 samples, page 1 lists 30 and page 2 the remaining 31 - 30 = 1.
            const int listed = std::clamp(c.samples - 30 * (page - 1), 0, 30);
            EXPECT_EQ(form.matching(page, "S\\d+").size(), size_t(listed));
            // The lab blank is in the box and the header, never a row.
            EXPECT_EQ(form.matching(page, "VBLK01").size(), 1u);
            EXPECT_EQ(form.matching(page, "VBLK01").at(0).fontSize, 14);
        }
        if (c.samples == 31) {
            EXPECT_EQ(form.canvas.findText("S31")->page, 2);
            EXPECT_EQ(form.canvas.findText("S30")->page, 1);
        }
    }
}

TEST(PrintForm4, FlaggedRowsTheBlankTimeByPositionAndTwoCommentLines) {
    Form4Print form;
    // The blank was analysed at 08:00. 07:59 lies before it and 20:01 is 12 h 1 min after it, so
    // these two are flagged; 08:00 itself and 19:59 are within the 12 hours.
    for (const char* time : {"07:59", "08:00", "19:59", "20:01"})
        form.files.sampleList->push_back(
            sample(QString("T") + time, QString("06/01/2005 ") + time));
    form.comment.RichEdit1 = "First line\nSecond line\nThird line";
    form.ui.answers = {true};  // print the first two lines only
    ASSERT_TRUE(form.print());
    ASSERT_EQ(form.ui.questions.size(), 1u);
    EXPECT_EQ(form.ui.questions[0].title, "Comment Too Long");
    QStringList flagged;
    // A flag is paired with its sample by equal y; sample numbers start at 1110 px, or 1.85 in.
    // The footnote begins with a star too but is not matched, because the pattern must cover the
    // whole text.
    for (const auto& star : form.matching(1, "\\*"))
        for (const auto& text : form.canvas.textsOnPage(1))
            if (text.at.y() == star.at.y() && text.at.x() == 1110) flagged << text.text;
    EXPECT_EQ(flagged, (QStringList{"T07:59", "T20:01"}));
    const auto stars = form.matching(1, "\\*");
    ASSERT_FALSE(stars.empty());
    EXPECT_EQ(stars[0].at.x(), 3930);
    EXPECT_EQ(stars[0].fontSize, 8);
    EXPECT_NE(form.canvas.findText("06/01/2005 07:59"), nullptr);

    EXPECT_NE(form.canvas.findText("06/01/2005"), nullptr);
    EXPECT_NE(form.canvas.findText("08:00"), nullptr);
    const auto* first = form.canvas.findText("First line");
    const auto* second = form.canvas.findText("Second line");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->at.x(), 1260);
    // 120 px is a line spacing of 0.2 in.
    EXPECT_EQ(second->at.y() - first->at.y(), 120);
    EXPECT_EQ(form.canvas.findText("Third line"), nullptr);
    EXPECT_NE(form.canvas.findText("*   Sample time is outside acceptance criteria"), nullptr);
}

// The comment is printed as its box shows it: each line broken at the width
// of the lines it is written on (2.1 to 7.5 in), never past the paper's edge.
// A comment that two such lines do not hold is printed only when the analyst
// says so, and the question names what would be left out.
TEST(PrintForm4, TheCommentWrapsAtThePrintedWidth) {
    struct Case {
        const char* name;
        QString comment;
        bool asked;
    };
    // 41 px a character: 5.4 in hold 79 characters.
    const QString word = "analysed ";
    // A word with its blank takes 9 characters, so 8 words (71) fit into 79 and a ninth would need
    // 80. 15 words make lines of 8 and 7. 20 words fill two lines with 16 and leave 4, with
    // ZZLAST, for a third. A third line of blanks prints nothing and so raises no question.
    const Case cases[] = {
        {"OneLineFits", "All samples fall within 12 hours of the blank.", false},
        {"TwoWrappedLines", word.repeated(15), false},
        {"ThreeWrappedLines", word.repeated(20) + "ZZLAST", true},
        {"ABlankThirdLine", "one\ntwo\n   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form4Print form;
        form.comment.RichEdit1 = c.comment;
        // The scripted answer is no, so a case that is asked must print nothing; a case that is
        // not asked prints whatever the answer says.
        form.ui.answers = {false};
        EXPECT_EQ(form.print(), !c.asked);
        ASSERT_EQ(form.ui.questions.size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_TRUE(form.ui.questions[0].text.contains("ZZLAST"));
            EXPECT_EQ(form.canvas.documentsBegun(), 0);
            continue;
        }
        QString printed;
        for (const auto& text : form.canvas.texts()) {
            // Comment lines start at 1260 px, or 2.1 in. The comparison after the loop relies on
            // no other text starting there.
            if (text.at.x() != 1260) continue;
            // A full line of 79 characters ends at 1260 + 79 * 41 = 4499, just short of 4500; one
            // of 80 would end at 4540.
            EXPECT_LT(text.at.x() + int(text.text.size()) * 41, int(7.5 * 600))
                << text.text.toStdString();
            printed += text.text + " ";
        }
        // The lines were joined with blanks, so a word broken in the middle would gain one and
        // fail here.
        EXPECT_EQ(printed.simplified(), c.comment.simplified());
    }
}

TEST(Form4Command, ChecksInOrderAndTheHeaderIndexIsKept) {
    struct Case {
        const char* name;
        std::function<void(Form4Print&)> setUp;
        const char* title;
    };
    const Case cases[] = {
        {"no lab blank", [](Form4Print& f) { f.files.LabBlankEdit = " "; },
         "Lab Blank Not Specified"},
        // A batch restored with no sample records.
        {"no sample list", [](Form4Print& f) { f.files.sampleList.reset(); },
         "Files Not Specified"},
        {"blank date untouched",
         [](Form4Print& f) { f.files.sampleList->at(0).field(dateAnalyzed) = "  /  /       :  "; },
         "Analysis Date Not Specified"},
        {"no complete header",
         [](Form4Print& f) {
             // Cleared in each record, since one complete sample is enough to supply the header.
             for (SampleRecord& s : *f.files.sampleList) s.field(caseNo).clear();
         },
         "Incomplete Header Information"},
    };
    for (const Case& c : cases) {
        Form4Print form(2);
        c.setUp(form);
        EXPECT_FALSE(form.print()) << c.name;
        EXPECT_EQ(form.canvas.documentsBegun(), 0) << c.name;
        // Exactly one message: the first check that fails ends the command, and the header index
        // is not touched.
        ASSERT_EQ(form.ui.messages.size(), 1u) << c.name;
        EXPECT_EQ(form.ui.messages[0].title, c.title) << c.name;
        EXPECT_EQ(form.headerIndex, -1) << c.name;
    }

    // The header index is the complete sample's; the page header stays the blank's.
    Form4Print chosen(2);
    // Records 0 and 1 are incomplete, so the search ends at 2. The index is stored before the
    // dialog is answered and survives the refusal.
    chosen.files.sampleList->at(0).field(caseNo).clear();
    chosen.files.sampleList->at(1).field(caseNo).clear();
    chosen.files.sampleList->at(2).field(caseNo) = "C-2";
    UnchangedEntryDialog cancel{nullptr, [] { return false; }};
    EXPECT_FALSE(Form4Command(chosen.comment, chosen.headerIndex, chosen.header, chosen.files,
                              cancel, chosen.target, chosen.ui));
    EXPECT_EQ(chosen.headerIndex, 2);
    EXPECT_EQ(chosen.canvas.documentsBegun(), 0);
    // This run starts with index 2 from the cancelled one. C-2 of that record still stays off the
    // page, and the name set on the blank is printed.
    ASSERT_TRUE(chosen.print());
    EXPECT_EQ(chosen.canvas.findText("C-2"), nullptr);
    EXPECT_NE(chosen.canvas.findText("Lakeside"), nullptr);
}
