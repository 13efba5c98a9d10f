// Today's Meal-Master recipes put into the frame of MEALMAST: the header and
// its empty line, the head of title, categories and yield, sub-headings of
// both forms, two ingredient columns, the end lines, and the lines that stay.
#include <string>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/cut_off.h"
#include "split/ingredient_columns.h"
#include "split/split_fixture.h"
#include "split/splitters.h"

namespace {

// szMMHeader is turned into a string explicitly because it is used as a view, which `+` cannot
// join to the line end. Since the expected text is built from the shared constant, a change to its
// wording moves both sides together and no case here notices it.
const std::string kHeaderLine = std::string(szMMHeader) + "\n";
// The header line and the empty line under it, as the frame begins.
const std::string kFrame = kHeaderLine + "\n";
// An expected text that stops without kEnd claims that the splitter wrote no end line, which is
// the case after a start line of another recipe and at the end of the input.
const std::string kEnd = std::string(szMMEnd) + "\n";
// Replaces the whole opening run of dashes of a sub-heading, whatever its length: three in "---
// more", five in "-----FILLING-----", six in "------". Dashes after the heading's text stay as
// they were.
const std::string kDashes36(36, '-');

// A two-column ingredient line: `left` in columns 1 to 40, a blank, `right`.
std::string TwoColumns(const std::string& left, const std::string& right) {
  // The right half begins at index 41. "      2 c  Flour" has 16 characters, so it gets 25 blanks.
  // `left` may have at most 40 characters: 41 would leave no blank between the halves, and with
  // more the unsigned subtraction wraps to a huge count and the string constructor throws.
  return left + std::string(41 - left.size(), ' ') + right;
}

// An aggregate filled by position, so the order of the fields matters: body and expected are both
// strings, and swapping them would still compile.
struct TodayCase {
  // Becomes the last part of the test's name, so it must be unique in the list and hold only
  // letters, digits and underscores. Only the pointer is kept, which is enough for string
  // literals.
  const char* name;
  std::string header;    // the start line
  std::string body;      // the lines after it
  std::string expected;  // MEALMAST
};

// GoogleTest finds this through the namespace of TodayCase. Without it, a parameter in a report
// would be shown as the raw bytes of the struct.
void PrintTo(const TodayCase& c, std::ostream* os) { *os << c.name; }

// Carries nothing but the parameter. What a case needs for splitting is made inside the test body,
// so cases share no member state.
class TodaysMealMasterSplit : public testing::TestWithParam<TodayCase> {};

// The whole output is compared, not searched, so a line too many, a lost blank or a wrong order
// fails as surely as missing text. Lines such as "after" behind an end line check that copying
// stops there.
TEST_P(TodaysMealMasterSplit, WritesTheRecipeInTheFrame) {
  const TodayCase& c = GetParam();
  SplitFixture fixture(c.header + c.body);
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), c.expected);
}

// Opens with dashes, as an end line or a sub-heading also may; the words "Meal-Master" are what
// make it a header. It lacks "Recipe Ext", the mark of the extracted layout.
const std::string kVia = "---------- Recipe via Meal-Master (tm) v8.05\n";
// The second form of the header, opening with five Ms. It also has the shape of the sub-heading
// "MMMMM-----TOPPING-----", which matters where it stands inside a recipe.
const std::string kViaM = "MMMMM----- Recipe via Meal-Master (tm) v8.02\n";

// For cases in which the form of the header makes no difference; the form with Ms has a
// whole-recipe case of its own.
TodayCase Via(const char* name, std::string body, std::string expected) {
  return {name, kVia, body, expected};
}

