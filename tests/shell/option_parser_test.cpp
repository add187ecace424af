/*
 * Checks how a list of option rules is applied to command-line words and how the same rules are
 * written as a usage line. The shared table kSpecs feeds all three tests: one runs argument lists
 * that each end in a known error or in none, one reads the values back after a good parse, and one
 * compares the usage text. A small second table covers an excluding pair that may be left out.
 */
#include "shell/option_parser.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kvr;

namespace {

// Every kind of option: required, repeating, optional, a required pair that
// excludes each other, a flag.
const std::vector<OptionRule> kSpecs = {
    {.name = "--batch", .value = "B.kvf", .required = true},
    {.name = "--quant", .value = "F", .repeats = true},
    {.name = "--sample", .value = "S"},
    {.name = "--pdf", .value = "OUT.pdf", .required = true, .group = "target"},
    {.name = "--printer", .value = "NAME", .required = true, .group = "target"},
    {.name = "--quiet"},
};

}  // namespace

TEST(OptionParser, TellsEachWrongArgumentAndTakesTheRight) {
    struct Case {
        const char* name;
        QStringList arguments;
        OptionError error;
        // The word at fault, or the name of the rule that was not met; empty when the parse
        // succeeds.
        QString offending;
    };
    // The cases fix some rules that the names do not tell. A repeating option takes several values
    // after one mention; a second "--quant" is still an error. "-b" and "-" count as values, while
    // "--pdf" right after "--batch" leaves "--batch" without one. When a required pair is missing
    // altogether, the member listed first in the rules, "--pdf", is reported.
    const Case cases[] = {
        {"all there", {"--batch", "b", "--pdf", "p"}, OptionError::None, ""},
        {"any order, a flag", {"--quiet", "--printer", "n", "--batch", "b"}, OptionError::None, ""},
        {"a value that looks like an option to nobody",
         {"--batch", "-b", "--pdf", "-"},
         OptionError::None,
         ""},
        {"an empty value", {"--batch", "", "--pdf", "p"}, OptionError::None, ""},
        {"unknown option",
         {"--batch", "b", "--pdf", "p", "--csv", "c"},
         OptionError::Unknown,
         "--csv"},
        {"a bare --", {"--batch", "b", "--pdf", "p", "--"}, OptionError::Unknown, "--"},
        {"option repeated",
         {"--batch", "a", "--pdf", "p", "--batch", "b"},
         OptionError::Repeated,
         "--batch"},
        {"repeating option given twice",
         {"--quant", "a", "--batch", "b", "--quant", "c", "--pdf", "p"},
         OptionError::Repeated,
         "--quant"},
        {"value missing before an option",
         {"--batch", "--pdf", "p"},
         OptionError::MissingValue,
         "--batch"},
        {"value missing at the end",
         {"--pdf", "p", "--batch"},
         OptionError::MissingValue,
         "--batch"},
        {"repeating option without a value",
         {"--quant", "--batch", "b", "--pdf", "p"},
         OptionError::MissingValue,
         "--quant"},
        {"a second value", {"--batch", "a", "b", "--pdf", "p"}, OptionError::StrayValue, "b"},
        {"a value before any option",
         {"x", "--batch", "b", "--pdf", "p"},
         OptionError::StrayValue,
         "x"},
        {"a value after a flag",
         {"--quiet", "x", "--batch", "b", "--pdf", "p"},
         OptionError::StrayValue,
         "x"},
        {"required option missing",
         {"--pdf", "p", "--sample", "1"},
         OptionError::RequiredMissing,
         "--batch"},
        {"neither of a required pair", {"--batch", "b"}, OptionError::RequiredMissing, "--pdf"},
        {"both of an excluding pair",
         {"--batch", "b", "--pdf", "p", "--printer", "n"},
         OptionError::Excluded,
         "--pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Options options = ParseOptions(kSpecs, c.arguments);
        EXPECT_EQ(options.error, c.error);
        EXPECT_EQ(options.offending, c.offending);
        // ok() must agree with the error both ways: true for None and false for each of the other
        // kinds.
        EXPECT_EQ(options.ok(), c.error == OptionError::None);
    }
}

TEST(OptionParser, KeepsEachOptionsValues) {
    // Parsing starts at index 2, which skips "print" and "1". "--quant" then collects a, b and c
    // and stops at "--quiet", the next option.
    const Options options = ParseOptions(
        kSpecs,
        {"print", "1", "--quant", "a", "b", "c", "--quiet", "--batch", "x", "--printer", "n"}, 2);
    ASSERT_TRUE(options.ok()) << options.offending.toStdString();
    EXPECT_EQ(options.values("--quant"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(options.value("--batch"), "x");
    EXPECT_EQ(options.value("--printer"), "n");
    // A flag has no values, so has() is the way to ask for it; values() is empty for it even when
    // it was given.
    EXPECT_TRUE(options.has("--quiet"));
    EXPECT_TRUE(options.values("--quiet").isEmpty());
    EXPECT_FALSE(options.has("--pdf"));
    EXPECT_FALSE(options.has("--sample"));
    // An option that was left out gives an empty value, not a failure.
    EXPECT_EQ(options.value("--sample"), "");
    // The command's words before `from` are not options.
    EXPECT_EQ(ParseOptions(kSpecs, {"print", "1", "--batch", "x", "--pdf", "p"}, 1).error,
              OptionError::StrayValue);
}

TEST(OptionParser, WritesTheOptionsAsAUsageLineShowsThem) {
    // Required options stand bare, optional ones in square brackets, and a repeating one has "..."
    // after its value. The members of a group are joined by a bar, inside parentheses when the
    // group is required.
    EXPECT_EQ(OptionsUsage(kSpecs),
              "--batch B.kvf [--quant F ...] [--sample S] (--pdf OUT.pdf | --printer NAME) "
              "[--quiet]");
    // No member is required, so the group is written in square brackets and giving neither is no
    // error; giving both is still excluded. "--b" has no value, which shows that a flag can belong
    // to a group.
    const std::vector<OptionRule> optionalPair = {{.name = "--a", .value = "A", .group = "g"},
                                                  {.name = "--b", .group = "g"}};
    EXPECT_EQ(OptionsUsage(optionalPair), "[--a A | --b]");
    EXPECT_EQ(ParseOptions(optionalPair, {}).error, OptionError::None);
    EXPECT_EQ(ParseOptions(optionalPair, {"--a", "x", "--b"}).error, OptionError::Excluded);
}
