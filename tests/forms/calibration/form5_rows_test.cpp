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
        EXPECT_EQ(rows[c.ion].criterion, &kIonCriteria[c.ion]);
    }
}

TEST(Form5Rows, AValueIsPrintedAsTyped) {
    TuneEntries tune = PassingTune();
    tune.StringGrid1[0] = "23.456";
    tune.StringGrid1[1] = "5E1";
    const auto rows = EvaluateAbundances(tune);
    EXPECT_EQ(rows[0].evaluated, "23.456    ");
    EXPECT_EQ(rows[1].evaluated, "5E1    ");
    EXPECT_FALSE(rows[1].flagged);
}

TEST(Form5Rows, SamplesOutsideTheTwelveHoursAfterTheInjectionAreFlagged) {
    const QDateTime injection = StrToDateTime("05/10/2005 08:00");
    struct Case {
        const char* analysed;
        bool flagged;
    };
    const Case cases[] = {
        {"05/10/2005 07:55", true},
        {"05/10/2005 08:00", false},
        {"05/10/2005 20:00", false},
        {"05/10/2005 20:01", true},
        {"05/11/2005 07:00", true},
        {"05/09/2005 09:00", true},
        {"", false},
        {"  /  /       :  ", false},
        {"13/45/2005 10:00", false},
        {"05/10/2005 14:30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.analysed);
        EXPECT_EQ(OutsideTune(c.analysed, injection), c.flagged);
    }
}

TEST(Form5Rows, RowsTakeTheHeaderSampleAndEverySampleInListOrder) {
    DataFileSet files = TunedFiles(3);
    (*files.sampleList)[1].field(dateAnalyzed) = "05/10/2005 07:55";
    (*files.sampleList)[2].field(labName) = "Header Lab";
    const Form5Rows rows = ComputeForm5Rows(PassingTune(), files, 2);
    EXPECT_EQ(rows.header.field(labName), "Header Lab");
    EXPECT_EQ(rows.injection, StrToDateTime("05/10/2005 08:00"));
    ASSERT_EQ(rows.samples.size(), 3u);
    EXPECT_EQ(rows.samples[0].zrtSampleNo, "VBLK01");
    EXPECT_EQ(rows.samples[1].labSampleId, "LAB-ZRT101");
    EXPECT_EQ(rows.samples[1].dateAnalyzed, "05/10/2005");
    EXPECT_EQ(rows.samples[1].timeAnalyzed, "07:55");
    EXPECT_TRUE(rows.samples[1].outsideTune);
    EXPECT_FALSE(rows.samples[2].outsideTune);
}

TEST(Form5Rows, PagesHoldTwentyTwoSamplesAndThereIsAlwaysOne) {
    for (const auto [samples, pages] :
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

// The twelve hours are clock hours, as the times are written: the night the
// clocks go forward does not stretch them.
TEST(Form5Rows, TheTwelveHoursDoNotFollowADaylightSavingChange) {
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    const QDateTime injection = StrToDateTime("03/08/2009 00:30");
    const bool late = OutsideTune("03/08/2009 12:45", injection);
    const bool inTime = OutsideTune("03/08/2009 12:30", injection);
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    EXPECT_TRUE(late);
    EXPECT_FALSE(inTime);
}
