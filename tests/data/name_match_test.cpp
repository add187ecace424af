/*
 * Checks that two lists of names are paired by trimmed name without regard to case, and that blank
 * names are dropped. Pairs follow the left list, with names found just on the right after them. A
 * pair keeps every place of its name, so a repeated name is reported instead of a value being
 * picked.
 */
#include "data/name_match.h"

#include <gtest/gtest.h>

using namespace kvr;

namespace {

// "name: left places / right places" for each pair.
QStringList describe(const std::vector<NamePair>& pairs) {
    QStringList lines;
    const auto places = [](const std::vector<size_t>& at) {
        QStringList texts;
        for (const size_t i : at) texts << QString::number(i);
        return texts.join(',');
    };
    for (const NamePair& pair : pairs)
        lines << pair.name + ": " + places(pair.left) + " / " + places(pair.right);
    return lines;
}

}  // namespace

TEST(MatchByName, PairsByTrimmedNameWithoutCaseNeverByPosition) {
    const auto pairs = MatchByName({"Benzene", " Toluene-d8 ", "xylene"},
                                   {"TOLUENE-D8", "ethylbenzene", "benzene ", ""});
    EXPECT_EQ(describe(pairs), (QStringList{"Benzene: 0 / 2", "Toluene-d8: 1 / 0", "xylene: 2 / ",
                                            "ethylbenzene:  / 1"}));
    EXPECT_TRUE(pairs[0].matched());
    EXPECT_FALSE(pairs[2].matched());
    EXPECT_EQ(LeftGap(pairs[3], "a.prn"), "not in a.prn");
    EXPECT_EQ(RightGap(pairs[2], "b.prn"), "not in b.prn");
    EXPECT_EQ(RightGap(pairs[0], "b.prn"), "");
}

TEST(MatchByName, ANameListedTwiceGivesNoValueFromThatSide) {
    const auto pairs = MatchByName({"a", "b", "A "}, {"b", "a", "B", "b"});
    // "a" stands at 0 and 2 on the left, so onlyLeft gives nothing, while onlyRight gives its
    // single place 1.
    EXPECT_EQ(describe(pairs), (QStringList{"a: 0,2 / 1", "b: 1 / 0,2,3"}));
    EXPECT_FALSE(pairs[0].onlyLeft());
    EXPECT_EQ(pairs[0].onlyRight(), 1u);
    EXPECT_FALSE(pairs[1].onlyRight());
    EXPECT_EQ(LeftGap(pairs[0], "l.txt"), "listed 2 times in l.txt");
    EXPECT_EQ(RightGap(pairs[1], "r.txt"), "listed 3 times in r.txt");
    EXPECT_TRUE(MatchByName({}, {" ", ""}).empty());
}
