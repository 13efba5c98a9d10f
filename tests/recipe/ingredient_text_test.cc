// The text both ingredient rewriters carry over from a source line: the rest
// of a line keeps its line end, leading blanks fold to one or none, and the
// measure words that say "each" are told from those that do not.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "recipe/ingredient_text.h"

namespace {

struct RestCase {
  std::string_view line;
  size_t from;
  std::string_view rest;
};

TEST(IngredientText, TheRestOfALineNeverStartsPastItsLineEnd) {
  const RestCase cases[] = {
      {"1 cup flour\n", 6, "flour\n"},
      {"1 cup flour\n", 11, "\n"},
      {"1 cup flour\n", 40, "\n"},
      {"1 cup flour", 40, ""},
      {"1 cup flour", 2, "cup flour"},
      {"", 3, ""},
  };
  for (const RestCase& c : cases) EXPECT_EQ(RestFrom(c.line, c.from), c.rest) << c.line;
}

TEST(IngredientText, LeadingBlanksFoldToOneBlankOrToNone) {
  std::string out = "x";
  AppendText("1    flour\n", 1, true, out);
  EXPECT_EQ(out, "x flour\n");
  out = "x";
  AppendText("1    flour\n", 1, false, out);
  EXPECT_EQ(out, "xflour\n");
  out = "x";
  AppendText("1\tflour\n", 1, false, out);
  EXPECT_EQ(out, "x\tflour\n");
  out = "x";
  AppendText("1   \n", 1, true, out);
  EXPECT_EQ(out, "x \n");
}

TEST(IngredientText, OnlyTheWordsEachAndEaInAnyCaseSayEach) {
  for (std::string_view word : {"ea", "each", " each", "EA.", " Ea ", "EACH.", "eAcH"}) {
    EXPECT_TRUE(SaysEach(word)) << word;
  }
  for (std::string_view word : {"", "   ", "e", "eac", "each..", "eaches", "ea ch", " pk "}) {
    EXPECT_FALSE(SaysEach(word)) << word;
  }
}

}  // namespace
