/*
 * Checks the values computed for the tune form before anything is printed: the flagged ion
 * abundances, the injection time, the sample rows and the page count. Tests start from a tune that
 * passes and change one or two entries, so a differing result can be traced to that change.
 */
#include "forms/calibration/form5_rows.h"

#include <gtest/gtest.h>

#include "platform/conversion.h"
#include "tune_fixtures.h"

using namespace kvr;

TEST(Form5Rows, AbundancesAreFlaggedOutsideTheirInclusiveLimits) {
    struct Case {
        int ion;
        const char* value;
        bool flagged;
    };
    const Case cases[] = {
        {4, "2.0", false},   {4, "2.01", true},  {4, "0", false},      {0, "14.9", true},
        {0, "15.0", false},  {0, "40.0", false}, {0, "40.01", true},   {2, "0", false},
        {2, "250", false},   {5, "120", false},  {5, "120.1", true},   {7, "94.99", true},
        {7, "101.0", false}, {8, "4.9", true},   {3, "9.0000", false}, {1, "-30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kIonCriteria[c.ion].mass) + " = " + c.value);
        TuneEntries tune = PassingTune();
        tune.StringGrid1[c.ion] = c.value;
        const auto rows = EvaluateAbundances(tune);
        EXPECT_EQ(rows[c.ion].flagged, c.flagged);
        EXPECT_EQ(rows[c.ion].evaluated, QString(c.value) + (c.flagged ? "  *" : "    "));
        // The row points at the entry in the criteria table itself, so the comparison is by
        // address and not by content.
        EXPECT_EQ(rows[c.ion].criterion, &kIonCriteria[c.ion]);
    }
}

// "5E1" is judged as the number 50 but printed unchanged; the text is not rebuilt from the
// converted value.
TEST(Form5Rows, AValueIsPrintedAsTyped) {
    TuneEntries tune = PassingTune();
    tune.StringGrid1[0] = "23.456";
    tune.StringGrid1[1] = "5E1";
    const auto rows = EvaluateAbundances(tune);
    EXPECT_EQ(rows[0].evaluated, "23.456    ");
    EXPECT_EQ(rows[1].evaluated, "5E1    ");
    EXPECT_FALSE(rows[1].flagged);
}

// The index 2 picks the sample for the header and does not limit the rows. The second sample, at
// 07:55, precedes the 08:00 injection and so falls outside the tune window.
TEST(Form5Rows, RowsTakeTheHeaderSampleAndEverySampleInListOrder) {
    DataFileSet files = TunedFiles(3);
    (*files.sampleList)[1].field(dateAnalyzed) = "05/10/2005 07:55";
    (*files.sampleList)[2].field(labName) = "Header Lab";
    const Form5Rows rows = ComputeForm5Rows(PassingTune(), files, 2);
    EXPECT_EQ(rows.header.field(labName), "Header Lab");
    EXPECT_EQ(rows.injection.start, StrToDateTime("05/10/2005 08:00"));
    ASSERT_EQ(rows.samples.size(), 3u);
    EXPECT_EQ(rows.samples[0].zrtSampleNo, "VBLK01");
    EXPECT_EQ(rows.samples[1].labSampleId, "LAB-ZRT101");
    EXPECT_EQ(rows.samples[1].dateAnalyzed, "05/10/2005");
    EXPECT_EQ(rows.samples[1].timeAnalyzed, "07:55");
    EXPECT_EQ(rows.samples[1].tune, WindowCheck::Outside);
    EXPECT_EQ(rows.samples[2].tune, WindowCheck::Inside);
}

// The count rounds up: 44 samples fill two pages and the 45th opens a third. No samples still give
// one page.
TEST(Form5Rows, PagesHoldTwentyTwoSamplesAndThereIsAlwaysOne) {
    for (const auto& [samples, pages] :
         {std::pair{0, 1}, {1, 1}, {22, 1}, {23, 2}, {44, 2}, {45, 3}}) {
        Form5Rows rows;
        rows.samples.resize(static_cast<size_t>(samples));
        EXPECT_EQ(rows.pageCount(), pages) << samples;
    }
}

TEST(Form5Rows, AnInjectionThatDoesNotConvertThrows) {
    TuneEntries tune = PassingTune();
    tune.MaskEdit2 = kUnfilledTuneTime;
    EXPECT_THROW(ComputeForm5Rows(tune, TunedFiles(1), 0), ConversionError);
}
