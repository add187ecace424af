/*
 * Compares two ways from form tables to flags and CSV text. One appends the runs to a single
 * FormData and passes it to FlaggedCells and FormDataCsv; the other feeds the runs one after
 * another to a QcFlagCollector and a FormDataCsvWriter. Both must give the same flags in the same
 * order and the same text.
 */
#include "print/form_data.h"

#include <gtest/gtest.h>

using namespace kvr;

namespace {

// Two samples' runs of one form: flagged cells, a value not checked, a row
// without all its cells, a field that needs quotes.
std::vector<FormData> twoRuns() {
    FormData first{"Form I", {}, {}, {}};
    first.addColumn("Sample No.");
    // The second argument makes three CSV columns of this one: value, flag and limit, in the order
    // of the cell's texts below.
    first.addColumn("Recovery", true);
    first.rows.push_back({"ZRT101", 1, {}, {{"ZRT101"}, {"130", "*", "80 - 120"}}});
    first.rows.push_back({"ZRT101", 1, "m/z 95", {{"ZRT101"}, {"90", "", "80 - 120"}}});
    first.notChecked.push_back({"ZRT101", 1, "toluene", "not in zrt101.prn"});
    // Copied for its title and columns; the rows and the values not checked are replaced.
    FormData second = first;
    second.rows = {{"ZRT102", 2, "m/z 50", {{"ZRT102"}, {"7,5", " * ", "1 - 5"}}},
                   {"ZRT102", 2, {}, {{"ZRT102"}}}};
    second.notChecked = {{"ZRT102", 2, {}, "could not be read", false}};
    return {first, second};
}

}  // namespace

TEST(FormDataParts, GiveWhatTheAppendedTableGives) {
    const std::vector<FormData> runs = twoRuns();
    FormData whole;
    for (const FormData& run : runs) whole.append(run);
    ASSERT_EQ(whole.rows.size(), 4u);

    QcFlagCollector collector{3};
    FormDataCsvWriter writer;
    for (const FormData& run : runs) {
        collector.add(run);
        writer.add(run);
    }
    const std::vector<QcFlag> flags = collector.take();
    const std::vector<QcFlag> expected = FlaggedCells(whole, 3);
    // Flagged cells of both runs come first, then what was not checked: 130, 7,5, toluene, ZRT102.
    // The collector therefore can't give run one's toluene before it has seen run two.
    ASSERT_EQ(flags.size(), 4u);
    ASSERT_EQ(flags.size(), expected.size());
    for (size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(flags[i].form, expected[i].form) << i;
        EXPECT_EQ(flags[i].sample, expected[i].sample) << i;
        EXPECT_EQ(flags[i].item, expected[i].item) << i;
        EXPECT_EQ(flags[i].value, expected[i].value) << i;
        EXPECT_EQ(flags[i].limit, expected[i].limit) << i;
        EXPECT_EQ(flags[i].formIndex, expected[i].formIndex) << i;
        EXPECT_EQ(flags[i].position, expected[i].position) << i;
        EXPECT_EQ(flags[i].notChecked, expected[i].notChecked) << i;
    }
    EXPECT_EQ(flags[1].item, "m/z 50");
    EXPECT_EQ(flags[2].value, kNotChecked);

    EXPECT_EQ(writer.text(), FormDataCsv(whole));
    EXPECT_EQ(writer.text(),
              "Sample No.,Recovery,Recovery Flag,Recovery Limit\r\n"
              "ZRT101,130,*,80 - 120\r\nZRT101,90,,80 - 120\r\n"
              "ZRT102,\"7,5\", * ,1 - 5\r\nZRT102,,,\r\n");

    // Taken as UTF-8 run by run: the same text, a value beyond ASCII included.
    FormData third = runs[0];
    third.rows = {{"ZRT103", 3, {}, {{"ZRT103 \u00b5g"}}}};
    FormDataCsvWriter inParts;
    QByteArray taken;
    for (const FormData& run : {runs[0], runs[1], third}) {
        inParts.add(run);
        // Each call gives just the text added since the last one, so the headings come once, with
        // the first run.
        taken += inParts.takeUtf8();
    }
    writer.add(third);
    EXPECT_EQ(taken, writer.text().toUtf8());
}