// The number of servings is set right in two places: "Yield: 4 servings" gives "Servings:  4" with
// two blanks, "Yield: 12" gives "Servings: 12" with one. A yield that is not a plain count of
// servings keeps its line unchanged, down to its indentation. In the column cases the right halves
// come out only where the block ends, at an empty line, a sub-heading, an end line or the end of
// the input. So "-----SAUCE-----" must follow Salt, though Salt stood in the right column, and
// Milk and Butter begin a new block.
INSTANTIATE_TEST_SUITE_P(
    Frame, TodaysMealMasterSplit,
    testing::Values(
        TodayCase{"WholeRecipeOfTheDashHeader", kVia,
                  " \n"
                  "      Title: Tea\n"
                  " Categories: Drinks, Hot\n"
                  "      Yield: 4 servings\n"
                  " \n"
                  "      1 c  Water\n"
                  "\n"
                  "  Boil.\n"
                  " \n"
                  "-----\n"
                  "after\n",
                  kFrame +
                      "     Title: Tea\n"
                      "Categories: Drinks, Hot\n"
                      "  Servings:  4\n"
                      " \n"
                      "      1 c  Water\n"
                      "\n"
                      "  Boil.\n"
                      " \n" +
                      kEnd},
        TodayCase{"WholeRecipeOfTheHeaderOfMs", kViaM,
                  "\n      Title: Tea\n      Yield: 12\n\n  Boil.\nMMMMM\n",
                  kFrame + "     Title: Tea\n  Servings: 12\n\n  Boil.\n" + kEnd},
        // The frame has its empty line whether or not the recipe has one.
        Via("TitleRightUnderTheHeader", "      Title: Tea\n-----\n",
            kFrame + "     Title: Tea\n" + kEnd),
        Via("OnlyOneBlankUnderTheHeaderIsTheFramesLine", " \n \n      Title: Tea\n-----\n",
            kFrame + " \n     Title: Tea\n" + kEnd),
        Via("RecipeWithoutTitle", " \n      2 c  Flour\n-----\n",
            kFrame + "      2 c  Flour\n" + kEnd),
        Via("EmptyTitleAndCategories", "      Title:\n Categories:\n-----\n",
            kFrame + "     Title: \nCategories: \n" + kEnd),
        Via("BlankLinesOfTheHeadStay", "      Title: Tea\n \n \n Categories: Hot\n-----\n",
            kFrame + "     Title: Tea\n \n \nCategories: Hot\n" + kEnd),
        // Yields that are servings become the servings line; others stay.
        Via("ServingsLabel", "   Servings: 8 Servings\n-----\n",
            kFrame + "  Servings:  8\n" + kEnd),
        Via("ServingsLabelWithANumberAlone", "   Servings: 10\n-----\n",
            kFrame + "  Servings: 10\n" + kEnd),
        Via("OneServing", "      Yield: 1 serving\n-----\n", kFrame + "  Servings:  1\n" + kEnd),
        Via("YieldOfALoafStays", "      Yield: 1 loaf\n-----\n",
            kFrame + "      Yield: 1 loaf\n" + kEnd),
        Via("YieldOfCookiesStays", "      Yield: 24 cookies\n-----\n",
            kFrame + "      Yield: 24 cookies\n" + kEnd),
        Via("YieldOfARangeStays", "      Yield: 4 to 6 servings\n-----\n",
            kFrame + "      Yield: 4 to 6 servings\n" + kEnd),
        Via("ServingsInTheDirectionsAreText",
            "      Title: Tea\n\n  Enough. Servings: 8 here\n-----\n",
            kFrame + "     Title: Tea\n\n  Enough. Servings: 8 here\n" + kEnd),
        // Sub-headings of both forms, and the end lines.
        Via("DashSubHeading", "-----FILLING-----\n-----\n",
            kFrame + kDashes36 + "FILLING-----\n" + kEnd),
        Via("SubHeadingOfMs", "MMMMM-----TOPPING-----\n-----\n",
            kFrame + kDashes36 + "TOPPING-----\n" + kEnd),
        Via("LongSubHeadingIsWrittenWhole", "-----" + std::string(80, 'S') + "-----\n-----\n",
            kFrame + kDashes36 + std::string(80, 'S') + "-----\n" + kEnd),
        Via("SixDashesAreASubHeading", "------\n-----\n", kFrame + kDashes36 + "\n" + kEnd),
        Via("FiveMsWithTrailingBlanksEnd", "  Boil.\nMMMMM   \nafter\n",
            kFrame + "  Boil.\n" + kEnd),
        Via("FiveDashesWithTrailingBlanksEnd", "  Boil.\n-----  \nafter\n",
            kFrame + "  Boil.\n" + kEnd),
        Via("FiftyDashesEnd", "  Boil.\n" + std::string(50, '-') + "\nafter\n",
            kFrame + "  Boil.\n" + kEnd),
        Via("OneDashBeginsALineOfText", "  Boil.\n-x\n-----\n", kFrame + "  Boil.\n-x\n" + kEnd),
        Via("EndMarkOfTheExtractedLayoutIsASubHeadingHere", "  Boil.\n--- more\n-----\n",
            kFrame + "  Boil.\n" + kDashes36 + " more\n" + kEnd),
        Via("FiveMsAndTextIsText", "MMMMM x\n-----\n", kFrame + "MMMMM x\n" + kEnd),
        // Two columns: the left halves first, then the right, one a line.
        Via("TwoColumnsGiveTheLeftColumnThenTheRight",
            TwoColumns("      2 c  Flour", "      1 ts Salt") + "\n" +
                TwoColumns("      1 c  Milk", "    1/2 c  Sugar") + "\n" +
                "      1    Egg\n"
                "\n"
                "  Mix.\n"
                "-----\n",
            kFrame +
                "      2 c  Flour\n"
                "      1 c  Milk\n"
                "      1    Egg\n"
                "      1 ts Salt\n"
                "    1/2 c  Sugar\n"
                "\n"
                "  Mix.\n" +
                kEnd),
        Via("ContinuationOpeningTheRightColumnStaysUnderTheLastLeftIngredient",
            TwoColumns("      2 c  Flour", "           - lukewarm") + "\n" +
                TwoColumns("      1 c  Milk, warmed until just", "      1 ts Salt") + "\n" +
                "-----\n",
            kFrame +
                "      2 c  Flour\n"
                "      1 c  Milk, warmed until just\n"
                "           - lukewarm\n"
                "      1 ts Salt\n" +
                kEnd),
        Via("ContinuationInTheRightColumnStaysUnderItsIngredient",
            TwoColumns("      2 c  Flour", "  1 1/2 lb Red potatoes; quartered") + "\n" +
                TwoColumns("      1 c  Milk", "           - lengthwise") + "\n" + "-----\n",
            kFrame +
                "      2 c  Flour\n"
                "      1 c  Milk\n"
                "  1 1/2 lb Red potatoes; quartered\n"
                "           - lengthwise\n" +
                kEnd),
        Via("SubHeadingEndsTheBlockOfColumns",
            TwoColumns("      2 c  Flour", "      1 ts Salt") + "\n" + "-----SAUCE-----\n" +
                TwoColumns("      1 c  Milk", "      1 T  Butter") + "\n" + "-----\n",
            kFrame + "      2 c  Flour\n      1 ts Salt\n" + kDashes36 +
                "SAUCE-----\n      1 c  Milk\n      1 T  Butter\n" + kEnd),
        Via("TrailingBlanksOfALeftHalfGoAndBlankHalvesAreLeftOut",
            TwoColumns("      2 c  Flour", "      1 ts Salt") + "\n" + "           - sifted twice" +
                std::string(20, ' ') + "\n" + "-----\n",
            kFrame + "      2 c  Flour\n           - sifted twice\n      1 ts Salt\n" + kEnd),
        Via("BlockWithoutTwoColumnsIsCopiedAsItIs",
            "      2 c  Flour   \n           Salt and pepper to taste\n-----\n",
            kFrame + "      2 c  Flour   \n           Salt and pepper to taste\n" + kEnd),
        Via("LongDirectionIsNoTwoColumnLine",
            "  Place in a 9 X 13 baking dish.      1 c  of it is enough for two.\n-----\n",
            kFrame + "  Place in a 9 X 13 baking dish.      1 c  of it is enough for two.\n" +
                kEnd),
        Via("LongIngredientTextCrossingColumn41IsOneIngredient",
            TwoColumns("      2 c  Flour", "      1 ts Salt") + "\n" +
                "      1 c  Buttermilk or sour milk or plain yoghurt\n-----\n",
            kFrame + "      2 c  Flour\n      1 c  Buttermilk or sour milk or plain yoghurt\n" +
                "      1 ts Salt\n" + kEnd),
        // What the frame does not replace is never lost.
        Via("RecipeExtInADirectionIsText", "  See Recipe Ext.\n-----\n",
            kFrame + "  See Recipe Ext.\n" + kEnd),
        Via("InputEndingInsideLeavesNoEndLine",
            " \n      Title: Tea\n" + TwoColumns("      2 c  Flour", "      1 ts Salt"),
            kFrame + "     Title: Tea\n      2 c  Flour\n      1 ts Salt\n"),
        Via("LineLongerThanAnyLineOfTheFrameIsCopiedAsItIs",
            "  " + std::string(5000, 'w') + "\n-----\n",
            kFrame + "  " + std::string(5000, 'w') + "\n" + kEnd),
        Via("InputEndingRightAfterTheHeaderLeavesTheFrameStart", "", kFrame)),
    [](const testing::TestParamInfo<TodayCase>& info) { return info.param.name; });

