// Meal-Master recipes from MEALMAST into the Larderly layout: the header and
// end lines, the title line, and the lines that pass through unchanged.
#include <string>

#include <gtest/gtest.h>

#include "to_larderly/larderly_fixture.h"
#include "to_larderly/to_larderly.h"

namespace {

// Binds the converter to its source format, so a test gives nothing but the text of the split file
// and gets the Larderly text back.
std::string Convert(const std::string& mealmast) {
  return ConvertToLarderly(MealMasterToLarderly, kMealMaster, mealmast);
}

// Five blanks before the title become one, and Categories becomes Keywords with its comma kept.
// The servings, ingredient and direction lines must come out unchanged.
TEST(MealMasterToLarderly, RecipeIsFramedAndItsTitleAndCategoriesRewritten) {
  // A sub-heading begins with dashes too. Its 36 stay far below the 70 that end a recipe, so it
  // has to pass as text and not close the recipe early.
  const std::string dashes36(36, '-');
  const std::string mealmast = std::string(szMMHeader) + "\n" +
                               "\n"
                               "     Title: Stew\n"
                               "Categories: Main dish, Beef\n"
                               "  Servings:  4\n"
                               "\n"
                               "   2 c  beef\n" +
                               dashes36 + "SAUCE\n" +
                               "   1 T  salt\n"
                               "\n"
                               "Cook it.\n" +
                               std::string(szMMEnd) + "\n";
  // The empty line below Keywords has no source line at that place: rewriting the Categories line
  // adds it.
  EXPECT_EQ(Convert(mealmast), kBegin +
                                   "\n"
                                   " Title: Stew\n"
                                   "Keywords: Main dish, Beef\n"
                                   "\n"
                                   "  Servings:  4\n"
                                   "\n"
                                   "   2 c  beef\n" +
                                   dashes36 + "SAUCE\n" +
                                   "   1 T  salt\n"
                                   "\n"
                                   "Cook it.\n" +
                                   kEnd);
}

// The line is the whole content of the split file, with its line end where it has one. The name
// becomes part of the test name, so it must be unique in the table and hold no blanks or
// punctuation.
struct LineCase {
  const char* name;
  std::string line;
  std::string expected;
};

// GoogleTest finds this overload through the type's namespace and prints the case name on a
// failure, not the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class MealMasterLine : public testing::TestWithParam<LineCase> {};

TEST_P(MealMasterLine, BecomesWhatItsRuleSays) {
  EXPECT_EQ(Convert(GetParam().line), GetParam().expected);
}

// No row has a recipe around it, so seventy dashes give the end line even without a header before
// them. Some rows sit on both sides of a limit: 70 dashes end a recipe and 69 are copied; five or
// six blanks make a title line and four do not.
INSTANTIATE_TEST_SUITE_P(
    MealMasterToLarderly, MealMasterLine,
    testing::Values(
        LineCase{"HeaderAndTheTextOnItBecomeTheBeginLine",
                 std::string(szMMHeader) + " \n", kBegin},
        // The splitter writes the header without a line end: a title line
        // that followed the start line right away stands on it.
        LineCase{"HeaderCarryingATitleLineGivesTheBeginAndTheTitleLine",
                 std::string(szMMHeader) + "     Title: Stew\n", kBegin + " Title: Stew\n"},
        LineCase{"HeaderOfAnotherVersionIsRecognised",
                 "------------- Recipe Extracted from Meal-Master (tm) v6.15 -----\n", kBegin},
        LineCase{"SeventyDashesEndTheRecipe", std::string(70, '-') + "\n", kEnd},
        LineCase{"SixtyNineDashesAreCopied", std::string(69, '-') + "\n",
                 std::string(69, '-') + "\n"},
        LineCase{"SixLeadingBlanksBeforeTheTitleBecomeOne", "      Title: Chili\n",
                 " Title: Chili\n"},
        // Taking the title from the marker on would lose "Stir.".
        LineCase{"TitleMarkerInADirectionLineIsCopiedWithItsLine", "Stir.     Title: Chili\n",
                 "Stir.     Title: Chili\n"},
        LineCase{"TitleRuleComesBeforeTheCategoriesRule", "     Title: Categories: Soup\n",
                 " Title: Categories: Soup\n"},
        LineCase{"FourBlanksBeforeTitleAreNoTitleLine", "    Title: Chili\n",
                 "    Title: Chili\n"},
        LineCase{"IngredientLineIsCopied", "   2 c  beef\n", "   2 c  beef\n"},
        LineCase{"LastLineWithoutLineEndIsCopied", "Cook it.", "Cook it."},
        LineCase{"EmptyFileWritesNothing", "", ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

}  // namespace
