// The Meal-Master splitter: the fixed frame, the servings line, sub-headings
// and the lines that end a recipe.
#include <string>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/cut_off.h"
#include "split/split_fixture.h"
#include "split/splitters.h"

namespace {

// Has no line end, because what completes the header line depends on the input: a blank line under
// the start line ends it with its own " \n", while other inputs make the splitter write a bare
// line end.
const std::string kHeader(szMMHeader);
const std::string kEnd = std::string(szMMEnd) + "\n";
// What a run of dashes or plus signs becomes in a sub-heading, whatever its length was: the cases
// have runs of 2, 3, 6 and 49. Runs of 1 and of 50 end the recipe instead, and so does "--- ",
// three dashes with a blank.
const std::string kDashes36(36, '-');

struct MealMasterCase {
  const char* name;
  // Mostly begins with "\n", the empty line under the header. The cases without it test that the
  // first line does not end up on the header line.
  std::string body;      // the lines after the start line
  std::string expected;  // MEALMAST
};

void PrintTo(const MealMasterCase& c, std::ostream* os) { *os << c.name; }

class MealMasterSplit : public testing::TestWithParam<MealMasterCase> {};

TEST_P(MealMasterSplit, WritesTheNormalisedRecipe) {
  const MealMasterCase& c = GetParam();
  // The start line is the same for all cases and never appears in the expected text, as the
  // splitter replaces it with the fixed header.
  SplitFixture fixture("MMMMM----- Recipe Extracted from X\n" + c.body);
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), c.expected);
}

// The number of servings is read from the second character after the colon and written two wide:
// "Servings: 12 people" gives "12", but "Servings:12" loses its 1 and gives " 2". The empty line
// before a title depends on the line index: after the start line and one empty line the title has
// index 2 and gets it, with "x" in between it has index 3 and does not. A sub-heading does not
// advance the index, so a title behind "--A" still gets the empty line.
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
        MealMasterCase{"LongSubHeadingIsWrittenWhole",
                       "\n--" + std::string(77, 'a') + "\n--- \n",
                       kHeader + "\n" + kDashes36 + std::string(77, 'a') + "\n" + kEnd},
        MealMasterCase{"TitleAtLineIndexTwoGetsAnEmptyLineBefore",
                       "\n     Title: Tea\n--- \n", kHeader + "\n\n     Title: Tea\n" + kEnd},
        MealMasterCase{"TitleRightAfterTheStartLineGetsAHeaderLineOfItsOwn",
                       "     Title: Tea\n--- \n", kHeader + "\n     Title: Tea\n" + kEnd},
        MealMasterCase{"TitleAtAnotherIndexGetsNoEmptyLine", "\nx\n     Title: Tea\n--- \n",
                       kHeader + "\nx\n     Title: Tea\n" + kEnd},
        MealMasterCase{"SubHeadingsLeaveTheLineIndexAlone",
                       "\n--A\n     Title: Tea\n--- \n",
                       kHeader + "\n" + kDashes36 + "A\n\n     Title: Tea\n" + kEnd},
        MealMasterCase{"LarderlyStartLineEndsTheRecipe", "\nline\n-Begin Recipe Export-\n",
                       kHeader + "\nline\n" + kEnd},
        MealMasterCase{"InputEndingInsideLeavesNoEndLine", "\nline\nlast",
                       kHeader + "\nline\nlast"},
        // The header line is never left without its line end.
        MealMasterCase{"BlankLineUnderTheStartLineEndsTheHeaderLine", " \n     Title: Tea\n--- \n",
                       kHeader + " \n\n     Title: Tea\n" + kEnd},
        MealMasterCase{"ServingsRightAfterTheStartLineGetALineOfTheirOwn",
                       "Servings: 4\n--- \n", kHeader + "\n  Servings:  4\n" + kEnd},
        MealMasterCase{"EndMarkRightAfterTheStartLineGetsALineOfItsOwn", "--- \n",
                       kHeader + "\n" + kEnd},
        MealMasterCase{"InputEndingRightAfterTheStartLineEndsTheHeaderLine", "",
                       kHeader + "\n"},
        // A line is a line however long: its rest is copied, never tested.
        MealMasterCase{"ServingsPastThe79thCharacterAreText",
                       "\n" + std::string(79, 'x') + "Servings: 4\n--- \n",
                       kHeader + "\n" + std::string(79, 'x') + "Servings: 4\n" + kEnd},
        MealMasterCase{"EndMarkPastThe79thCharacterIsText",
                       "\n" + std::string(79, 'x') + "--- \n--- \n",
                       kHeader + "\n" + std::string(79, 'x') + "--- \n" + kEnd},
        MealMasterCase{"RestOfALongEndLineGoesWithIt",
                       "\nline\n" + std::string(90, '-') + "\n",
                       kHeader + "\nline\n" + kEnd},
        // A "Recipe Ext" inside the recipe is text; only a start line ends it.
        MealMasterCase{"RecipeExtInADirectionIsText", "\nSee Recipe Ext.\n--- \n",
                       kHeader + "\nSee Recipe Ext.\n" + kEnd}),
    [](const testing::TestParamInfo<MealMasterCase>& info) { return info.param.name; });

