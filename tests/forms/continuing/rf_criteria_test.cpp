/*
 * Checks that a file is recognised as RF criteria by its first line and that each later line that
 * is not blank becomes one criterion, duplicates included.
 */
#include "forms/continuing/rf_criteria.h"

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "test_files.h"

using namespace kvr;

TEST(CheckRfCriteriaFile, TheFirstLineNamesTheFile) {
    TestFolder folder;
    const QString refused = folder.write("crit.txt", "Criteria\nbenzene;0.5;20\n");
    const std::pair<QString, bool> cases[] = {
        {folder.write("ok.txt", "RF Criteria for volatiles\n"), true},
        {refused, false},
        {folder.write("empty.txt", ""), false},
    };
    for (const auto& [path, accepted] : cases) {
        ScriptedUi ui;
        EXPECT_EQ(CheckRfCriteriaFile(path, ui), accepted);
        ASSERT_EQ(ui.messages.size(), accepted ? 0u : 1u);
        if (accepted) continue;
        EXPECT_EQ(ui.messages[0].title, "Incorrect File Type");
        EXPECT_EQ(ui.messages[0].text,
                  path + " is not a RF criteria file.\nPlease select another file.");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::None);
    }
    // A file that cannot be opened is refused without a message, unlike one with the wrong first
    // line.
    ScriptedUi ui;
    EXPECT_FALSE(CheckRfCriteriaFile(folder.path("gone.txt"), ui));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(ReadRfCriteria, OneCriterionPerNonBlankLine) {
    TextReader file = TextReader::fromBytes(
        "RF Criteria\n"
        "Benzene ; 0.500 ; 20\n"
        "   \n"
        "benzene;0.5;20;old\n"
        "Toluene;0.4\n"
        "  no separator  \n");
    const std::vector<RfCriterion> criteria = ReadRfCriteria(file);
    // Each of the first two semicolons ends a field, and what remains goes into the last one. So
    // "Toluene;0.4" leaves the middle empty, and a line without a semicolon fills only the last
    // field. Names become lower case, and blanks around fields go.
    const std::vector<RfCriterion> expected = {
        {"benzene", "0.500", "20"},
        {"benzene", "0.5", "20;old"},
        {"toluene", "", "0.4"},
        {"", "", "no separator"},
    };
    EXPECT_EQ(criteria, expected);
}
