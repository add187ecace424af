// The 12-hour windows of Forms IV and V are clock hours in any time zone,
// across the nights the clocks change.

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "calibration/tune_fixtures.h"
#include "forms/calibration/calibration_form_data.h"
#include "forms/calibration/form5_rows.h"
#include "forms/sample/form4_printer.h"
#include "forms/sample/sample_form_data.h"
#include "platform/conversion.h"
#include "print/form_data.h"

using namespace kvr;

namespace {

// The process runs in the zone while the object lives; the zone before comes back after.
class TimeZone {
  public:
    // TZ belongs to the whole process, so its old state is saved before it is overwritten. The C
    // library picks up the new zone for local time only through tzset().
    explicit TimeZone(const char* zone)
        : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    // A TZ that was not set is removed again instead of being set to an empty text, because an
    // empty TZ need not mean the same as none.
    ~TimeZone() {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would put the old zone back when it is destroyed, while the first object still relies
    // on the new one.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

  private:
    // Needed beside the old value because qgetenv() returns an empty array both for an unset
    // variable and for an empty one.
    bool had_;
    QByteArray old_;
};

// Both ends of the window belong to it: from 08:00, both 08:00 and 20:00 are inside and 20:01 is
// outside. In New York 03/07/2009 20:00 to 03/08/2009 08:01 is only 11 hours and 1 minute of
// elapsed time, yet it must be outside, so subtracting absolute times would fail here. 02:30 on
// 03/08/2009 does not exist there, and 01:30 on 11/01/2009 comes twice.
struct WindowCase {
    const char* start;  // the blank's analysis or the BFB injection
    const char* analysed;
    // NotChecked is expected when the analysis date cannot be read: an untouched entry mask, an
    // empty text, month 13 or a two-digit year.
    WindowCheck check;
};

// New York's clocks went forward at 02:00 on 03/08/2009 and back at 02:00 on 11/01/2009.
const WindowCase kCases[] = {
    {"03/07/2009 20:00", "03/08/2009 02:30", WindowCheck::Inside},
    {"03/07/2009 20:00", "03/08/2009 08:00", WindowCheck::Inside},
    {"03/07/2009 20:00", "03/08/2009 08:01", WindowCheck::Outside},
    {"03/07/2009 20:00", "03/08/2009 08:30", WindowCheck::Outside},
    {"03/07/2009 20:00", "03/07/2009 19:59", WindowCheck::Outside},
    {"03/08/2009 02:30", "03/08/2009 03:00", WindowCheck::Inside},
    {"03/08/2009 02:30", "03/08/2009 14:30", WindowCheck::Inside},
    {"03/08/2009 02:30", "03/08/2009 14:31", WindowCheck::Outside},
    {"11/01/2009 01:30", "11/01/2009 13:30", WindowCheck::Inside},
    {"11/01/2009 01:30", "11/01/2009 13:31", WindowCheck::Outside},
    {"06/01/2005 08:00", "06/01/2005 08:00", WindowCheck::Inside},
    {"06/01/2005 08:00", "06/01/2005 14:30", WindowCheck::Inside},
    {"06/01/2005 08:00", "06/01/2005 19:59", WindowCheck::Inside},
    {"06/01/2005 08:00", "06/01/2005 20:00", WindowCheck::Inside},
    {"06/01/2005 08:00", "06/01/2005 20:01", WindowCheck::Outside},
    {"06/01/2005 08:00", "06/01/2005 07:55", WindowCheck::Outside},
    {"06/01/2005 08:00", "06/01/2005 07:59", WindowCheck::Outside},
    {"06/01/2005 08:00", "06/02/2005 07:00", WindowCheck::Outside},
    {"06/01/2005 08:00", "05/31/2005 09:00", WindowCheck::Outside},
    {"06/01/2005 08:00", "  /  /       :  ", WindowCheck::NotChecked},
    {"06/01/2005 08:00", "", WindowCheck::NotChecked},
    {"06/01/2005 08:00", "13/45/2005 10:00", WindowCheck::NotChecked},
    {"06/01/2005 08:00", "06/01/05   10:00", WindowCheck::NotChecked},
};

// UTC has no clock changes, so running the same cases with the same expected results in both zones
// shows that the zone has no influence.
const char* const kZones[] = {"UTC", "America/New_York"};

SampleRecord analysedAt(const QString& zrt, const QString& analysed) {
    return TunedRecord(zrt, analysed);
}

}  // namespace

TEST(AnalysisWindow, FormIVFlagsOnTheClockInEveryZone) {
    for (const char* zone : kZones) {
        // Lives for the whole inner loop, so the start time is converted and the rows are computed
        // in the same zone.
        const TimeZone inZone(zone);
        for (const WindowCase& c : kCases) {
            SCOPED_TRACE(std::string(zone) + ": blank " + c.start + ", sample " + c.analysed);
            const std::vector<SampleRecord> samples = {analysedAt("VBLK01", c.start),
                                                       analysedAt("ZRT101", c.analysed)};
            // The start is given twice, as the blank's own analysis date and as the beginning of
            // the window. The blank gets no row of its own, hence the single row expected below.
            const Form4Table table = Form4Rows(samples, StrToDateTime(c.start));
            ASSERT_EQ(table.rows.size(), 1u);
            EXPECT_EQ(table.rows[0].check, c.check);
            // The asterisk marks dates that could not be checked as well as those outside the
            // window; only the check value tells the two apart.
            EXPECT_EQ(table.rows[0].flag, c.check == WindowCheck::Inside ? "" : "*");
        }
    }
}

TEST(AnalysisWindow, FormVFlagsOnTheClockInEveryZone) {
    for (const char* zone : kZones) {
        const TimeZone inZone(zone);
        for (const WindowCase& c : kCases) {
            SCOPED_TRACE(std::string(zone) + ": injection " + c.start + ", sample " + c.analysed);
            TuneEntries tune = PassingTune();
            const QString start = c.start;
            // Form V takes the injection as separate date and time entries. "03/07/2009 20:00" is
            // cut into its first ten characters and the five that start at index 11, skipping the
            // space.
            tune.MaskEdit1 = start.left(10);
            tune.MaskEdit2 = start.mid(11, 5);
            DataFileSet files;
            // The list has to be created before anything can be added through the arrow below.
            files.sampleList.emplace();
            files.sampleList->push_back(analysedAt("ZRT101", c.analysed));
            const Form5Rows rows = ComputeForm5Rows(tune, files, 0);
            ASSERT_EQ(rows.samples.size(), 1u);
            EXPECT_EQ(rows.samples[0].tune, c.check);
        }
    }
}

// A date the form cannot compare is flagged and listed as not checked; the
// untouched box prints empty.
TEST(AnalysisWindow, AnUncheckedDateIsListedAsNotChecked) {
    // With the window starting at 08:00, ZRT102 at 21:00 is 13 hours later and outside, while
    // ZRT103 at 09:00 is inside and must not be listed.
    const std::vector<SampleRecord> samples = {
        analysedAt("VBLK01", "06/01/2005 08:00"), analysedAt("ZRT101", "  /  /       :  "),
        analysedAt("ZRT102", "06/01/2005 21:00"), analysedAt("ZRT103", "06/01/2005 09:00")};
    const FormData form4 = Form4Data(Form4Rows(samples, StrToDateTime("06/01/2005 08:00")));
    const std::vector<QcFlag> flags = FlaggedCells(form4, 0);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].sample, "ZRT101");
    EXPECT_EQ(flags[0].value, "");
    EXPECT_EQ(flags[0].limit, kDateNotChecked);
    EXPECT_EQ(flags[1].sample, "ZRT102");
    EXPECT_EQ(flags[1].limit, "06/01/2005 08:00 - 06/01/2005 20:00");

    DataFileSet files;
    files.sampleList = samples;
    const Form5Rows rows = ComputeForm5Rows(PassingTune(), files, 0);
    // Index 1 is ZRT101, because Form V lists the blank as well, in row 0. The mask's slashes and
    // colon must not reach the printed cells.
    EXPECT_EQ(rows.samples[1].dateAnalyzed, "");
    EXPECT_EQ(rows.samples[1].timeAnalyzed, "");
    const std::vector<QcFlag> form5 = FlaggedCells(Form5Data(rows), 0);
    // Looked up by sample name, so the test does not depend on how many other cells Form V flags
    // with this tune.
    const auto unchecked = std::find_if(form5.begin(), form5.end(),
                                        [](const QcFlag& f) { return f.sample == "ZRT101"; });
    ASSERT_NE(unchecked, form5.end());
    EXPECT_EQ(unchecked->limit, kDateNotChecked);
}
