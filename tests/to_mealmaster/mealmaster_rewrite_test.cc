// The Meal-Master ingredient rewriting: quantity fields with and without a
// fraction, the measure search and its reach, the ingredient-name path and
// the cut of long lines. Every expected line is worked out from the rules.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace {

// A measure list of our own with the first and last word of every group at
// its group's index; the other places hold words no test line contains.
const std::vector<std::pair<int, std::string>> kMeasureWords = {
    {0, "tablespoons"}, {17, "Tbsp"},    {18, "teaspoons"}, {32, "tsp"},     {33, "pints"},
    {42, "pt"},         {43, "cans"},    {52, "cn"},        {53, "pounds"},  {68, "lb"},
    {69, "ounces"},     {84, "oz"},      {85, "quarts"},    {94, "qt"},      {95, "cups"},
    {96, "cup"},        {102, "mugs"},   {103, "gallons"},  {117, "gal"},    {118, "packages"},
    {135, "pkg"},       {136, "heads"},  {168, "cloves"},   {169, "pinch"},  {170, "dash"},
};

void InstallMeasures(const std::vector<std::pair<int, std::string>>& words) {
  int next = 0;
  for (const auto& [index, word] : words) {
    for (; next < index; ++next) AddMeasureEntry("~" + std::to_string(next));
    AddMeasureEntry(word);
    ++next;
  }
}

void InstallLists() {
  ClearReferenceLists();
  InstallMeasures(kMeasureWords);
  AddIngredientEntry("salt\n");
  AddIngredientEntry("pepper\n");
}

std::string Rewrite(const std::string& text) {
  Line line;
  line.Assign(text);
  RewriteMealMasterIngredient(&line);
  return std::string(line.view());
}

