// The second pass into Meal-Master on small TEMPBOOK files: the ingredient
// block and its empty lines, the held lines, sub-headings, section labels, the
// end line, and how a recipe is closed where its lines run out.
#include "to_mealmaster/mealmaster_second_pass.h"

#include <gtest/gtest.h>

#include "to_mealmaster/mm_test_support.h"

namespace {

const std::string kTitle = "     Title: Stew\n";
const std::string kCategories = "Categories: Main\n";
const std::string kServings = "  Servings:  4\n";
// The opening that most cases share. Lines that follow it before the first ingredient are held
// back, so that they can come out after the ingredient list. It must stay below the three strings
// above, because strings at namespace scope are built from top to bottom within a file.
const std::string kFrame = kH + kTitle + kCategories + kServings;

// One run of the pass, as the text that goes in and the text that must come out. Both are whole
// files, so a line that is lost, doubled or moved to another recipe makes the comparison fail.
struct SecondPassCase {
  // Used as the gtest name, so it must be unique within its suite and free of blanks and
  // punctuation.
  const char* name;
  std::string tempbook;
  std::string mealmast;
};

// Keeps gtest from printing the bytes of the struct when a case fails. It must be in the same
// namespace as SecondPassCase to be found.
void PrintTo(const SecondPassCase& c, std::ostream* os) { *os << c.name; }

// Empty because each test makes its own PassRun and nothing is shared between cases. Two suites,
// one for the rules and one for the closing of recipes, feed the same test body.
class MealMasterSecondPassCase : public testing::TestWithParam<SecondPassCase> {};

TEST_P(MealMasterSecondPassCase, WritesTheSettledRecipeAndDeletesTempbook) {
  const SecondPassCase& c = GetParam();
  PassRun run;
  // Has to run before the check below, which looks at what the pass left behind.
  EXPECT_EQ(run.Run(MealMasterSecondPass, "TEMPBOOK", c.tempbook), c.mealmast);
  EXPECT_FALSE(run.tempbook_left());
}

// The first ingredient line opens a block, with an empty line before it. Inside, other lines are
// held, and two in a row end the block: an empty line comes out, then the held lines, indented by
// two blanks. In the second case "Sift it twice" stands alone, so the salt still belongs to the
// block. Of the two empty lines after it, the first is dropped and the second is written as two
// blanks. Quantities follow the rewriting's range: 32767 is one, 40000 is not. A run of 50 to 69
// dashes is dropped unless text follows, which makes it a sub-heading.
INSTANTIATE_TEST_SUITE_P(
    MealMasterSecondPass, MealMasterSecondPassCase,
    testing::Values(
        SecondPassCase{"OrigLineComesOutAfterTheIngredientList",
                       kFrame + "  Orig-Servings: 6\n\n      2 c   beef\n      1 T   salt\n\n"
                                "Brown the beef.\nSimmer it.\n" + kE,
                       kFrame + "\n      2 c   beef\n      1 T   salt\n\n    Orig-Servings: 6\n"
                                "  Brown the beef.\n  Simmer it.\n" + kE},
        SecondPassCase{"SingleNonIngredientLineInsideABlockIsHeld",
                       kFrame + "      2 c   flour\nSift it twice\n      1 ts  salt\n\n\n"
                                "Mix.\n" + kE,
                       kFrame + "\n      2 c   flour\n      1 ts  salt\n\n  Sift it twice\n  \n"
                                "  Mix.\n" + kE},
        SecondPassCase{"EmptyLineOutsideABlockIsTwoBlanks",
                       kH + "\n" + kTitle + kE,
                       kH + "  \n" + kTitle + kE},
        SecondPassCase{"SubHeadingOutsideABlockGetsAnEmptyLineFirst",
                       kH + "-----FILLING-----\n" + kE,
                       kH + "\n" + kDashes36 + "FILLING-----\n" + kE},
        SecondPassCase{"SubHeadingInsideABlockKeepsTheBlockGoing",
                       kFrame + "      2 c   beef\n-----FILLING-----\n      1 T   salt\n\n"
                                "Cook.\n" + kE,
                       kFrame + "\n      2 c   beef\n" + kDashes36 +
                           "FILLING-----\n      1 T   salt\n\n  Cook.\n" + kE},
        SecondPassCase{"SubHeadingAfterAHeldLineDoesNotEndTheBlock",
                       kFrame + "      2 c   beef\nnote\n  ---+ SAUCE\n      1 T   salt\n"
                                "\nCook.\n" + kE,
                       kFrame + "\n      2 c   beef\n" + kDashes36 + " SAUCE\n      1 T   salt\n\n"
                                "  note\n  Cook.\n" + kE},
        // A sub-heading form would drop the words before the dashes.
        SecondPassCase{"DashesAfterTextMakeNoSubHeading",
                       kFrame + "      2 c   beef\nBake --- or fry\n      1 T   salt\n\nCook.\n" +
                           kE + kH + "Serve ----- hot\n" + kE,
                       kFrame + "\n      2 c   beef\n      1 T   salt\n\n  Bake --- or fry\n"
                                "  Cook.\n" + kE + kH + "  Serve ----- hot\n" + kE},
        SecondPassCase{"LongSubHeadingIsWrittenWhole",
                       kH + "--- " + std::string(50, 'x') + "\n" + kE,
                       kH + "\n" + kDashes36 + " " + std::string(50, 'x') + "\n" + kE},
        SecondPassCase{"DashRunOf50To69WithNoTextIsDroppedInsideAndOutside",
                       kFrame + std::string(69, '-') + "\n      1 c   rice\n" +
                           std::string(50, '-') + " +\n\nCook.\n" + kE,
                       kFrame + "\n      1 c   rice\n\n  Cook.\n" + kE},
        SecondPassCase{"LongDashRunWithTextAfterIsASubHeading",
                       kFrame + "      1 c   rice\n" + std::string(50, '-') + " x\n\nCook.\n" +
                           kE,
                       kFrame + "\n      1 c   rice\n" + kDashes36 + " x\n\n  Cook.\n" + kE},
        SecondPassCase{"SeventyDashesOutsideABlockBecomeTheEndLine",
                       kH + "Serve hot.\n" + std::string(70, '-') + "+--\n",
                       kH + "  Serve hot.\n" + kE},
        // The section label's marker takes the line before the end line's test.
        SecondPassCase{"SeventyDashesAndFiveEqualsSignsOutsideABlockAreASectionLabel",
                       kH + "Serve hot.\n" + std::string(70, '-') + "=====\n" + kE,
                       kH + "  Serve hot.\n" + kE},
        SecondPassCase{"SeventyDashesWithTextAfterAreASubHeading",
                       kH + "Serve hot.\n" + std::string(70, '-') + "+-- x\n" + kE,
                       kH + "  Serve hot.\n\n" + kDashes36 + " x\n" + kE},
        SecondPassCase{"SectionLabelsAreDroppedInTheOuterLoop",
                       kH + "DIRECTIONS\nIngredients:\nDirections:\n=====\nQUAN    UNIT\n"
                            "  ==== DIRECTIONS: ====\n" + kE,
                       kH + "  QUAN    UNIT\n" + kE},
        SecondPassCase{"LabelThatEndsABlockIsDroppedAndAHeldOneIsWritten",
                       kFrame + "      1 c   rice\nDIRECTIONS\nQUAN    \nCook.\n" + kE,
                       kFrame + "\n      1 c   rice\n\n  DIRECTIONS\n  Cook.\n" + kE},
        // A label inside a line of text drops nothing.
        SecondPassCase{"LabelWithTextOnItsLineIsKept",
                       kH + "Follow the DIRECTIONS\n===== Notes =====\n" + kFrame +
                           "      1 c   rice\nnote\nQUAN    UNIT\n" + kFrame +
                           "      1 c   tea\nnote\nDirections: steep it\n" + kE,
                       kH + "  Follow the DIRECTIONS\n  ===== Notes =====\n" + kFrame +
                           "\n      1 c   rice\n\n  note\n  QUAN    UNIT\n" + kFrame +
                           "\n      1 c   tea\n\n  note\n  Directions: steep it\n" + kE},
        SecondPassCase{"NumberedStepIsNoIngredientLine",
                       kFrame + "10. Bake\n2) Stir\n-1 cup\n0 water\n" + kE,
                       kFrame + "  10. Bake\n  2) Stir\n  -1 cup\n  0 water\n" + kE},
        SecondPassCase{"NumberPastTheSixteenBitRangeIsNoIngredientLine",
                       kFrame + "+2 eggs\n32767 grains\n40000 grains\n\n" + kE,
                       kFrame + "\n+2 eggs\n32767 grains\n\n  40000 grains\n  \n" + kE},
        SecondPassCase{"LongLineIsIndentedWhole",
                       kH + std::string(79, 'y') + "rest\n" + kE,
                       kH + "  " + std::string(79, 'y') + "rest\n" + kE},
        SecondPassCase{"RestOfALongIngredientLineStaysOnItsLine",
                       kFrame + "      1 c   " + std::string(67, 'x') +
                           "\n      2 c   flour\n\n\n" + kE,
                       kFrame + "\n      1 c   " + std::string(67, 'x') +
                           "\n      2 c   flour\n\n  \n" + kE},
        SecondPassCase{"LongTitleLineIsWrittenWhole",
                       kH + "     Title: " + std::string(69, 't') + "\n" + kE,
                       kH + "     Title: " + std::string(69, 't') + "\n" + kE},
        SecondPassCase{"EmptyTempbookWritesNothing", "", ""}),
    [](const testing::TestParamInfo<SecondPassCase>& info) { return info.param.name; });

// Where a recipe's lines run out before two non-ingredient lines end its block,
// the recipe is closed anyway and no held line is lost or moved to another recipe.
INSTANTIATE_TEST_SUITE_P(
    MealMasterSecondPassClosing, MealMasterSecondPassCase,
    testing::Values(
        SecondPassCase{"EndLineInsideABlockEndsTheBlockThenTheRecipe",
                       kFrame + "  Orig-Servings: 2\n      1 c   water\n" + kE + kH + kTitle,
                       kFrame + "\n      1 c   water\n\n    Orig-Servings: 2\n" + kE + kH + kTitle},
        SecondPassCase{"EndLineAfterOneHeldLineInsideABlock",
                       kFrame + "      1 c   water\nBoil it.\n" + kE,
                       kFrame + "\n      1 c   water\n\n  Boil it.\n" + kE},
        SecondPassCase{"HeldLinesOfARecipeWithoutIngredientsComeBeforeItsEnd",
                       kFrame + "  Orig-Servings: 1\nJust boil water.\n\n" + kE + kFrame +
                           "      1 c   tea\n\n\n" + kE,
                       kFrame + "    Orig-Servings: 1\n  Just boil water.\n" + kE + kFrame +
                           "\n      1 c   tea\n\n  \n" + kE},
        SecondPassCase{"HeaderInsideABlockEndsTheBlock",
                       kFrame + "      1 c   water\nnote\n" + kH + kTitle,
                       kFrame + "\n      1 c   water\n\n  note\n" + kH + kTitle},
        SecondPassCase{"HeldLinesStayWithTheirRecipeWhenTheNextHeaderComes",
                       kFrame + "Stir.\n" + kH + kTitle,
                       kFrame + "  Stir.\n" + kH + kTitle},
        SecondPassCase{"EndOfTempbookInsideABlockClosesIt",
                       kFrame + "      1 c   water\nServe",
                       kFrame + "\n      1 c   water\n\n  Serve\n"},
        SecondPassCase{"HeldLinesWaitingAtTheEndOfTempbookAreWritten",
                       kFrame + "  Orig-Servings: 3\n\nServe cold.\n",
                       kFrame + "    Orig-Servings: 3\n  Serve cold.\n"},
        SecondPassCase{"LastLineWithoutLineEndGetsOne",
                       kH + "Serve", kH + "  Serve\n"}),
    [](const testing::TestParamInfo<SecondPassCase>& info) { return info.param.name; });

// Shows that the held lines have no fixed limit, and that the rule of two lines in a row applies
// only inside a block: 250 lines come before the first ingredient and none of them is written
// early.
TEST(MealMasterSecondPass, HoldsAnyNumberOfLines) {
  std::string notes;
  std::string indented;
  for (int i = 0; i < 250; ++i) {
    // The number in each line makes a lost or swapped line visible. The expected text grows in
    // step with the input and differs from it by the two blanks of the indent.
    notes += "note " + std::to_string(i) + "\n";
    indented += "  note " + std::to_string(i) + "\n";
  }
  PassRun run;
  // The rice opens the block ahead of all the notes, and the two empty lines after it end the
  // block. The first of them leaves no line of its own, and the second comes out as two blanks
  // behind the last note, so the order of arrival is kept among the held lines. The input stops
  // there, without an end line, and nothing is added for it.
  EXPECT_EQ(run.Run(MealMasterSecondPass, "TEMPBOOK", kFrame + notes + "      1 c   rice\n\n\n"),
            kFrame + "\n      1 c   rice\n\n" + indented + "  \n");
}

}  // namespace