// The header has 44 characters and 90 more dashes, 134 in all, while a read takes at most 79. The
// 55 dashes left over must go with the header: taken as a line of their own they would look like
// the long dash line that ends a recipe in the FiftyDashesEnd case.
TEST(TodaysMealMasterSplit, RestOfALongHeaderIsReplacedWithIt) {
  SplitFixture fixture("---------- Recipe via Meal-Master (tm) v8.05" + std::string(90, '-') +
                       "\n      Title: Tea\n-----\n");
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), kFrame + "     Title: Tea\n" + kEnd);
}

TEST(TodaysMealMasterSplit, EightyCharacterLineIsReadWholeAndCountedAsTwoReads) {
  // 41 characters up to the right half and 39 of x make 80, one more than a read holds. The x's
  // cannot be an amount, so the line is no two-column line and must come out unsplit.
  std::string line = TwoColumns("      2 c  Flour", std::string(39, 'x'));
  // Stops the test at once if the length is off, since the counts below mean something only for a
  // line that needs exactly two reads.
  ASSERT_EQ(line.size(), 80u);
  SplitFixture fixture(kVia + line + "\n-----\n");
  // The two reads must be joined again: a line end written after the first 79 characters would
  // fail here.
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), kFrame + line + "\n" + kEnd);
  // The counter lives outside the fixture, so the exact 3 also depends on it starting from the
  // same value however many tests ran before.
  EXPECT_EQ(iInputLine, 3);  // 79 characters, the rest, the end line
  EXPECT_EQ(iInputWholeLine, 3);
}