// The scan goes on with the line buffer after the splitter returns, so the buffer must hold the
// line as it was read, not the end line written in its place. Here "-x" is a run of one and ends
// the recipe.
TEST(MealMasterSplit, LeavesTheEndLineAsReadInTheBuffer) {
  SplitFixture fixture("Recipe Ext\nline\n-x\n");
  fixture.Split(SplitMealMasterRecipe, kMealMaster);
  EXPECT_EQ(fixture.line.view(), "-x\n");
  // Zero tells the recipe ended by its own end line. It must differ from the value for a start
  // line that goes back to the scan.
  EXPECT_EQ(fixture.returned, 0);
}

TEST(MealMasterSplit, RestOfALongStartLineIsReplacedWithIt) {
  // The start line has 34 + 70 = 104 characters, so a read of 79 leaves 25 dashes. Taken as a line
  // of their own, they would be a run between 2 and 49 and put a false sub-heading under the
  // header.
  SplitFixture fixture("MMMMM----- Recipe Extracted from X" + std::string(70, '-') +
                       "\n\n     Title: Tea\n--- \n");
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster),
            kHeader + "\n\n     Title: Tea\n" + kEnd);
}

struct StartInsideCase {
  const char* name;
  std::string start_line;  // inside the recipe, after one line of it
  // True for "---Begin" as well, although three dashes and a letter otherwise make a sub-heading,
  // as in "---FILLING". The start line has to be recognised before that rule, or 36 dashes and
  // "Begin" would be written.
  bool end_line;           // MEALMAST gets `szMMEnd` for it
};

void PrintTo(const StartInsideCase& c, std::ostream* os) { *os << c.name; }

class StartLineInsideMealMasterRecipe : public testing::TestWithParam<StartInsideCase> {};

// The recipe ends at the start line, which goes back to the scan. A start
// line that the dash-or-plus rule takes for an end gets the end line.
TEST_P(StartLineInsideMealMasterRecipe, EndsTheRecipeAndIsHandedBack) {
  const StartInsideCase& c = GetParam();
  // The line behind the start line shows a splitter that reads too far: the buffer would then hold
  // "after" and the next recipe would have lost its start line.
  SplitFixture fixture("MMMMM----- Recipe Extracted from X\n\nline\n" + c.start_line + "after\n");
  // The brackets around the choice are needed, since + binds tighter than the conditional
  // operator.
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster),
            kHeader + "\nline\n" + (c.end_line ? kEnd : ""));
  EXPECT_EQ(fixture.returned, kStartLineHandedBack);
  EXPECT_EQ(fixture.line.view(), c.start_line);
}

// Six formats have one start line each and Meal-Master has three, because its header forms begin
// differently and do not all get an end line.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, StartLineInsideMealMasterRecipe,
    testing::Values(StartInsideCase{"Larderly", "-Begin Recipe Export-\n", true},
                    StartInsideCase{"CompuChef", "    **********\n", false},
                    StartInsideCase{"Mrs", "MRS: MASTER RECIPE SYSTEM\n", false},
                    StartInsideCase{"Vittles", "=====< RECIPE x\n", false},
                    StartInsideCase{"Other", "---Begin\n", true},
                    StartInsideCase{"Tabulet", "%%%%%%%%%%%%\n", false},
                    StartInsideCase{"ExtractedHeader", std::string(szMMHeader) + "\n", true},
                    StartInsideCase{"TodaysDashHeader",
                                    "---------- Recipe via Meal-Master (tm) v8.05\n", true},
                    StartInsideCase{"TodaysHeaderOfMs",
                                    "MMMMM----- Recipe via Meal-Master (tm) v8.02\n", false}),
    [](const testing::TestParamInfo<StartInsideCase>& info) { return info.param.name; });

}  // namespace
