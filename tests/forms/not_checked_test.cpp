/*
 * Checks that unchecked values are told in a single message, with a line for each value up to
 * fifteen and a count of the rest, and that an empty list shows none.
 */
#include "forms/not_checked.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"

using namespace kvr;

TEST(TellNotChecked, OneMessageNamingEachValueUpToWhatABoxShows) {
    ScriptedUi quiet;
    TellNotChecked("Form VII", {}, quiet);
    EXPECT_TRUE(quiet.messages.empty());

    std::vector<NotChecked> gaps;
    for (int i = 1; i <= 17; ++i)
        gaps.push_back({"ZRT1", 1, "c" + QString::number(i), "not in zrt1.prn", true});
    ScriptedUi ui;
    TellNotChecked("Form II", gaps, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Not Checked");
    const QStringList lines = ui.messages[0].text.split('\n');
    // 17 values give a heading, 15 value lines and one line for the remaining 2.
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "Form II prints these values empty or cannot check them:");
    EXPECT_EQ(lines[1], "c1 of ZRT1: not in zrt1.prn");
    EXPECT_EQ(lines[15], "c15 of ZRT1: not in zrt1.prn");
    EXPECT_EQ(lines[16], "and 2 more, which Reports|QC Summary and check list.");
}