// The start line belongs to another format, so the Meal-Master splitter cannot deal with it
// itself. It has to stop, write nothing of it and leave it for the caller.
TEST(TodaysMealMasterSplit, StartLineEndsTheRecipeWithoutEndLineAndIsHandedBack) {
  SplitFixture fixture(kVia + "      Title: Tea\n" + "-Begin Recipe Export-\n");
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), kFrame + "     Title: Tea\n");
  // The return value tells the caller that the line it holds is still unused; reading on instead
  // would skip the start of the next recipe.
  EXPECT_EQ(fixture.returned, kStartLineHandedBack);
  EXPECT_EQ(fixture.line.view(), "-Begin Recipe Export-\n");
}

// The second header could also pass for a sub-heading of Ms, so the test for a start line has to
// win. The "-----" after it belongs to the next recipe, which is why the expected text has no end
// line.
TEST(TodaysMealMasterSplit, NextHeaderEndsTheRecipeAndIsHandedBack) {
  SplitFixture fixture(kVia + "      2 c  Flour\n" + kViaM + "-----\n");
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster), kFrame + "      2 c  Flour\n");
  EXPECT_EQ(fixture.returned, kStartLineHandedBack);
  EXPECT_EQ(fixture.line.view(), kViaM);
}

// The right half is still held back when the start line arrives. Returning without writing it
// would lose the salt, and no end line follows to bring it out.
TEST(TodaysMealMasterSplit, TwoColumnBlockIsWrittenBeforeTheStartLineThatCutsItOff) {
  SplitFixture fixture(kVia + TwoColumns("      2 c  Flour", "      1 ts Salt") + "\n" +
                       "MRS: MASTER RECIPE SYSTEM\n");
  EXPECT_EQ(fixture.Split(SplitMealMasterRecipe, kMealMaster),
            kFrame + "      2 c  Flour\n      1 ts Salt\n");
  EXPECT_EQ(fixture.returned, kStartLineHandedBack);
}

