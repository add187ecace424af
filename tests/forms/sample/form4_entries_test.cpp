/*
 * Checks how a comment is normalised and cut to 256 characters, then split into fields and joined
 * again without changing on a second round.
 */
#include "forms/sample/form4_entries.h"

#include <gtest/gtest.h>

using namespace kvr;

TEST(LimitComment, KeepsLineBreaksDropsSemicolonsAndStopsAt256) {
    // CR LF makes one break, not two, and a lone CR counts as a break as well.
    EXPECT_EQ(LimitComment("a;b\r\nc\rd"), "ab\nc\nd");
    EXPECT_EQ(LimitComment(QString(300, 'x')).size(), 256);
    EXPECT_EQ(LimitComment(QString("p") + QChar::ParagraphSeparator + "q"), "p\nq");
}

TEST(CommentLines, OneTrimmedFieldALineAndNoneWhenEmpty) {
    MBSHeaderEntries entries{" first \n\nthird"};
    // The empty middle line stays a field; without it, "third" would move up on restoring.
    EXPECT_EQ(CommentLines(entries), (QStringList{"first", "", "third"}));
    MBSHeaderEntries restored;
    SetCommentLines(restored, CommentLines(entries));
    EXPECT_EQ(restored.RichEdit1, "first\n\nthird");
    // Blanks alone are no comment: saved, restored and saved again alike.
    for (const char* blank : {"", "\f", " \n\t", "\n"}) {
        // A lone line break must give no fields, not two empty ones.
        EXPECT_TRUE(CommentLines(MBSHeaderEntries{blank}).isEmpty()) << blank;
        SetCommentLines(restored, CommentLines(MBSHeaderEntries{blank}));
        EXPECT_TRUE(CommentLines(restored).isEmpty()) << blank;
    }
    ClearMBSHeaderEntries(restored);
    EXPECT_TRUE(restored.RichEdit1.isEmpty());
}
