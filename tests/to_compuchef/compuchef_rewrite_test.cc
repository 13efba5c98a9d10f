// The rewriting of recipe lines into CompuChef ingredient lines: quantity
// field, unit field by measure group, the measure word right after the
// quantity and what stays of it, the ingredient table and whole lines of any
// length. Every expected line is worked out from the rules.
#include "to_compuchef/compuchef_rewrite.h"

#include <string>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "to_compuchef/compuchef_test_tables.h"

namespace {

// The whole-line form, and the form for a line of one read, which must agree
// on every line that fits a read.
std::string Rewrite(const std::string& text) {
  std::string whole = text;
  RewriteCompuChefIngredient(&whole);
  if (text.size() <= Line::kReadLimit) {
    Line line;
    line.Assign(text);
    RewriteCompuChefIngredient(&line);
    EXPECT_EQ(std::string(line.view()), whole) << "the Line form of '" << text << "'";
  }
  return whole;
}

std::string Blanks(int n) { return std::string(n, ' '); }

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
        // "large" stands at a place of the "each" group: the unit field
        // "ea" does not say it, so it stays.
        RewriteCase{"ThreeDigitsWidenTheField", "125 large shrimp\n",
                    "       125       ea     large shrimp\n"},
        RewriteCase{"LeadingBlanksBeforeTheQuantity", "  4 large eggs\n",
                    "       4        ea     large eggs\n"},
        RewriteCase{"WordPastTheGroupsStays", "2 pinch salt\n", "       2        x      pinch salt\n"},
        RewriteCase{"StepWithFullStop", "1. Preheat the oven\n", "1. Preheat the oven\n"},
        RewriteCase{"StepOfThreeDigitsWithFullStop", "123. Mix well\n", "123. Mix well\n"},
        RewriteCase{"StepWithParenthesis", "12) Stir in the cups\n", "12) Stir in the cups\n"},
        RewriteCase{"Minutes", "10 minutes on low heat\n", "10 minutes on low heat\n"},
        RewriteCase{"Inches", "2 inches of water in a pan\n", "2 inches of water in a pan\n"},
        RewriteCase{"ZeroTakesThePlainPath", "0 cups flour\n", "0 cups flour\n"},
        RewriteCase{"NegativeTakesThePlainPath", "-2 cups flour\n", "-2 cups flour\n"},
        RewriteCase{"ParenthesisBeforeSlashCancelsTheFraction", "2 (1/2 ounces) packages yeast\n",
                    "       2        ea     (1/2 ounces) packages yeast\n"},
        RewriteCase{"TextBetweenQuantityAndMeasureIsKept", "1 (15 oz.) can black beans\n",
                    "       1        ea     (15 oz.) can black beans\n"},
        RewriteCase{"SlashFarAfterTheQuantityIsNoFraction",
                    "2 tablespoons butter, or 1/2 stick\n",
                    "       2        Tbsp   butter, or 1/2 stick\n"},
        RewriteCase{"FractionKeepsItsWholeDenominator", "1/16 teaspoon vanilla\n",
                    "       1/16     tsp    vanilla\n"},
        RewriteCase{"MixedNumberKeepsItsWholeDenominator", "1 1/16 cups flour\n",
                    "       1 1/16   cup    flour\n"},
        RewriteCase{"FractionWiderThanTheField", "1/1234567890 cup sugar\n",
                    "       1/1234567890 cup    sugar\n"},
        RewriteCase{"FractionWithoutMeasureKeepsWhatFollowsTheDenominator",
                    "1/2-inch cubes of bread\n", "       1/2      ea    -inch cubes of bread\n"},
        RewriteCase{"FractionWithoutMeasureSkipsDenominatorAndBlank", "1/2 lemon, juiced\n",
                    "       1/2      ea    lemon, juiced\n"},
        RewriteCase{"FractionEndingTheLineKeepsItsLineEnd", "2 1/2\n",
                    "       2 1/2    ea    \n"},
        RewriteCase{"LineEndAfterSlashStaysOutOfTheField", "1/\n", "       1/       ea    \n"},
        // Blanks between the quantity and the measure count as one, and the
        // blanks before the text are written as one.
        RewriteCase{"MeasureAtPosition19IsAccepted", "2" + Blanks(18) + "cups flour\n",
                    "       2        cup    flour\n"},
        RewriteCase{"MeasureAtPosition20IsNot", "2" + Blanks(19) + "cups flour\n",
                    "       2        ea     cups flour\n"},
        RewriteCase{"ColumnLayoutReachesItsUnit", "       2        cups   water\n",
                    "       2        cup    water\n"},
        // Only blanks may stand between the quantity and its measure word.
        RewriteCase{"WordsBeforeTheMeasureKeepItFromTheUnit", "2 heaping, round cups flour\n",
                    "       2        ea     heaping, round cups flour\n"},
        RewriteCase{"Measure19AfterTheQuantityIsNot", "2 heaping, rounded cups flour\n",
                    "       2        ea     heaping, rounded cups flour\n"},
        RewriteCase{"TitleMarkerIsNoMeasure", "2 TITLE: something cups here\n",
                    "       2        ea     TITLE: something cups here\n"},
        RewriteCase{"MeasureFartherOnIsNoUnitThoughListedEarlier", "1 cup or 8 ounces milk\n",
                    "       1        cup    or 8 ounces milk\n"},
        // Only a name alone on its line is an ingredient without a quantity.
        RewriteCase{"IngredientAtColumn31IsNotAccepted", Blanks(30) + "salt\n",
                    Blanks(30) + "salt\n"},
        RewriteCase{"IngredientAtColumn32BecomesOneEach", Blanks(31) + "salt\n",
                    "       1         ea    salt\n"},
        RewriteCase{"IngredientAfterTabsAndBlanksBecomesOneEach", "\t" + Blanks(33) + "parsley\n",
                    "       1         ea    parsley\n"},
        RewriteCase{"DirectionEndingInAnIngredientIsUnchanged",
                    "Sprinkle over the top, add the salt\n",
                    "Sprinkle over the top, add the salt\n"},
        RewriteCase{"MixRicottaEggParsley", "Cook the ziti until tender. Mix ricotta, egg, parsley\n",
                    "Cook the ziti until tender. Mix ricotta, egg, parsley\n"},
        RewriteCase{"IngredientNotEndingTheLineIsNotFound",
                    "Sprinkle over the top, add the salt.\n",
                    "Sprinkle over the top, add the salt.\n"},
        RewriteCase{"EmptyLineIsUnchanged", "\n", "\n"},
        RewriteCase{"NumberPastTheShortRangeIsNoQuantity", "40000 grains of rice\n",
                    "40000 grains of rice\n"},
        RewriteCase{"ResultOf80CharactersStaysWhole", "2 cups " + std::string(56, 'f') + "\n",
                    kCupLine + " " + std::string(56, 'f') + "\n"},
        RewriteCase{"ResultOf81CharactersIsKeptWhole", "2 cups " + std::string(57, 'f') + "\n",
                    kCupLine + " " + std::string(57, 'f') + "\n"},
        RewriteCase{"LineOf93CharactersIsRewrittenWhole",
                    "9x13 dish; pour the sauce over the noodles and cover with foil. "
                    "Bake at 350 F for 30 minutes.\n",
                    "       9        ea    x13 dish; pour the sauce over the noodles and cover "
                    "with foil. Bake at 350 F for 30 minutes.\n"},
        RewriteCase{"LongLineWithAMeasureKeepsAllItsText", "1 cup " + std::string(300, 'y') + "\n",
                    "       1        cup    " + std::string(300, 'y') + "\n"},
        RewriteCase{"LongLineOfAnIngredientAloneIsOneEach", Blanks(200) + "salt\n",
                    "       1         ea    salt\n"}));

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
    // From the "each" group on the field does not say "bunch", which stays.
    std::string text = g.index >= 136 ? " bunch basil\n" : " basil\n";
    EXPECT_EQ(Rewrite("2 bunch basil\n"), std::string("       2        ") + g.unit + text)
        << "measure at " << g.index;
  }
}

