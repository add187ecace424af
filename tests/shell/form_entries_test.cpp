#include "shell/form_entries.h"

#include <gtest/gtest.h>

#include <QString>

using namespace kvr;

namespace {

struct Kept {
    QString text = "start";
};
struct Cleared {
    int value = 1;
};
void clearCleared(Cleared& entries) {
    entries.value = 0;
}

}  // namespace

// The desktop's dialogs keep references to the entries they edit: an
// assignment of the whole set copies into the entries already held.
TEST(FormEntries, AnAssignmentCopiesIntoTheEntriesAlreadyHeld) {
    FormEntries shown;
    shown.add<Kept>();
    Kept& edited = shown.of<Kept>();
    FormEntries restored = shown;
    restored.of<Kept>().text = "restored";
    EXPECT_EQ(edited.text, "start");  // a copy is a copy
    shown = restored;
    EXPECT_EQ(&shown.of<Kept>(), &edited);
    EXPECT_EQ(edited.text, "restored");
}

TEST(FormEntries, ClearEmptiesOnlyWhatEachKindClears) {
    FormEntries entries;
    entries.add<Kept>();
    entries.add<Cleared>(clearCleared);
    entries.of<Kept>().text = "typed";
    entries.of<Cleared>().value = 7;
    entries.clear();
    EXPECT_EQ(entries.of<Kept>().text, "typed");
    EXPECT_EQ(entries.of<Cleared>().value, 0);
    const FormEntries none;
    EXPECT_EQ(none.of<Cleared>().value, 1);  // a kind never added reads as its type starts
}
