// The rewriting of recipe lines into CompuChef ingredient lines: quantity
// field, unit field by measure group, the text after the measure, the
// ingredient table and the length cut.
#include "to_compuchef/compuchef_rewrite.h"

#include <string>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "to_compuchef/compuchef_test_tables.h"

namespace {

std::string Rewrite(const std::string& text) {
  Line line;
  line.Assign(text);
  RewriteCompuChefIngredient(&line);
  return std::string(line.view());
}

struct RewriteCase {
  const char* name;
  std::string input;
  std::string expected;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

class CompuChefRewriteTable : public testing::TestWithParam<RewriteCase> {
 protected:
  void SetUp() override { InstallTables(); }
};

TEST_P(CompuChefRewriteTable, RewritesTheLineAsItsRuleSays) {
  EXPECT_EQ(Rewrite(GetParam().input), GetParam().expected);
}

const std::string kCupLine = "       2        cup   ";  // quantity field and unit field

INSTANTIATE_TEST_SUITE_P(
    CompuChefRewrite, CompuChefRewriteTable,
    testing::Values(
        RewriteCase{"OneDigitWithMeasure", "2 cups flour\n", "       2        cup    flour\n"},
        RewriteCase{"MixedNumber", "1 1/2 cups flour\n", "       1 1/2    cup    flour\n"},
        RewriteCase{"PlainFraction", "1/2 cup sugar\n", "       1/2      cup    sugar\n"},
        RewriteCase{"WholeNumberWithoutMeasure", "3 eggs, beaten\n",
                    "       3        ea     eggs, beaten\n"},
        RewriteCase{"TwoDigits", "12 ounces chocolate\n", "       12       oz     chocolate\n"},
        RewriteCase{"ThreeDigitsWidenTheField", "125 large shrimp\n",
                    "       125       ea     shrimp\n"},
        RewriteCase{"LeadingBlanksBeforeTheQuantity", "  4 large eggs\n",
                    "       4        ea     eggs\n"},
        RewriteCase{"StepWithFullStop", "1. Preheat the oven\n", "1. Preheat the oven\n"},
        RewriteCase{"StepOfThreeDigitsWithFullStop", "123. Mix well\n", "123. Mix well\n"},
        RewriteCase{"StepWithParenthesis", "12) Stir in the cups\n", "12) Stir in the cups\n"},
        RewriteCase{"Minutes", "10 minutes on low heat\n", "10 minutes on low heat\n"},
        RewriteCase{"Inches", "2 inches of water in a pan\n", "2 inches of water in a pan\n"},
        RewriteCase{"ZeroTakesThePlainPath", "0 cups flour\n", "0 cups flour\n"},
        RewriteCase{"NegativeTakesThePlainPath", "-2 cups flour\n", "-2 cups flour\n"},
        RewriteCase{"ParenthesisBeforeSlashCancelsTheFraction", "2 (1/2 ounces) packages yeast\n",
                    "       2        oz    ) packages yeast\n"},
        RewriteCase{"SlashFarAfterTheQuantityIsNoFraction",
                    "2 tablespoons butter, or 1/2 stick\n",
                    "       2        Tbsp   butter, or 1/2 stick\n"},
        RewriteCase{"TwoDigitDenominatorKeepsItsFirstDigit", "1/16 teaspoon vanilla\n",
                    "       1/1      tsp    vanilla\n"},
        RewriteCase{"FractionWithoutMeasureSkipsDenominatorAndBlank", "1/2 lemon, juiced\n",
                    "       1/2      ea    lemon, juiced\n"},
        RewriteCase{"FractionEndingTheLineKeepsItsLineEnd", "2 1/2\n",
                    "       2 1/2    ea    \n"},
        RewriteCase{"LineEndAfterSlashStaysOutOfTheField", "1/\n", "       1/       ea    \n"},
        RewriteCase{"MeasureAtPosition19IsAccepted", "     2 heaping big cups flour\n",
                    "       2        cup    flour\n"},
        RewriteCase{"MeasureAtPosition20IsNot", "      2 heaping big cups flour\n",
                    "       2        ea     heaping big cups flour\n"},
        RewriteCase{"Measure17AfterTheQuantityIsAccepted", "2 heaping, round cups flour\n",
                    "       2        cup    flour\n"},
        RewriteCase{"Measure19AfterTheQuantityIsNot", "2 heaping, rounded cups flour\n",
                    "       2        ea     heaping, rounded cups flour\n"},
        RewriteCase{"TitleMarkerStandsInForAFarMeasure", "2 TITLE: something cups here\n",
                    "       2        cup   E: something cups here\n"},
        RewriteCase{"EarlierTableEntryWins", "1 cup or 8 ounces milk\n",
                    "       1        oz     milk\n"},
        RewriteCase{"IngredientAtColumn31IsNotAccepted", "Scatter over the top, add the salt\n",
                    "Scatter over the top, add the salt\n"},
        RewriteCase{"IngredientAtColumn32BecomesOneEach", "Sprinkle over the top, add the salt\n",
                    "       1         ea    salt\n"},
        RewriteCase{"IngredientNotEndingTheLineIsNotFound",
                    "Sprinkle over the top, add the salt.\n",
                    "Sprinkle over the top, add the salt.\n"},
        RewriteCase{"EmptyLineIsUnchanged", "\n", "\n"},
        RewriteCase{"NumberPastTheShortRangeIsNoQuantity", "40000 grains of rice\n",
                    "40000 grains of rice\n"},
        RewriteCase{"ResultOf80CharactersStaysWhole", "2 cups " + std::string(56, 'f') + "\n",
                    kCupLine + " " + std::string(56, 'f') + "\n"},
        RewriteCase{"ResultOf81CharactersIsCutTo79", "2 cups " + std::string(57, 'f') + "\n",
                    kCupLine + " " + std::string(56, 'f')}));

TEST(CompuChefRewrite, EachMeasureGroupWritesItsUnit) {
  struct Group {
    int index;
    const char* unit;
  };
  const Group groups[] = {
      {0, "Tbsp  "},   {17, "Tbsp  "}, {18, "tsp   "},  {32, "tsp   "},  {33, "pt    "},
      {42, "pt    "},  {43, "can   "}, {52, "can   "},  {53, "lb    "},  {68, "lb    "},
      {69, "oz    "},  {84, "oz    "}, {85, "qt    "},  {94, "qt    "},  {95, "cup   "},
      {102, "cup   "}, {103, "gal   "}, {117, "gal   "}, {118, "pkg   "}, {135, "pkg   "},
      {136, "ea    "}, {168, "ea    "}, {169, "x     "}, {299, "x     "},
  };
  for (const Group& g : groups) {
    InstallTables({{g.index, "bunch"}}, 300);
    EXPECT_EQ(Rewrite("2 bunch basil\n"), std::string("       2        ") + g.unit + " basil\n")
        << "measure at " << g.index;
  }
}

TEST(CompuChefRewrite, EmptyTablesMatchNothing) {
  ClearReferenceLists();
  EXPECT_EQ(Rewrite("2 cups flour\n"), "       2        ea     cups flour\n");
  EXPECT_EQ(Rewrite("Sprinkle over the top, add the salt\n"),
            "Sprinkle over the top, add the salt\n");
}

TEST(CompuChefRewrite, EmptyListEntriesOnlyKeepThePlacesOfTheOthers) {
  ClearReferenceLists();
  for (int i = 0; i < 96; ++i) ASSERT_TRUE(AddMeasureEntry(""));
  ASSERT_TRUE(AddMeasureEntry("cups"));
  ASSERT_TRUE(AddIngredientEntry("\n"));
  EXPECT_EQ(Rewrite("2 cups flour\n"), "       2        cup    flour\n");
  const std::string direction = "Stir the soup now and then while it slowly simmers.\n";
  EXPECT_EQ(Rewrite(direction), direction);
}

TEST(CompuChefRewrite, LineWithoutLineEndKeepsItsText) {
  InstallTables();
  EXPECT_EQ(Rewrite("2 cups flour"), "       2        cup    flour");
  EXPECT_EQ(Rewrite("1 1/2"), "       1 1/2    ea    ");
}

}  // namespace
