// The Meal-Master splitter: the fixed frame, the servings line, sub-headings
// and the lines that end a recipe.
#include <string>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/split_fixture.h"
#include "split/splitters.h"

namespace {

const std::string kHeader(szMMHeader);
const std::string kEnd = std::string(szMMEnd) + "\n";
const std::string kDashes36(36, '-');

struct MealMasterCase {
  const char* name;
  std::string body;      // the lines after the start line
  std::string expected;  // MEALMAST
};

void PrintTo(const MealMasterCase& c, std::ostream* os) { *os << c.name; }

class MealMasterSplit : public testing::TestWithParam<MealMasterCase> {};

TEST_P(MealMasterSplit, WritesTheNormalisedRecipe) {
  const MealMasterCase& c = GetParam();
  SplitFixture fixture("MMMMM----- Recipe Extracted from X\n" + c.body);
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MealMasterSplit,
    testing::Values(
        MealMasterCase{"ServingsOneDigitGetsAnExtraBlank", "\nServings: 6\n--- \n",
                       kHeader + "\n  Servings:  6\n" + kEnd},
        MealMasterCase{"ServingsTwoDigits", "\n  Servings: 12 people\n--- \n",
                       kHeader + "\n  Servings: 12\n" + kEnd},
        MealMasterCase{"ServingsWithoutNumberIsZero", "\nServings:\n--- \n",
                       kHeader + "\n  Servings:  0\n" + kEnd},
        MealMasterCase{"CharacterAfterTheColonIsAlwaysSkipped", "\nServings:12\n--- \n",
                       kHeader + "\n  Servings:  2\n" + kEnd},
        MealMasterCase{"ServingsInDirectionsReplacesTheLine", "\nEnough. Servings: 8 here\n--- \n",
                       kHeader + "\n  Servings:  8\n" + kEnd},
        MealMasterCase{"ServingsRuleComesBeforeTheEndMark", "\n--- Servings: 4\n--- \n",
                       kHeader + "\n  Servings:  4\n" + kEnd},
        MealMasterCase{"EndMarkIsReplacedByTheEndLine", "\nline\n--- \nafter\n",
                       kHeader + "\nline\n" + kEnd},
        MealMasterCase{"RunOfOneEndsTheRecipe", "\n-x\nafter\n", kHeader + "\n" + kEnd},
        MealMasterCase{"PlusAloneEndsTheRecipe", "\n+\nafter\n", kHeader + "\n" + kEnd},
        MealMasterCase{"RunOfTwoBecomes36Dashes", "\n--Sauce\n--- \n",
                       kHeader + "\n" + kDashes36 + "Sauce\n" + kEnd},
        MealMasterCase{"ThreeDashesAndALetterIsASubHeading", "\n---FILLING\n--- \n",
                       kHeader + "\n" + kDashes36 + "FILLING\n" + kEnd},
        MealMasterCase{"MixedRunOfDashesAndPlusSigns", "\n+-+-+-Top+\n--- \n",
                       kHeader + "\n" + kDashes36 + "Top+\n" + kEnd},
        MealMasterCase{"RunOf49Becomes36Dashes", "\n" + std::string(49, '-') + "\n--- \n",
                       kHeader + "\n" + kDashes36 + "\n" + kEnd},
        MealMasterCase{"RunOf50EndsTheRecipe", "\n" + std::string(50, '-') + "\nafter\n",
                       kHeader + "\n" + kEnd},
        MealMasterCase{"LongSubHeadingIsCutTo78AndALineEnd",
                       "\n--" + std::string(77, 'a') + "\n--- \n",
                       kHeader + "\n" + kDashes36 + std::string(42, 'a') + "\n" +
                           // the piece after the 79 characters is the line end alone
                           "\n" + kEnd},
        MealMasterCase{"TitleAtLineIndexTwoGetsAnEmptyLineBefore",
                       "\n     Title: Tea\n--- \n", kHeader + "\n\n     Title: Tea\n" + kEnd},
        MealMasterCase{"TitleRightAfterTheStartLineContinuesTheHeaderLine",
                       "     Title: Tea\n--- \n", kHeader + "     Title: Tea\n" + kEnd},
        MealMasterCase{"TitleAtAnotherIndexGetsNoEmptyLine", "\nx\n     Title: Tea\n--- \n",
                       kHeader + "\nx\n     Title: Tea\n" + kEnd},
        MealMasterCase{"SubHeadingsLeaveTheLineIndexAlone",
                       "\n--A\n     Title: Tea\n--- \n",
                       kHeader + "\n" + kDashes36 + "A\n\n     Title: Tea\n" + kEnd},
        MealMasterCase{"LarderlyStartLineEndsTheRecipe", "\nline\n-Begin Recipe Export-\n",
                       kHeader + "\nline\n" + kEnd},
        MealMasterCase{"InputEndingInsideLeavesNoEndLine", "\nline\nlast",
                       kHeader + "\nline\nlast"}),
    [](const testing::TestParamInfo<MealMasterCase>& info) { return info.param.name; });

TEST(MealMasterSplit, LeavesTheEndLineAsReadInTheBuffer) {
  SplitFixture fixture("Recipe Ext\nline\n-x\n");
  fixture.Split(SplitMealMasterRecipe, kMealMaster);
  EXPECT_EQ(fixture.line.view(), "-x\n");
}

}  // namespace