TEST(CompuChefRewrite, MeasureWordsTheFieldDoesNotSayStay) {
  InstallTables({{103, "gallon"}, {131, " pkg"}, {139, " md "}, {140, "stalks"}, {177, " cloves"}}, 200);
  EXPECT_EQ(Rewrite("1 gallon milk\n"), "       1        gal    milk\n");
  EXPECT_EQ(Rewrite("1 pkg yeast\n"), "       1        pkg    yeast\n");
  EXPECT_EQ(Rewrite("1 md onion\n"), "       1        ea     md onion\n");
  EXPECT_EQ(Rewrite("2 stalks celery\n"), "       2        ea     stalks celery\n");
  EXPECT_EQ(Rewrite("4 cloves garlic\n"), "       4        x      cloves garlic\n");
}

TEST(CompuChefRewrite, EachIsNotRepeated) {
  InstallTables({{136, " each"}, {137, "EA."}, {138, "pieces"}});
  EXPECT_EQ(Rewrite("2 each eggs\n"), "       2        ea     eggs\n");
  EXPECT_EQ(Rewrite("       2        EA.    eggs\n"), "       2        ea     eggs\n");
  EXPECT_EQ(Rewrite("2 pieces chicken\n"), "       2        ea     pieces chicken\n");
}

TEST(CompuChefRewrite, MeasureInsideAWordIsNone) {
  // A list that holds "t " but not "qt": two quarts are no two teaspoons.
  InstallTables({{18, "t "}});
  EXPECT_EQ(Rewrite("2 qt water\n"), "       2        ea     qt water\n");
  EXPECT_EQ(Rewrite("2 t water\n"), "       2        tsp   water\n");
}

TEST(CompuChefRewrite, EarlierTableEntryWinsWhereBothStand) {
  InstallTables({{0, "cup"}, {95, "cups"}});
  EXPECT_EQ(Rewrite("2 cups flour\n"), "       2        Tbsp  s flour\n");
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
