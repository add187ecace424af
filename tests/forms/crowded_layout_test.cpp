// Every form printed from crowded batches must keep its texts apart, off the
// rules they do not belong to and inside the paper's margin.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "forms/calibration/form5_printer.h"
#include "forms/calibration/form6_printer.h"
#include "forms/continuing/form7_printer.h"
#include "forms/continuing/form8_printer.h"
#include "forms/sample/form1_printer.h"
#include "forms/sample/form1_tic_printer.h"
#include "forms/sample/form2_printer.h"
#include "forms/sample/form4_printer.h"
#include "platform/scripted_ui.h"
#include "print/layout_check.h"
#include "print/measured_as_printed.h"
#include "print/painter_canvas.h"

namespace kvr {
namespace {

// A hyphenated name that wraps into two lines in the name columns of 8 and 10 points.
QString twoLineName(int i) {
    // The number tells the rows apart: i = 0 gives CFC-113 and i = 27, the highest used here,
    // gives CFC-140.
    return QString("1,1,2-Trichloro-1,2,2-trifluoroethane-(CFC-%1)-technical-grade").arg(113 + i);
}

// The longest names the readers take: a report line holds 1023 characters, a
// name most of them; words without hyphens, and one word that fits no column.
QString longestName() {
    QString name = "Polychlorinated-" + QString(60, u'W') + " ";
    while (name.size() < 900) name += "tetrachlorodibenzo-p-dioxin equivalent ";
    // The opening is 77 characters and each repeat adds 39, so the loop stops at 935 after 22
    // repeats. The cut then leaves exactly 900, with the last word broken off as "tetr".
    return name.left(900);
}

// Splits one line at its semicolons, so a value's place in the line decides which header field it
// fills. Only the sample number varies, and a semicolon inside it would shift every later value by
// one field.
SampleRecord crowdedHeader(const QString& sampleNo) {
    SampleRecord record;
    const QStringList values =
        QString(
            "%1;LAB-0904-117;Lakeside Environmental Laboratory;68-W-05-012;LKSD;38215;M1;ZRT101;"
            "WATER;5.0;mL;VS0415B.D;LOW;04/13/2009 09:00;04/15/2009 11:20;N/A;DB-624;0.25;1.0;N/A;"
            "N/A;5.0;ug/L;MSD5;N;30")
            .arg(sampleNo)
            .split(u';');
    // The line holds 26 values and must not hold fewer than kHeaderFieldCount, or values[i] would
    // read past the end of the list.
    for (int i = 0; i < kHeaderFieldCount; ++i) record.headerFields[size_t(i)] = values[i];
    return record;
}

// The first sample is the blank VBLK01; the others get nine-character numbers, such as ZRT101MSD
// for i = 1. The callers that take front() as their header therefore print the blank's, and need a
// count of at least 1.
std::vector<SampleRecord> crowdedSamples(int count) {
    std::vector<SampleRecord> samples;
    for (int i = 0; i < count; ++i) {
        SampleRecord sample =
            crowdedHeader(i == 0 ? "VBLK01" : QString("ZRT1%1MSD").arg(i, 2, 10, QChar('0')));
        // The remainder keeps the hour between 08 and 21 for any count: i = 13 gives 21:20 and i =
        // 14 starts again at 08:20.
        sample.field(dateAnalyzed) = QString("04/15/2009 %1:20").arg(8 + i % 14, 2, 10, QChar('0'));
        samples.push_back(sample);
    }
    return samples;
}

using PrintOnPage = std::function<bool(Page&, Ui&)>;

// Prints 29 rows: 28 names of two lines, and the 900-character name put in at index 13 once the
// others are there, so that 15 rows still have to follow it.
bool printForm1(Page& page, Ui& ui) {
    std::vector<CompoundRow> rows;
    for (int i = 0; i < 28; ++i)
        rows.push_back({"10061-01-5", twoLineName(i), i % 2 ? "0.00" : "1200", "U"});
    // Where the rows are near the foot of the table.
    rows.insert(rows.begin() + 13, {"76-13-1", longestName(), "150", "JB"});
    return PrintForm1Rows(page, crowdedHeader("ZRT101"), rows, ui);
}

bool printForm1Tic(Page& page, Ui& ui) {
    SampleRecord record = crowdedHeader("ZRT101");
    // The list is optional and has no value in a new record, so it must be created before anything
    // is pushed through the arrow.
    record.ticList.emplace();
    record.ticList->push_back({{"124-18-5", longestName().toLower(), "10.25", "14.87", "JN"}});
    for (int i = 0; i < 30; ++i)
        record.ticList->push_back({{"1000-00-0",
                                    "cyclohexane, 1,2,3-trimethyl-, (1.alpha.,2.beta.,3.alpha.)-"
                                    "-isomer " +
                                        QString::number(i),
                                    "12.34", "1234.5", "JN"}});
    return PrintForm1Tic(page, record, 1, ui);
}

// Builds 21 compounds and 31 samples. The long name, cut to 90 characters, falls on k = 0, 7 and
// 14, where k % 7 is zero.
bool printForm2(Page& page, Ui& ui) {
    Form2Table table;
    // The QC limits under the table hold one name of two lines a page.
    for (int k = 0; k < 21; ++k)
        table.compounds.push_back({k % 7 ? "trans-1,3-Dichloropropene-d4" : longestName().left(90),
                                   std::nullopt, "(  72 -  126)"});
    for (int i = 0; i < 31; ++i) {
        Form2SampleRow row{i + 1, i, QString("ZRT1%1MSD").arg(i, 2, 10, QChar('0')), {}};
        // This count must match the 21 compounds above, so that each row has one cell for each
        // compound.
        for (int k = 0; k < 21; ++k) row.cells.push_back({"1000", "*", std::nullopt});
        table.rows.push_back(row);
    }
    return PrintForm2(page, crowdedHeader("ZRT101"), table, ui);
}

bool printForm4(Page& page, Ui& ui) {
    const std::vector<SampleRecord> samples = crowdedSamples(32);
    const Form4Table table = Form4Rows(samples, QDateTime(QDate(2009, 4, 15), QTime(8, 0)));
    QString comment;
    while (comment.size() < 300) comment += "Method blank VBLK01 was analysed before the samples. ";
    // Six copies of the 53-character sentence make 318 characters, cut here to 300 and passed as a
    // single comment.
    return PrintForm4(page, samples.front(), table, {comment.left(300)}, ui);
}

bool printForm5(Page& page, Ui& ui) {
    Form5Rows rows;
    rows.tune.SampleEdit = "BFB0415";
    rows.tune.FileEdit = "VT0415A.D";
    rows.tune.MaskEdit1 = "04/15/2009";
    rows.tune.MaskEdit2 = "09:05";
    rows.tune.StringGrid1 = {"22.4", "51.8", "100", "6.7", "10.6", "182.3", "6.4", "96.1", "16.5"};
    rows.header = crowdedHeader("ZRT101");
    // Reads the nine abundances entered in the tune, so it has to come after StringGrid1 is
    // filled.
    rows.abundances = EvaluateAbundances(rows.tune);
    // The samples supply only their numbers and file names; date, time and the Outside result are
    // fixed, so every row carries the same full set of texts.
    for (const SampleRecord& sample : crowdedSamples(23))
        rows.samples.push_back({sample.field(zrtSampleNo), sample.field(labSampleId),
                                sample.field(labFileId), "04/15/2009", "23:59",
                                WindowCheck::Outside});
    return PrintForm5(page, rows, ui);
}

// Builds a table with the given number of calibration levels, each cell filled with a
// nine-character number. The level count must not exceed 10, the number of labels listed below.
Form6Table crowdedForm6(int levels) {
    Form6Table form;
    form.levelCount = levels;
    // Five levels stay upright, while six or more turn the page.
    form.landscape = levels > 5;
    form.calStart = "04/14/2009 08:12";
    form.calEnd = "04/14/2009 11:36";
    const QString labels[] = {"1", "5", "10", "20", "50", "100", "200", "500", "800", "1000"};
    for (int k = 0; k < levels; ++k) {
        form.levelLabels[size_t(k)] = labels[k];
        // The letter follows the level: k = 0 gives VSTD0414A.D and k = 9 gives VSTD0414J.D.
        form.labFileIds[size_t(k)] = QString("VSTD0414%1.D").arg(QChar('A' + k));
    }
    for (int i = 0; i < 28; ++i) {
        Form6Compound row{i == 0 ? longestName() : twoLineName(i), {}, "12345.678", "100.0"};
        for (int k = 0; k < levels; ++k) row.levelRF[size_t(k)] = "12345.678";
        form.rows.push_back(row);
    }
    return form;
}

// Takes the level count as an extra argument, so it does not fit PrintOnPage by itself; the table
// of forms wraps it in a lambda for each count.
bool printForm6(Page& page, Ui& ui, int levels) {
    return PrintForm6(page, crowdedForm6(levels), crowdedHeader("ZRT101"), ui);
}

bool printForm7(Page& page, Ui& ui) {
    Form7Rows rows;
    rows.levelLabel = "1000";
    // The longest name comes first here, and the 27 names of two lines must find their place below
    // it.
    for (int i = 0; i < 28; ++i)
        rows.rows.push_back({i == 0 ? longestName() : twoLineName(i), "12346", "12345.6", "12346",
                             "12345.6", "-100.0", true, "0.010", "40.0", "", ""});
    ChkCalEntries entries;
    entries.LabFileEdit = "VC0415A.D";
    entries.ZRT_IDEdit = "VSTD05001";
    entries.MaskEdit1 = "04/15/2009 08:05";
    entries.MaskEdit2 = "04/14/2009 08:12";
    entries.MaskEdit3 = "04/14/2009 11:36";
    return PrintForm7(page, rows, crowdedHeader("ZRT101"), entries, ui);
}

bool printForm8(Page& page, Ui& ui) {
    // The limits agree with the first two numbers: 24691356 and 6172839 are twice and half of
    // 12345678, and 12.62 and 11.62 lie 0.50 either side of 12.12.
    const StandardIsRow standard{"12345678", "12.12", "24691356", "6172839", "12.62", "11.62"};
    const std::vector<SampleRecord> samples = crowdedSamples(23);
    // One entry for each sample, all alike: 99999999 lies above the upper limit of 24691356, while
    // 12.345 lies between 11.62 and 12.62.
    std::vector<SampleIsValues> values(
        samples.size(),
        {{"99999999", "99999999", "99999999"}, {"12.345", "12.345", "12.345"}, {}, {}});
    const Form8Rows rows = MakeForm8Rows({standard, standard, standard}, samples, values);
    ArtSummEntries entries;
    entries.SampleEdit = "VSTD05001";
    entries.LabFileEdit = "VC0415A.D";
    entries.MaskEdit1 = "04/15/2009 08:05";
    entries.MaskEdit2 = "04/14/2009";
    entries.MaskEdit3 = "04/14/2009";
    return PrintForm8(page, rows, samples.front(), entries, ui);
}

// One case of the test below. The name becomes both the test's suffix and the PDF's file name, so
// it must be unique and keep to letters, digits and underscores, as GoogleTest demands.
struct CrowdedForm {
    const char* name;
    PrintOnPage print;
};

// Form VI appears three times because its layout depends on the level count: five is the most that
// stays upright, six the fewest that turns the page, and ten fills all the labels.
const CrowdedForm kForms[] = {
    {"FormI", printForm1},
    {"FormITic", printForm1Tic},
    {"FormII", printForm2},
    {"FormIV", printForm4},
    {"FormV", printForm5},
    {"FormVIFiveLevels", [](Page& p, Ui& ui) { return printForm6(p, ui, 5); }},
    {"FormVISixLevels", [](Page& p, Ui& ui) { return printForm6(p, ui, 6); }},
    {"FormVITenLevels", [](Page& p, Ui& ui) { return printForm6(p, ui, 10); }},
    {"FormVII", printForm7},
    {"FormVIII", printForm8},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CrowdedForm. Without it a failure would show the parameter as raw bytes.
void PrintTo(const CrowdedForm& form, std::ostream* os) {
    *os << form.name;
}

class CrowdedLayoutTest : public ::testing::TestWithParam<CrowdedForm> {};

// Measured in the font the PDF prints in: the recording canvas's own fixed
// metrics make every character half an em, which no letter of Times is.
TEST_P(CrowdedLayoutTest, TextsKeepApartAndInsideThePaper) {
    const CrowdedForm& form = GetParam();
    MeasuredAsPrinted measured;
    ScriptedUi ui;
    // A form that refuses to print ends the test here, since a page left unfinished could pass the
    // layout check for lack of texts.
    ASSERT_TRUE(form.print(measured.page, ui));
    const QStringList faults = LayoutFaults(measured.canvas);
    // KVR_CROWDED_PDFS=DIR also prints them there, to look at.
    if (const QString out = qEnvironmentVariable("KVR_CROWDED_PDFS"); !out.isEmpty()) {
        // The PDF gets its own canvas, grid and page, so drawing it leaves the measured canvas
        // alone. It is written before the expectation below and so exists for a failing layout
        // too.
        const std::unique_ptr<PainterCanvas> pdf =
            PainterCanvas::pdf(out + "/" + form.name + ".pdf");
        PageGrid pdfGrid;
        Page pdfPage(*pdf, pdfGrid);
        pdfPage.setupPage();
        form.print(pdfPage, ui);
    }
    // The message gives the full number of faults but lists 25 at most, to keep a badly crowded
    // page readable.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 25).join("\n").toStdString();
}

// Names each case after its form, so that one can be run alone with a filter ending in /FormVII,
// for example.
INSTANTIATE_TEST_SUITE_P(EveryForm, CrowdedLayoutTest, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kvr
