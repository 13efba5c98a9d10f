// The warnings of the command line, worked out from the arguments alone: an
// exact keyword gives none, anything else names itself and the keywords and
// says what the run will do with it.
#include "run/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

Texts WarningsFor(std::vector<const char*> args) {
  args.insert(args.begin(), "recxlate");
  return ArgumentWarnings(static_cast<int>(args.size()), args.data());
}

const std::string kNotAKeyword = " is not a keyword (LD, MM, CC, VT, TB); ";

TEST(ArgumentWarnings, NoArgumentOrOneExactKeywordGivesNone) {
  EXPECT_EQ(WarningsFor({}), Texts{});
  for (const char* keyword : {"LD", "MM", "CC", "VT", "TB"}) {
    EXPECT_EQ(WarningsFor({keyword}), Texts{}) << keyword;
  }
}

TEST(ArgumentWarnings, ArgumentThatSelectsNothingSaysTheRunOnlySplits) {
  struct Case {
    const char* argument;
    std::string warning;
  };
  const Case cases[] = {
      {"XX", "\"XX\"" + kNotAKeyword + "splitting only"},
      {"M", "\"M\"" + kNotAKeyword + "splitting only"},
      {"", "\"\"" + kNotAKeyword + "splitting only"},
      {"xyz", "\"xyz\"" + kNotAKeyword + "splitting only"},
      // A keyword in small letters gets the hint to write it in capitals.
      {"mm", "\"mm\"" + kNotAKeyword + "splitting only; keywords are written in capitals: MM"},
      {"cC", "\"cC\"" + kNotAKeyword + "splitting only; keywords are written in capitals: CC"},
      {"tbx", "\"tbx\"" + kNotAKeyword + "splitting only; keywords are written in capitals: TB"},
      {"vt", "\"vt\"" + kNotAKeyword + "splitting only; keywords are written in capitals: VT"},
      // Bytes that would break the line or hide are written out.
      {"M\nM", "\"M\\x0AM\"" + kNotAKeyword + "splitting only"},
      {"\"q\"", "\"\\\"q\\\"\"" + kNotAKeyword + "splitting only"},
  };
  for (const Case& c : cases) EXPECT_EQ(WarningsFor({c.argument}), Texts{c.warning}) << c.argument;
}

TEST(ArgumentWarnings, LongerArgumentThatBeginsWithAKeywordIsReadAsIt) {
  EXPECT_EQ(WarningsFor({"MMX"}), Texts{"\"MMX\"" + kNotAKeyword + "read as MM"});
  EXPECT_EQ(WarningsFor({"LDAP"}), Texts{"\"LDAP\"" + kNotAKeyword + "read as LD"});
  EXPECT_EQ(WarningsFor({"CC "}), Texts{"\"CC \"" + kNotAKeyword + "read as CC"});
}

TEST(ArgumentWarnings, SecondArgumentIsIgnoredAndTheFirstWithIt) {
  const std::string why = ": a keyword is taken only as the one argument; splitting only";
  EXPECT_EQ(WarningsFor({"MM", "LD"}), Texts{"\"LD\" is ignored, and so is \"MM\"" + why});
  EXPECT_EQ(WarningsFor({"MM", "MM"}), Texts{"\"MM\" is ignored, and so is \"MM\"" + why});
  EXPECT_EQ(WarningsFor({"a", "b", "c"}),
            Texts{"\"b\" and 1 more argument are ignored, and so is \"a\"" + why});
  EXPECT_EQ(WarningsFor({"a", "b", "c", "d", "e"}),
            Texts{"\"b\" and 3 more arguments are ignored, and so is \"a\"" + why});
}

TEST(ArgumentWarnings, VeryLongArgumentIsShownCut) {
  std::string argument(5000, 'Z');
  Texts warnings = WarningsFor({argument.c_str()});
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "\"" + std::string(200, 'Z') + "...\"" + kNotAKeyword + "splitting only");
}

}  // namespace
