// The second pass into CompuChef on small work files: indenting, the
// ingredient list with its held lines and directions section, sub-headings,
// and the closing of every recipe.
#include "to_compuchef/compuchef_second_pass.h"

#include <string>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"
#include "to_compuchef/compuchef_fixed_lines.h"
#include "to_compuchef/compuchef_test_tables.h"

namespace {

// The fixed lines carry no line end of their own, so these copies add it for joining into whole
// files.
const std::string kIngredients = std::string(szCCIngredients) + "\n";
const std::string kDirections = std::string(szCCDirections) + "\n";
const std::string kBanner = std::string(szCCBanner) + "\n";
// A sub-heading gets these 36 dashes in place of its own leading run, whatever the length of that
// run. Dashes after the text stay: "-----Cake-----" goes out as the stem followed by "Cake-----".
const std::string kStem(36, '-');

// Writes `tempbook` as TEMPBOOK, runs the pass into an empty COMPCHEF and
// returns what COMPCHEF received, with LF line ends.
std::string RunSecondPass(const std::string& tempbook, bool* tempbook_left = nullptr) {
  // The pass takes no arguments. It finds its input by the bare name TEMPBOOK and its output
  // through the shared fpSplit table, so both must be in place before the call.
  ScratchDir dir(true);
  WriteFile("TEMPBOOK", tempbook);
  fpSplit[kCompuChef] = DosFile::OpenForWriting("COMPCHEF");
  CompuChefSecondPass();
  // Closing comes before reading, so that output still on its way to the disk is in the file when
  // it is compared.
  fpSplit[kCompuChef]->Close();
  fpSplit[kCompuChef].reset();
  // This has to be asked here, while the scratch directory still exists; after the return the
  // answer would be false for any pass.
  if (tempbook_left != nullptr) *tempbook_left = FileExists("TEMPBOOK");
  std::string bytes = ReadFile("COMPCHEF");
  std::string text = FromDos(bytes);
  // A bare LF in the output would come back from Dos() as CR LF and so differ from the bytes read.
  EXPECT_EQ(Dos(text), bytes) << "every line end goes out as CR LF";
  return text;
}

// Outside the ingredient list a line gains two blanks, even an empty one, while the section
// headings and the banner are copied as they are. Ingredient lines already stand in their columns
// and get no indent either. The servings note comes before the first ingredient, so it is held
// back and written as the first line of the directions; the blank line after it is lost.
TEST(CompuChefSecondPass, FinishesTheRecipeOfTheFirstPass) {
  const std::string tempbook = std::string(szCCStars) + "\n" +
                               "    *****  Chicken Soup *****\n" +
                               std::string(szCCStars) + "\n" +
                               "\n" +
                               "    Categories:  Soups  Chicken\n" +
                               "\n" +
                               std::string(szCCCalories) + "\n" +
                               std::string(szCCFatGrams) + "\n" +
                               std::string(szCCCholesterol) + "\n" +
                               "\n" + kIngredients +
                               "  Orig-Servings: 4\n" +
                               "\n" +
                               "       2        cup    water\n" +
                               "       1        Tbsp   salt\n" +
                               "Boil the water.\n" +
                               "Serve hot.\n" + kBanner +
                               "\n";
  const std::string expected = "  " + std::string(szCCStars) + "\n" +
                               "      *****  Chicken Soup *****\n" +
                               "  " + std::string(szCCStars) + "\n" +
                               "  \n" +
                               "      Categories:  Soups  Chicken\n" +
                               "  \n" +
                               "  " + std::string(szCCCalories) + "\n" +
                               "  " + std::string(szCCFatGrams) + "\n" +
                               "  " + std::string(szCCCholesterol) + "\n" +
                               "  \n" + kIngredients +
                               "\n" +
                               "       2        cup    water\n" +
                               "       1        Tbsp   salt\n" +
                               "\n" + kDirections +
                               "\n" +
                               "    Orig-Servings: 4\n" +
                               "  Boil the water.\n" +
                               "  Serve hot.\n" + kBanner +
                               "  \n";
  bool tempbook_left = true;
  EXPECT_EQ(RunSecondPass(tempbook, &tempbook_left), expected);
  EXPECT_FALSE(tempbook_left);
}

// One line of text does not end the list, since an ingredient may still follow, as the salt does
// here. The line is held meanwhile and comes out ahead of "Mix.", so the text keeps its order
// although it leaves its place between the ingredients.
TEST(CompuChefSecondPass, SingleTextLineAmongIngredientsMovesToTheDirections) {
  EXPECT_EQ(RunSecondPass(kIngredients +
                          "       2        cup    flour\n"
                          "or use cake flour\n"
                          "       1        tsp    salt\n"
                          "Mix.\n"
                          "Bake.\n" +
                          kBanner),
            kIngredients +
                "\n"
                "       2        cup    flour\n"
                "       1        tsp    salt\n"
                "\n" +
                kDirections +
                "\n"
                "  or use cake flour\n"
                "  Mix.\n"
                "  Bake.\n" +
                kBanner);
}

// Inside the list a sub-heading follows the ingredient directly; outside it a blank line goes
// first, as for "Cake" and for the last two. The line of 50 dashes has no text to serve as a
// heading and is left out. Plus signs count as part of the run: 3 dashes and 48 plus signs before
// " rule" are replaced together by the stem.
TEST(CompuChefSecondPass, DashRunsBecomeSubHeadingsUnlessTooLong) {
  EXPECT_EQ(RunSecondPass("-----Cake-----\n" + kIngredients +
                          "       2        cup    flour\n"
                          "---Frosting---\n"
                          "       1        cup    sugar\n" +
                          std::string(50, '-') + "\n" +
                          "Spread.\n"
                          "Serve.\n"
                          "---" + std::string(48, '+') + " rule\n" +
                          std::string(49, '-') + "x\n" + kBanner),
            "\n" + kStem + "Cake-----\n" + kIngredients +
                "\n"
                "       2        cup    flour\n" +
                kStem + "Frosting---\n" +
                "       1        cup    sugar\n"
                "\n" +
                kDirections +
                "\n"
                "  Spread.\n"
                "  Serve.\n"
                // a long run with text after it is a heading
                "\n" +
                kStem + " rule\n" +
                "\n" +
                kStem + "x\n" + kBanner);
}

// Only a run at the start of the line counts. The first line is ordinary text before the list, and
// "Sift ---- twice" is held like any text between two ingredients and moves to the directions.
TEST(CompuChefSecondPass, DashesAfterTextMakeNoSubHeading) {
  EXPECT_EQ(RunSecondPass("Bake --- or fry\n" + kIngredients +
                          "       2        cup    flour\n"
                          "Sift ---- twice\n"
                          "       1        cup    sugar\n"
                          "Mix.\n"
                          "Bake.\n"),
            "  Bake --- or fry\n" + kIngredients +
                "\n"
                "       2        cup    flour\n"
                "       1        cup    sugar\n"
                "\n" +
                kDirections +
                "\n"
                "  Sift ---- twice\n"
                "  Mix.\n"
                "  Bake.\n");
}

// Three dashes are enough for a sub-heading. The text after them has 44 characters and a line end,
// which with the 36 dashes of the stem makes a line of 80 characters, and none of it may be cut.
TEST(CompuChefSecondPass, LongSubHeadingIsWrittenWhole) {
  const std::string rest = std::string(40, 'a') + "bcde\n";  // 45 characters
  EXPECT_EQ(RunSecondPass("--" + std::string("-") + rest), "\n" + kStem + rest);
}

// The Meal-Master header, title and categories lines keep their own columns, but the ordinary text
// after them is indented again. The header also ends the open list without the blank line and
// directions heading that held text would bring.
TEST(CompuChefSecondPass, MealMasterLinesAreCopiedWithoutIndent) {
  EXPECT_EQ(RunSecondPass(kIngredients + std::string(szMMHeader) + "\n" +
                          "     Title: Soup\n"
                          "Categories: Soup\n"
                          "Some text\n"),
            kIngredients + std::string(szMMHeader) + "\n" +
                "     Title: Soup\n"
                "Categories: Soup\n"
                "  Some text\n");
}

// A marker line is dropped when nothing but blanks or equal signs surrounds the word, both before
// the list and inside it. The directions heading is still written after the flour, although no
// text is left to stand under it.
TEST(CompuChefSecondPass, MarkerLinesAreDropped) {
  EXPECT_EQ(RunSecondPass("Ingredients:\n"
                          "=====\n"
                          "Directions:\n"
                          "  ==== Ingredients: ====\n" +
                          kIngredients +
                          "       2        cup    flour\n"
                          "\n"
                          "QUAN    \n"),
            kIngredients +
                "\n"
                "       2        cup    flour\n"
                "\n" +
                kDirections + "\n");
}

// The counterpart of the test above: the same markers followed by words of their own are recipe
// text and must survive. The QUAN line is not an ingredient either, so it ends up under the
// directions.
TEST(CompuChefSecondPass, MarkerInsideALineOfTextDropsNothing) {
  EXPECT_EQ(RunSecondPass("Ingredients: for the crust\n"
                          "===== Notes =====\n" +
                          kIngredients +
                          "       2        cup    flour\n"
                          "\n"
                          "QUAN    UNIT    ITEM\n"),
            "  Ingredients: for the crust\n"
            "  ===== Notes =====\n" +
                kIngredients +
                "\n"
                "       2        cup    flour\n"
                "\n" +
                kDirections +
                "\n"
                "  QUAN    UNIT    ITEM\n");
}

// A leading number makes an ingredient only if no period or closing parenthesis follows it. Taken
// as quantities, "1. Mix it." and "3) Cool it." would stay in the list and the directions would be
// lost among the ingredients.
TEST(CompuChefSecondPass, NumberedStepsAreNoQuantities) {
  EXPECT_EQ(RunSecondPass(kIngredients +
                          "       2        cup    flour\n"
                          "1. Mix it.\n"
                          "12. Bake it.\n"
                          "3) Cool it.\n"),
            kIngredients +
                "\n"
                "       2        cup    flour\n"
                "\n" +
                kDirections +
                "\n"
                "  1. Mix it.\n"
                "  12. Bake it.\n"
                "  3) Cool it.\n");
}

// No ingredient ever comes, so the banner itself has to close the list: blank line, directions
// heading, held lines, then the banner. Held any longer, the lines would slip into the next
// recipe, whose first line of stars follows here.
TEST(CompuChefSecondPass, HeldLinesWaitingAtTheBannerStayWithTheirRecipe) {
  EXPECT_EQ(RunSecondPass(kIngredients +
                          "  Orig-Servings: 2\n"
                          "\n"
                          "Just mix everything.\n" +
                          kBanner + std::string(szCCStars) + "\n"),
            kIngredients + "\n" + kDirections +
                "\n"
                "    Orig-Servings: 2\n"
                "  Just mix everything.\n" +
                kBanner + "  " + std::string(szCCStars) + "\n");
}

// The first recipe holds no text when its banner comes, so it gets the closing blank line but no
// directions heading. The second holds "Stir." and gets both. Its list starts afresh, with nothing
// carried over from the first.
TEST(CompuChefSecondPass, ListStillOpenAtTheBannerIsEndedFirst) {
  EXPECT_EQ(RunSecondPass(kIngredients +
                          "       2        cup    flour\n"
                          "       1        tsp    salt\n" +
                          kBanner + kIngredients +
                          "       3        ea     eggs\n"
                          "Stir.\n" +
                          kBanner + "after\n"),
            kIngredients +
                "\n"
                "       2        cup    flour\n"
                "       1        tsp    salt\n"
                "\n" +
                kBanner + kIngredients +
                "\n"
                "       3        ea     eggs\n"
                "\n" +
                kDirections +
                "\n"
                "  Stir.\n" +
                kBanner + "  after\n");
}

// "Stir." is a single line of text and so still held when the input ends. The end of the file must
// close the list as a banner does, but it adds no banner.
TEST(CompuChefSecondPass, EndOfWorkFileInsideAListEndsTheList) {
  EXPECT_EQ(RunSecondPass(kIngredients +
                          "       2        cup    flour\n"
                          "Stir.\n"),
            kIngredients +
                "\n"
                "       2        cup    flour\n"
                "\n" +
                kDirections +
                "\n"
                "  Stir.\n");
}

// The shortest such case: a list with no ingredient and one held note. The heading for the
// directions is written just to give that note a place.
TEST(CompuChefSecondPass, HeldLinesWaitingAtTheEndOfTheWorkFileAreWritten) {
  EXPECT_EQ(RunSecondPass(kIngredients + "  Orig-Servings: 2\n"),
            kIngredients + "\n" + kDirections + "\n" + "    Orig-Servings: 2\n");
}

// Before the first ingredient even 250 lines of text in a row leave the list open, so the flour
// after them is still written as an ingredient. The lines then follow in their old order, ahead of
// "Mix." and "Bake.".
TEST(CompuChefSecondPass, HeldLinesHaveNoFixedLimit) {
  std::string tempbook = kIngredients;
  std::string directions;
  for (int i = 0; i < 250; ++i) {
    tempbook += "Step " + std::to_string(i) + "\n";
    directions += "  Step " + std::to_string(i) + "\n";
  }
  tempbook += "       2        cup    flour\nMix.\nBake.\n";
  EXPECT_EQ(RunSecondPass(tempbook), kIngredients + "\n       2        cup    flour\n\n" +
                                         kDirections + "\n" + directions +
                                         "  Mix.\n  Bake.\n");
}

TEST(CompuChefSecondPass, LongLinesAreReadAndWrittenWhole) {
  const std::string text(79, 'x');
  const std::string ingredient = "       2        cup    " + std::string(90, 'f') + "\n";
  EXPECT_EQ(RunSecondPass(text + "y\n" + kIngredients + ingredient +
                          "       1        tsp    salt\n"),
            "  " + text + "y\n" + kIngredients + "\n" + ingredient +
                "       1        tsp    salt\n\n");
}

// The later pieces must not pass for new lines of text. Each would then get its own indent, and
// the expected output has two blanks before the first piece only.
TEST(CompuChefSecondPass, LinePastOneReadIsHeldWholeAndWrittenWhole) {
  // Read in pieces; the rest follows the first piece into the held lines.
  const std::string note(DosFile::kWholeLineLimit + 1000, 'n');
  EXPECT_EQ(RunSecondPass(kIngredients + "       2        cup    flour\n" + note + "\nMix.\n"),
            kIngredients + "\n       2        cup    flour\n\n" + kDirections + "\n  " + note +
                "\n  Mix.\n");
}

// No heading or blank line may appear when no list was ever opened, and the work file is removed
// even though it held nothing.
TEST(CompuChefSecondPass, EmptyWorkFileWritesNothing) {
  bool tempbook_left = true;
  EXPECT_EQ(RunSecondPass("", &tempbook_left), "");
  EXPECT_FALSE(tempbook_left);
}

}  // namespace