struct RewriteCase {
  const char* name;
  std::string input;
  std::string expected;
  int vittles = 0;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class MealMasterRewrite : public testing::TestWithParam<RewriteCase> {
 protected:
  void SetUp() override { InstallLists(); }
  void TearDown() override {
    iVittlesPass = 0;
    ClearReferenceLists();
  }
};

TEST_P(MealMasterRewrite, RewritesTheLine) {
  const RewriteCase& c = GetParam();
  iVittlesPass = c.vittles;
  EXPECT_EQ(Rewrite(c.input), c.expected);
}

std::string Blanks(int n) { return std::string(n, ' '); }

INSTANTIATE_TEST_SUITE_P(
    MeasureGroups, MealMasterRewrite,
    testing::Values(
        RewriteCase{"FirstTablespoonWord", "2 tablespoons oil\n", "      2 T   oil\n"},
        RewriteCase{"LastTablespoonWord", "1 Tbsp oil\n", "      1 T   oil\n"},
        RewriteCase{"FirstTeaspoonWord", "2 teaspoons sugar\n", "      2 ts  sugar\n"},
        RewriteCase{"LastTeaspoonWord", "1 tsp salt\n", "      1 ts  salt\n"},
        RewriteCase{"FirstPintWord", "2 pints cream\n", "      2 pt  cream\n"},
        RewriteCase{"LastPintWord", "1 pt milk\n", "      1 pt  milk\n"},
        RewriteCase{"FirstCanWord", "2 cans beans\n", "      2 cn  beans\n"},
        RewriteCase{"LastCanWord", "1 cn corn\n", "      1 cn  corn\n"},
        RewriteCase{"FirstPoundWord", "2 pounds beef\n", "      2 lb  beef\n"},
        RewriteCase{"LastPoundWord", "1 lb pork\n", "      1 lb  pork\n"},
        RewriteCase{"FirstOunceWord", "4 ounces cheese\n", "      4 oz  cheese\n"},
        RewriteCase{"LastOunceWord", "8 oz ham\n", "      8 oz  ham\n"},
        // A quart becomes the unit "ea" with the word "quarts" opening the text.
        RewriteCase{"FirstQuartWord", "2 quarts stock\n", "      2 ea quarts  stock\n"},
        RewriteCase{"LastQuartWord", "1 qt water\n", "      1 ea quarts  water\n"},
        RewriteCase{"FirstCupWord", "2 cups flour\n", "      2 c   flour\n"},
        RewriteCase{"LastCupWord", "3 mugs tea\n", "      3 c   tea\n"},
        RewriteCase{"GallonIsEach", "2 gallons cider\n", "      2 ea  cider\n"},
        RewriteCase{"LastGallonWord", "1 gal juice\n", "      1 ea  juice\n"},
        RewriteCase{"PackageIsEach", "2 packages yeast\n", "      2 ea  yeast\n"},
        RewriteCase{"LastPackageWord", "1 pkg gelatin\n", "      1 ea  gelatin\n"},
        RewriteCase{"FirstEachWord", "2 heads garlic\n", "      2 ea  garlic\n"},
        RewriteCase{"LastEachWord", "3 cloves garlic\n", "      3 ea  garlic\n"},
        RewriteCase{"FirstWordPastTheGroups", "1 pinch salt\n", "      1 x   salt\n"},
        RewriteCase{"LaterWordPastTheGroups", "1 dash bitters\n", "      1 x   bitters\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    QuantityField, MealMasterRewrite,
    testing::Values(
        RewriteCase{"PlainFraction", "1/2 cup sugar\n", "    1/2 c   sugar\n"},
        RewriteCase{"MixedNumber", "1 1/2 cups milk\n", "  1 1/2 c   milk\n"},
        RewriteCase{"FractionKeepsFirstDenominatorDigit", "12/16 cup cream\n",
                    "   12/1 c   cream\n"},
        RewriteCase{"TwoDigitMixedNumberGetsOneBlank", "10 1/2 mugs cocoa\n",
                    " 10 1/2 ea mugs cocoa\n"},
        RewriteCase{"SlashFourAfterTheNumberStillAFraction", "1   1/2 cups flour\n",
                    " 1   1/2 ea cups flour\n"},
        RewriteCase{"WholeNumberOfTwoDigits", "12 eggs\n", "     12 ea  eggs\n"},
        RewriteCase{"WholeNumberOfThreeDigitsWidensTheField", "100 cloves garlic\n",
                    "     100 ea  garlic\n"},
        RewriteCase{"LargestNumber", "32767 cups flour\n", "     32767 c   flour\n"},
        RewriteCase{"NoMeasureKeepsTheBlankAfterTheNumber", "2 eggs\n", "      2 ea  eggs\n"},
        RewriteCase{"FractionWithoutMeasureSkipsDenominatorAndBlank", "1/2 onion\n",
                    "    1/2 ea onion\n"},
        RewriteCase{"MixedNumberWithoutMeasure", "1 1/2 onions\n", "  1 1/2 ea onions\n"},
        RewriteCase{"SlashFarAfterTheNumberIsNoFraction",
                    "2 tablespoons butter, or 1/2 stick\n", "      2 T   butter, or 1/2 stick\n"},
        RewriteCase{"SlashFarAfterTheNumberWithoutMeasure",
                    "3 eggs, or 1/2 cup egg substitute\n",
                    "      3 ea  eggs, or 1/2 cup egg substitute\n"},
        RewriteCase{"FractionEndingTheLineKeepsTheLineEnd", "2 1/2\n", "  2 1/2 ea \n"},
        RewriteCase{"SlashEndingTheLineKeepsTheLineEndOutOfTheField", "1/\n",
                    "    1/ ea \n"},
        RewriteCase{"ParenthesisBeforeTheSlashCancelsTheFraction", "1 (8 1/2 oz) can corn\n",
                    "      1 ea  (8 1/2 oz) can corn\n"},
        RewriteCase{"LeadingTabIsSkipped", "\t3 eggs\n", "      3 ea  eggs\n"},
        RewriteCase{"LeadingZerosAreNotPartOfTheNumber", "02 cups flour\n",
                    "      2 c   flour\n"},
        RewriteCase{"PlusSignIsAccepted", "+2 cups flour\n", "      2 c   flour\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    MeasureSearch, MealMasterRewrite,
    testing::Values(
        RewriteCase{"MeasureInsideALongerWordLeavesTheRestInTheText", "2 cupful rice\n",
                    "      2 c  ful rice\n"},
        RewriteCase{"MeasureEightAwayIsTooFar", "3 large cans tomatoes\n",
                    "      3 ea  large cans tomatoes\n"},
        RewriteCase{"MeasureEightAwayIsNearEnoughInTheVittlesPass",
                    "3 large cans tomatoes\n", "      3 cn  tomatoes\n", 1},
        RewriteCase{"MeasureSevenAwayIsNearEnoughInTheVittlesPass", "10 1/2 mugs cocoa\n",
                    " 10 1/2 c   cocoa\n", 1},
        RewriteCase{"MeasureAtPosition19IsAccepted", Blanks(17) + "2 cups flour\n",
                    "      2 c   flour\n"},
        RewriteCase{"MeasureAtPosition20IsNever", Blanks(18) + "2 cups flour\n",
                    "      2 ea  cups flour\n"},
        // A far measure word stands for the first "TITLE:" of the line.
        RewriteCase{"TitleMarkerStandsInForAFarMeasure", "1 xxxxxxxx cups TITLE: Soup\n",
                    "      1 c  E: Soup\n"},
        RewriteCase{"TitleMarkerMatchNeverSkipsTheLineEnd", "1 xxxx tablespoonsTITLE:\n",
                    "      1 T  \n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    NoQuantity, MealMasterRewrite,
    testing::Values(
        RewriteCase{"NumberedStepWithFullStop", "1. Mix well\n", "1. Mix well\n"},
        RewriteCase{"NumberedStepWithParenthesis", "2) Stir\n", "2) Stir\n"},
        RewriteCase{"Minutes", "5 minutes more\n", "5 minutes more\n"},
        RewriteCase{"TwoDigitMinutes", "10 minutes more\n", "10 minutes more\n"},
        RewriteCase{"Decimal", "1.5 cups\n", "1.5 cups\n"},
        RewriteCase{"Zero", "0 water\n", "0 water\n"},
        RewriteCase{"Negative", "-1 cup\n", "-1 cup\n"},
        RewriteCase{"NumberPastSixteenBitsKeepsItsDigits", "32768 cups flour\n",
                    "32768 cups flour\n"},
        RewriteCase{"DirectionText", "Stir well.\n", "Stir well.\n"},
        RewriteCase{"EmptyLine", "\n", "\n"},
        RewriteCase{"NothingAtAll", "", ""},
        RewriteCase{"IngredientAtPosition31", "Season the stew to taste with  salt\n",
                    "      1 ea salt\n"},
        RewriteCase{"IngredientAtPosition30StaysUnchanged",
                    "Season the stew to taste with salt\n",
                    "Season the stew to taste with salt\n"},
        RewriteCase{"IngredientNotEndingTheLine", "Add salt and then stir it in, and salt it\n",
                    "Add salt and then stir it in, and salt it\n"},
        RewriteCase{"NumberedStepEndingInAnIngredient",
                    "1. Season the stew to taste with pepper\n", "      1 ea pepper\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Length, MealMasterRewrite,
    testing::Values(
        RewriteCase{"EightyCharactersAreKeptWhole", "2 cups " + std::string(67, 'x') + "\n",
                    "      2 c   " + std::string(67, 'x') + "\n"},
        RewriteCase{"EightyOneCharactersAreCutTo79", "2 cups " + std::string(68, 'x') + "\n",
                    "      2 c   " + std::string(67, 'x')},
        RewriteCase{"PieceWithoutLineEndIsCutTo79", "2 cups " + std::string(72, 'x'),
                    "      2 c   " + std::string(67, 'x')}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

TEST(MealMasterRewriteTables, EmptyMeasureTableGivesEveryQuantityLineEach) {
  ClearReferenceLists();
  AddIngredientEntry("salt\n");
  EXPECT_EQ(Rewrite("2 cups flour\n"), "      2 ea  cups flour\n");
  EXPECT_EQ(Rewrite("1/2 cup sugar\n"), "    1/2 ea cup sugar\n");
  ClearReferenceLists();
}

TEST(MealMasterRewriteTables, EmptyIngredientTableLeavesNoQuantityLinesAlone) {
  ClearReferenceLists();
  InstallMeasures(kMeasureWords);
  EXPECT_EQ(Rewrite("Season the stew to taste with  salt\n"),
            "Season the stew to taste with  salt\n");
  ClearReferenceLists();
}

TEST(MealMasterRewriteTables, EmptyListLinesMatchNothing) {
  ClearReferenceLists();
  InstallMeasures({{0, ""}, {95, "cups"}});
  AddIngredientEntry("\n");
  AddIngredientEntry("salt\n");
  EXPECT_EQ(Rewrite("2 cups flour\n"), "      2 c   flour\n");
  EXPECT_EQ(Rewrite("3 eggs\n"), "      3 ea  eggs\n");
  EXPECT_EQ(Rewrite("Let the stew simmer for another hour or so\n"),
            "Let the stew simmer for another hour or so\n");
  EXPECT_EQ(Rewrite("Season the stew to taste with  salt\n"), "      1 ea salt\n");
  ClearReferenceLists();
}

TEST(MealMasterRewriteTables, MeasureListedEarlierWinsWhereverItStands) {
  ClearReferenceLists();
  InstallMeasures({{0, "spoons"}, {96, "cup"}});
  // "spoons" comes first in the list, so it wins although "cup" stands nearer.
  EXPECT_EQ(Rewrite("2 cup spoons\n"), "      2 T  \n");
  ClearReferenceLists();
}

}  // namespace
