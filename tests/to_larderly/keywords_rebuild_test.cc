// The keywords line that the Meal-Master and CompuChef conversions rebuild
// from a categories line: every blank-separated piece becomes a keyword.
#include <string>

#include <gtest/gtest.h>

#include "to_larderly/larderly_fixture.h"
#include "to_larderly/to_larderly.h"

namespace {

struct KeywordsCase {
  const char* name;
  int (*converter)();
  RecipeFormatId source;
  std::string line;      // the categories line in the split file
  std::string expected;  // what LARDERLY receives
};

void PrintTo(const KeywordsCase& c, std::ostream* os) { *os << c.name; }

class KeywordsRebuild : public testing::TestWithParam<KeywordsCase> {};

TEST_P(KeywordsRebuild, WritesTheKeywordsLine) {
  const KeywordsCase& c = GetParam();
  EXPECT_EQ(ConvertToLarderly(c.converter, c.source, c.line), c.expected);
}

// " a b c ... z 0 1 ..." with `count` one-character pieces, and the same
// pieces joined by ", ".
std::string Pieces(int count) {
  const std::string symbols = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(" ") + symbols[i];
  return text;
}
std::string Joined(int count) {
  const std::string symbols = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? ", " : "") + std::string(1, symbols[i]);
  return text;
}

KeywordsCase MealMaster(const char* name, std::string line, std::string expected) {
  return {name, MealMasterToLarderly, kMealMaster, line, expected};
}
KeywordsCase CompuChef(const char* name, std::string line, std::string expected) {
  return {name, CompuChefToLarderly, kCompuChef, line, expected};
}

INSTANTIATE_TEST_SUITE_P(
    MealMasterToLarderly, KeywordsRebuild,
    testing::Values(
        // Every keywords line is followed by an empty line. A list with
        // commas is split at them, so a category of two words stays one.
        MealMaster("CommasSeparateWhenTheListHasThem", " Categories: Main dish, Beef\n",
                   "Keywords: Main dish, Beef\n\n"),
        MealMaster("BlanksAroundCommasAndEmptyPiecesGo", "Categories:  Soup ,, Main dish ,\n",
                   "Keywords: Soup, Main dish\n\n"),
        MealMaster("OneCategoryOfTwoWordsBeforeAComma", "Categories: Main dish,\n",
                   "Keywords: Main dish\n\n"),
        MealMaster("WithoutCommasEveryWordIsAKeyword", " Categories: Main dish Beef\n",
                   "Keywords: Main, dish, Beef\n\n"),
        MealMaster("SingleCategory", "Categories: Soup\n", "Keywords: Soup\n\n"),
        MealMaster("NothingAfterTheMarker", "Categories: \n", "Keywords: \n\n"),
        MealMaster("LastCategoryRunsIntoTheLineEnd", "Categories: Main Beef\n",
                   "Keywords: Main, Beef\n\n"),
        MealMaster("RunOfBlanksSeparatesLikeOne", "Categories: Main    Beef\n",
                   "Keywords: Main, Beef\n\n"),
        MealMaster("TrailingBlanksLeaveNoEmptyKeyword", "Categories: Dips Appetizers    \n",
                   "Keywords: Dips, Appetizers\n\n"),
        MealMaster("TextBeforeTheMarkerIsDropped", "   2 c  beef Categories: Stew\n",
                   "Keywords: Stew\n\n"),
        MealMaster("NoBlankAfterTheColonIsNoCategoriesLine", "Categories:Soup\n",
                   "Categories:Soup\n"),
        // 11 + 33 * 2 characters and the line end: one read, 107 characters out.
        MealMaster("ListGrowingPast79CharactersIsKeptWhole",
                   "Categories:" + Pieces(33) + "\n", "Keywords: " + Joined(33) + "\n\n"),
        // 79 characters fill the read; the line end comes as a line of its own.
        MealMaster("ListFillingTheWholeReadLosesNoPiece", "Categories:" + Pieces(34) + "\n",
                   "Keywords: " + Joined(34) + "\n\n")),
    [](const testing::TestParamInfo<KeywordsCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    CompuChefToLarderly, KeywordsRebuild,
    testing::Values(
        // No empty line follows; the one the recipe has under it is copied.
        CompuChef("MultiWordCategoriesEndingInABlank", "    Categories: Main Beef \n",
                  "Keywords: Main, Beef\n"),
        CompuChef("SingleCategoryEndingInABlank", "    Categories: Soup \n",
                  "Keywords: Soup\n"),
        CompuChef("NothingAfterTheMarker", "    Categories: \n", "Keywords: \n"),
        CompuChef("LastCategoryRunsIntoTheLineEnd", "    Categories: Main Beef\n",
                  "Keywords: Main, Beef\n"),
        CompuChef("CommasStayInsideTheirPieces", "    Categories: Main, Beef \n",
                  "Keywords: Main,, Beef\n"),
        CompuChef("MarkerAfterOtherCharactersThanWords", "  *    Categories: Soup \n",
                  "Keywords: Soup\n"),
        // Taking the list from the marker on would lose the word before it.
        CompuChef("MarkerAfterAWordIsCopiedWithItsLine", "x    Categories: Soup \n",
                  "x    Categories: Soup \n"),
        CompuChef("CategoriesRuleComesBeforeTheTitleRule", "    *****     Categories: Soup \n",
                  "Keywords: Soup\n"),
        // 15 + 31 * 2 + 1 characters and the line end: 101 characters out.
        CompuChef("ListGrowingPast79CharactersIsKeptWhole",
                  "    Categories:" + Pieces(31) + " \n", "Keywords: " + Joined(31) + "\n")),
    [](const testing::TestParamInfo<KeywordsCase>& info) { return info.param.name; });

}  // namespace