// The half is given from its own first column, so its leading blanks are part of the case: one
// more or one fewer can turn the answer round.
struct HalfCase {
  std::string half;
  bool ingredient;
};

// Counted from 0, the amount stands in 0 to 6, the unit in 8 and 9, the text from 11, with blanks
// at 7 and 10. In "      2 c  Flour" the 2 is at 6 and the c at 8. In "     1/2 ts Salt" the 2
// falls on 7, which must be blank, so the half is refused. Without an amount the unit must be
// blank too and the text must begin exactly at 11, which "            Creme fraiche" misses by
// one.
TEST(IngredientColumns, AHalfHoldsAnAmountAUnitAndTextOrAContinuation) {
  const HalfCase cases[] = {
      {"      2 c  Flour", true},
      {"    1/2 ts Salt (to taste)", true},
      {"  1 1/2 lb Red potatoes; quartered", true},
      {"     16 oz Sour cream", true},
      {"      1    Egg", true},
      {"           Salt and pepper to taste", true},
      {"           - lengthwise & thinly sliced", true},
      {"           -the stems removed and", true},
      {"     1/2 ts Salt", false},  // one column to the right
      {"  Thaw potatoes about 30 min.", false},
      {"        TO MAKE THE FILLING:", false},  // a unit without an amount
      {"            Creme fraiche", false},     // text one column late
      {"   abc c  Flour", false},
      {"      2 c1 Flour", false},
      {"      / c  Flour", false},  // no digit in the amount
      {"          ", false},
      {"", false},
  };
  // The half is added to the message because all cases fail at this one line, and EXPECT lets the
  // loop go on to show each wrong answer in one run.
  for (const HalfCase& c : cases) EXPECT_EQ(IsIngredientHalf(c.half), c.ingredient) << c.half;
}

TEST(IngredientColumns, TwoColumnLineHasABlankAtColumn41AndAnIngredientRightOfIt) {
  EXPECT_TRUE(IsTwoColumnLine(TwoColumns("      2 c  Flour", "      1 ts Salt")));
  // An empty left column is allowed, as when only the right ingredient has a continuation.
  EXPECT_TRUE(IsTwoColumnLine(TwoColumns("", "           - thinly sliced")));
  // The right half is a good ingredient, but the letters of "Stir" stand in the amount columns of
  // the left, and both sides have to fit.
  EXPECT_FALSE(IsTwoColumnLine(TwoColumns("  Stir well.", "      1 ts Salt")));
  // The line ends with the blank at index 40, so there is no right half to judge.
  EXPECT_FALSE(IsTwoColumnLine(TwoColumns("      2 c  Flour", "")));
  EXPECT_FALSE(IsTwoColumnLine(std::string(40, 'x') + " " + "      1 ts Salt"));
  // 16 characters and 25 blanks fill indexes 0 to 40, so the x is the first character of the right
  // half and spoils its amount; the blank between the columns is there.
  EXPECT_FALSE(IsTwoColumnLine("      2 c  Flour" + std::string(25, ' ') + "x     1 ts Salt"));
  // The left half loses its padding: 16 characters remain of 40.
  EXPECT_EQ(LeftHalf(TwoColumns("      2 c  Flour", "      1 ts Salt")), "      2 c  Flour");
  // The right half keeps its trailing blank, unlike the left, whose blanks are mostly padding.
  EXPECT_EQ(RightHalf(TwoColumns("      2 c  Flour", "      1 ts Salt ")), "      1 ts Salt ");
}

}  // namespace
