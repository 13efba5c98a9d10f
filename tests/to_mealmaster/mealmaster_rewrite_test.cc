// The Meal-Master ingredient rewriting: quantity fields with and without a
// fraction, the measure word right after the quantity and what stays of it,
// the ingredient-name path, whole lines of any length, and the continuation
// lines of long ingredients. Every expected line is worked out from the rules.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "recipe/line_corpus.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace {

// A measure list of our own with the first and last word of every group at
// its group's index; the other places hold words no test line contains.
const std::vector<std::pair<int, std::string>> kMeasureWords = {
    {0, "tablespoons"}, {17, "Tbsp"},    {18, "teaspoons"}, {31, "tsp"},     {32, " t "},
    {33, "pints"},      {42, "pt"},      {43, "cans"},      {44, " can "},   {52, "cn"},
    {53, "pounds"},     {68, "lb"},      {69, "ounces"},    {84, "oz"},      {85, "quarts"},
    {94, "qt"},         {95, "cups"},    {96, "cup"},       {102, "mugs"},   {103, "gallons"},
    {117, "gal"},       {118, "packages"}, {135, "pkg"},    {136, "heads"},  {137, " each"},
    {138, "EA."},       {139, " md "},   {140, "stalks"},   {168, "cloves"},   {169, "pinch"},  {170, "dash"},
};

// The place of an entry in the measure table decides the unit it gives, so the gaps are filled
// until a word lands at its own index. Between {0, "tablespoons"} and {17, "Tbsp"}, next runs from
// 1 to 17 and adds "~1" to "~16". The table must start empty and the pairs must come in rising
// order: an index below next adds no filler, and its word would land at next, perhaps in another
// unit's group.
void InstallMeasures(const std::vector<std::pair<int, std::string>>& words) {
  int next = 0;
  for (const auto& [index, word] : words) {
    for (; next < index; ++next) AddMeasureEntry("~" + std::to_string(next));
    AddMeasureEntry(word);
    ++next;
  }
}

// Clearing has to come first, because entries are appended: measures left from another test would
// push these words to higher indexes and so to other units. The ingredient names are added with
// their line end, the measure words without one.
void InstallLists() {
  ClearReferenceLists();
  InstallMeasures(kMeasureWords);
  AddIngredientEntry("salt\n");
  AddIngredientEntry("pepper\n");
  AddIngredientEntry("butter\n");
  AddIngredientEntry("parsley\n");
}

// The whole-line form, and the form for a line of one read, which must agree
// on every line that fits a read; the form that hands out a view agrees on
// every line.
std::string Rewrite(const std::string& text) {
  // The in-place form works on a copy, so that text is still the unchanged input when the other
  // two forms read it.
  std::string whole = text;
  RewriteMealMasterIngredient(&whole);
  // The view is copied into a string before another form runs, so the comparison does not depend
  // on how long the viewed characters last. EXPECT is needed here rather than ASSERT, since a
  // fatal gtest assertion can't be used in a function that returns a value.
  EXPECT_EQ(std::string(RewrittenMealMasterIngredient(text)), whole) << "the view of '" << text << "'";
  // The size compared here includes the line end, if the text has one. A longer text is checked in
  // the two other forms alone.
  if (text.size() <= Line::kReadLimit) {
    Line line;
    line.Assign(text);
    RewriteMealMasterIngredient(&line);
    EXPECT_EQ(std::string(line.view()), whole) << "the Line form of '" << text << "'";
  }
  return whole;
}

// One row of the tables below. The suites are split by the rule they exercise, but all their rows
// run through the same test body.
struct RewriteCase {
  // Becomes the last part of the gtest name through the lambda at the end of each suite, so it
  // must be unique within its suite and hold only letters, digits and underscores.
  const char* name;
  std::string input;
  std::string expected;
  // Copied to iVittlesPass before the rewrite. Rows that leave it out run with 0; a 1 lets a
  // measure stand one character farther from the quantity.
  int vittles = 0;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of RewriteCase.
// Without it a failure would show the raw bytes of the struct instead of the name of the row.
void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name; }

// Gives each row freshly filled lists. The plain tests further down do not use this fixture,
// because they need lists of their own, and so they clear the lists themselves.
class MealMasterRewrite : public testing::TestWithParam<RewriteCase> {
 protected:
  void SetUp() override { InstallLists(); }
  // Both the lists and iVittlesPass outlive a test. A 1 left behind by a vittles row would loosen
  // the distance limit in the plain tests, which call Rewrite without setting it.
  void TearDown() override {
    iVittlesPass = 0;
    ClearReferenceLists();
  }
};

TEST_P(MealMasterRewrite, RewritesTheLine) {
  const RewriteCase& c = GetParam();
  // Has to be set before Rewrite, which runs the forms one after another under the same value.
  iVittlesPass = c.vittles;
  EXPECT_EQ(Rewrite(c.input), c.expected);
}

// The round brackets matter: with braces the string would be made of two characters, n and a
// blank. n must not be negative, as it turns into an unsigned length.
std::string Blanks(int n) { return std::string(n, ' '); }

// The first and last index of a group catch a boundary that is off by one: 17 still gives T, 18
// already ts. The unit takes three columns after the quantity and its blank, and the text follows
// from where the measure word ended, with its own blank. So "2 tablespoons oil" is "T", two blanks
// and " oil", three blanks in all. Where the word is kept, the text starts at the word itself,
// which leaves one blank in "ea gallons". Index 169 and above give "x".
INSTANTIATE_TEST_SUITE_P(
    MeasureGroups, MealMasterRewrite,
    testing::Values(
        RewriteCase{"FirstTablespoonWord", "2 tablespoons oil\n", "      2 T   oil\n"},
        RewriteCase{"LastTablespoonWord", "1 Tbsp oil\n", "      1 T   oil\n"},
        RewriteCase{"FirstTeaspoonWord", "2 teaspoons sugar\n", "      2 ts  sugar\n"},
        RewriteCase{"OtherTeaspoonWord", "1 tsp salt\n", "      1 ts  salt\n"},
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
        // Words the code does not say stay after it.
        RewriteCase{"GallonIsEachAndKeepsItsWord", "2 gallons cider\n", "      2 ea gallons cider\n"},
        RewriteCase{"LastGallonWord", "1 gal juice\n", "      1 ea gal juice\n"},
        RewriteCase{"PackageIsEachAndKeepsItsWord", "2 packages yeast\n",
                    "      2 ea packages yeast\n"},
        RewriteCase{"LastPackageWord", "1 pkg gelatin\n", "      1 ea pkg gelatin\n"},
        RewriteCase{"FirstEachWord", "2 heads garlic\n", "      2 ea heads garlic\n"},
        RewriteCase{"EachWordWithBlanksAroundIt", "1 md onion\n", "      1 ea md onion\n"},
        RewriteCase{"EachWordOfAPlant", "2 stalks celery\n", "      2 ea stalks celery\n"},
        RewriteCase{"LastEachWord", "3 cloves garlic\n", "      3 ea cloves garlic\n"},
        RewriteCase{"FirstWordPastTheGroups", "1 pinch salt\n", "      1 x  pinch salt\n"},
        RewriteCase{"LaterWordPastTheGroups", "1 dash bitters\n", "      1 x  dash bitters\n"},
        // A word that says the code itself is written once.
        RewriteCase{"EachIsNotRepeated", "2 each eggs\n", "      2 ea  eggs\n"},
        RewriteCase{"EaWithAFullStopIsNotRepeated", "2 EA. eggs\n", "      2 ea  eggs\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// A fraction is padded to seven columns but gets at least one blank: "1/16" gets three, while the
// seven characters of "1 11/16" get one and take eight columns. A whole number gets six blanks for
// one digit and five for more, so "100" takes eight columns. Without a measure, a whole number
// keeps the blank after it ("ea", two blanks, "eggs"), but a fraction loses the one after its
// denominator ("ea onion"). The measure in "1 1/2 cups" starts six characters after the first
// digit and is taken; in "10 1/2 mugs" it is seven and is not.
INSTANTIATE_TEST_SUITE_P(
    QuantityField, MealMasterRewrite,
    testing::Values(
        RewriteCase{"PlainFraction", "1/2 cup sugar\n", "    1/2 c   sugar\n"},
        RewriteCase{"MixedNumber", "1 1/2 cups milk\n", "  1 1/2 c   milk\n"},
        RewriteCase{"FractionKeepsItsWholeDenominator", "1/16 tsp cayenne\n",
                    "   1/16 ts  cayenne\n"},
        RewriteCase{"TwoDigitsOverTwoDigits", "12/16 cup cream\n", "  12/16 c   cream\n"},
        RewriteCase{"FractionOfSevenCharactersKeepsOneBlank", "1 11/16 cups flour\n",
                    " 1 11/16 ea cups flour\n"},
        RewriteCase{"FractionWiderThanSevenColumns", "10 11/16 cups flour\n",
                    " 10 11/16 ea cups flour\n"},
        RewriteCase{"FractionWithoutMeasureKeepsWhatFollowsTheDenominator",
                    "1/2-inch cubes of bread\n", "    1/2 ea -inch cubes of bread\n"},
        RewriteCase{"TwoDigitMixedNumberGetsOneBlank", "10 1/2 mugs cocoa\n",
                    " 10 1/2 ea mugs cocoa\n"},
        RewriteCase{"SlashFourAfterTheNumberStillAFraction", "1   1/2 cups flour\n",
                    " 1   1/2 ea cups flour\n"},
        RewriteCase{"WholeNumberOfTwoDigits", "12 eggs\n", "     12 ea  eggs\n"},
        RewriteCase{"WholeNumberOfThreeDigitsWidensTheField", "100 cloves garlic\n",
                    "     100 ea cloves garlic\n"},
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
        RewriteCase{"TextBetweenQuantityAndMeasureIsKept", "1 (15 oz.) can black beans\n",
                    "      1 ea  (15 oz.) can black beans\n"},
        RewriteCase{"LeadingTabIsSkipped", "\t3 eggs\n", "      3 ea  eggs\n"},
        RewriteCase{"LeadingZerosAreNotPartOfTheNumber", "02 cups flour\n",
                    "      2 c   flour\n"},
        RewriteCase{"PlusSignIsAccepted", "+2 cups flour\n", "      2 c   flour\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// Two limits apply and they count blanks differently. The distance from the quantity counts a run
// of blanks before the measure as one character, but the position in the line counts them all, up
// to 19. With 18 blanks after "2", "cups" starts at 19 and is taken; with 19 it starts at 20 and
// stays in the text, though its distance is the same. A word between quantity and measure rules
// the measure out even when it is near enough. In "2 cupful" the entry "cup" matches and leaves
// "ful" behind the unit.
INSTANTIATE_TEST_SUITE_P(
    MeasureSearch, MealMasterRewrite,
    testing::Values(
        RewriteCase{"MeasureInsideALongerWordLeavesTheRestInTheText", "2 cupful rice\n",
                    "      2 c  ful rice\n"},
        RewriteCase{"MeasureEightAwayIsTooFar", "3 large cans tomatoes\n",
                    "      3 ea  large cans tomatoes\n"},
        RewriteCase{"WordBeforeTheMeasureKeepsItFromTheUnitInTheVittlesPass",
                    "3 large cans tomatoes\n", "      3 ea  large cans tomatoes\n", 1},
        RewriteCase{"WordBeforeTheMeasureKeepsItFromTheUnit", "1 large cup milk\n",
                    "      1 ea  large cup milk\n"},
        RewriteCase{"MeasureSevenAwayIsNearEnoughInTheVittlesPass", "10 1/2 mugs cocoa\n",
                    " 10 1/2 c   cocoa\n", 1},
        RewriteCase{"MeasureAtPosition19IsAccepted", Blanks(17) + "2 cups flour\n",
                    "      2 c   flour\n"},
        RewriteCase{"MeasureAtPosition20IsNever", Blanks(18) + "2 cups flour\n",
                    "      2 ea  cups flour\n"},
        // A "TITLE:" stands in for no measure word.
        RewriteCase{"TitleMarkerIsNoFarMeasure", "1 xxxxxxxx cups TITLE: Soup\n",
                    "      1 ea  xxxxxxxx cups TITLE: Soup\n"},
        RewriteCase{"TitleMarkerAfterTheQuantityIsNoMeasure", "1 TITLE: stew cups\n",
                    "      1 ea  TITLE: stew cups\n"},
        // Blanks and tabs between the quantity and the measure count as one
        // character, so the columns of a CompuChef line reach their unit; the
        // blanks before the text are written as one.
        RewriteCase{"CompuChefColumnsReachTheirUnit", "       2        Tbsp   vegetable oil\n",
                    "      2 T   vegetable oil\n"},
        RewriteCase{"CompuChefMixedNumberReachesItsUnit", "       1 1/2    cups   water\n",
                    "  1 1/2 c   water\n"},
        RewriteCase{"CompuChefEachNeedsNoSecondEach", "       6        EA.    lemons\n",
                    "      6 ea  lemons\n"},
        RewriteCase{"TabBeforeTheMeasure", "2\tcups flour\n", "      2 c   flour\n"},
        RewriteCase{"ManyBlanksBeforeAMeasureAtPosition19", "2" + Blanks(18) + "cups flour\n",
                    "      2 c   flour\n"},
        RewriteCase{"ManyBlanksBeforeAMeasureAtPosition20", "2" + Blanks(19) + "cups flour\n",
                    "      2 ea  cups flour\n"},
        // " t " needs the blank before it that "qt" does not have.
        RewriteCase{"QuartIsNotATeaspoon", "2 qt water\n", "      2 ea quarts  water\n"},
        RewriteCase{"MeasureWithBlanksAroundIt", "2 t water\n", "      2 ts water\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// A leading number is no quantity when a full stop, a closing parenthesis or minutes follow, or
// when it lies outside 1 to 32767; such lines come back unchanged. A line without a quantity
// becomes "1 ea" when an ingredient name ends it, starts at position 31 or later and has nothing
// but blanks and tabs before it. A tab counts as one character, so two tabs and 29 blanks reach
// 31. In "Season the stew to taste with  salt" the name also starts at 31, so it is the words
// before it that keep the line as it is.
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
        RewriteCase{"IngredientAloneAtPosition31", Blanks(31) + "salt\n", "      1 ea salt\n"},
        RewriteCase{"IngredientAloneAfterTabsAndBlanks", "\t\t" + Blanks(29) + "salt\n",
                    "      1 ea salt\n"},
        RewriteCase{"IngredientAloneAtPosition30StaysUnchanged", Blanks(30) + "salt\n",
                    Blanks(30) + "salt\n"},
        // A direction that ends with an ingredient name is no ingredient line.
        RewriteCase{"DirectionEndingInAnIngredientStaysUnchanged",
                    "Season the stew to taste with  salt\n",
                    "Season the stew to taste with  salt\n"},
        RewriteCase{"LayerAndMeltButter",
                    "Layer potatoes in the dish, dot with cheese. Melt butter\n",
                    "Layer potatoes in the dish, dot with cheese. Melt butter\n"},
        RewriteCase{"MixRicottaEggParsley", "Cook the ziti until tender. Mix ricotta, egg, parsley\n",
                    "Cook the ziti until tender. Mix ricotta, egg, parsley\n"},
        RewriteCase{"IngredientNotEndingTheLine", "Add salt and then stir it in, and salt it\n",
                    "Add salt and then stir it in, and salt it\n"},
        RewriteCase{"NumberedStepEndingInAnIngredient",
                    "1. Season the stew to taste with pepper\n",
                    "1. Season the stew to taste with pepper\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// The eighty characters are those of the rewritten line: twelve columns up to the text, 67 letters
// and the line end. One letter more gives 81, and neither line may be cut or split here, since
// breaking long lines is left to AppendMealMasterIngredientLines. In "9x13 dish" the quantity ends
// at the first character that is no digit, so the text begins with "x13" right after the unit
// columns.
INSTANTIATE_TEST_SUITE_P(
    Length, MealMasterRewrite,
    testing::Values(
        RewriteCase{"EightyCharactersAreKeptWhole", "2 cups " + std::string(67, 'x') + "\n",
                    "      2 c   " + std::string(67, 'x') + "\n"},
        RewriteCase{"EightyOneCharactersAreKeptWhole", "2 cups " + std::string(68, 'x') + "\n",
                    "      2 c   " + std::string(68, 'x') + "\n"},
        RewriteCase{"LineWithoutLineEndIsKeptWhole", "2 cups " + std::string(72, 'x'),
                    "      2 c   " + std::string(72, 'x')},
        RewriteCase{"LineOf93CharactersIsRewrittenWhole",
                    "9x13 dish; pour the sauce over the noodles and cover with foil. "
                    "Bake at 350 F for 30 minutes.\n",
                    "      9 ea x13 dish; pour the sauce over the noodles and cover with foil. "
                    "Bake at 350 F for 30 minutes.\n"},
        RewriteCase{"LongLineEndingInAnIngredientAloneIsOneEach", Blanks(200) + "pepper\n",
                    "      1 ea pepper\n"},
        RewriteCase{"LongLineWithAMeasureKeepsAllItsText",
                    "1 cup " + std::string(300, 'y') + "\n",
                    "      1 c   " + std::string(300, 'y') + "\n"}),
    [](const testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// With no measure to find, the quantity is still recognised and gets "ea", and the measure word
// stays in the text. The two lines differ in their blanks because a whole number keeps the blank
// after it and a fraction does not.
TEST(MealMasterRewriteTables, EmptyMeasureTableGivesEveryQuantityLineEach) {
  ClearReferenceLists();
  AddIngredientEntry("salt\n");
  EXPECT_EQ(Rewrite("2 cups flour\n"), "      2 ea  cups flour\n");
  EXPECT_EQ(Rewrite("1/2 cup sugar\n"), "    1/2 ea cup sugar\n");
  ClearReferenceLists();
}

// The measures are filled in to show that they play no part here: a line without a quantity can
// become "1 ea" through the ingredient list alone.
TEST(MealMasterRewriteTables, EmptyIngredientTableLeavesNoQuantityLinesAlone) {
  ClearReferenceLists();
  InstallMeasures(kMeasureWords);
  EXPECT_EQ(Rewrite(Blanks(31) + "salt\n"), Blanks(31) + "salt\n");
  ClearReferenceLists();
}

// An empty word is found at any place in any text, so it has to be passed over explicitly.
// Otherwise the entry at index 0 would turn "2 cups" into tablespoons.
TEST(MealMasterRewriteTables, EmptyListLinesMatchNothing) {
  ClearReferenceLists();
  InstallMeasures({{0, ""}, {95, "cups"}});
  // Without its line end this name is empty, and an empty name would end any line.
  AddIngredientEntry("\n");
  AddIngredientEntry("salt\n");
  EXPECT_EQ(Rewrite("2 cups flour\n"), "      2 c   flour\n");
  EXPECT_EQ(Rewrite("3 eggs\n"), "      3 ea  eggs\n");
  // This line is 42 characters long, so its end lies past position 31, where an ingredient name
  // would count.
  EXPECT_EQ(Rewrite("Let the stew simmer for another hour or so\n"),
            "Let the stew simmer for another hour or so\n");
  // The search must go on after the empty name and still find the one listed behind it.
  EXPECT_EQ(Rewrite(Blanks(31) + "salt\n"), "      1 ea salt\n");
  ClearReferenceLists();
}

// The order of the list decides, not the longer match. "cup" at index 0 is found inside "cups"
// before the entry at 95 is tried, so the unit is T and the left-over "s" opens the text. A list
// must therefore name a longer word before a shorter one that it contains.
TEST(MealMasterRewriteTables, MeasureListedEarlierWinsWhereBothStand) {
  ClearReferenceLists();
  InstallMeasures({{0, "cup"}, {95, "cups"}});
  EXPECT_EQ(Rewrite("2 cups flour\n"), "      2 T  s flour\n");
  ClearReferenceLists();
}

// Being listed first helps only a measure that stands right after the quantity. "spoons" starts
// six characters after the "2", within the distance limit, but "cup" lies between them, so the
// search goes on to index 96 and "spoons" stays in the text.
TEST(MealMasterRewriteTables, MeasureListedEarlierIsNoneWhereItDoesNotFollowTheQuantity) {
  ClearReferenceLists();
  InstallMeasures({{0, "spoons"}, {96, "cup"}});
  EXPECT_EQ(Rewrite("2 cup spoons\n"), "      2 c   spoons\n");
  ClearReferenceLists();
}

TEST(MealMasterRewriteTables, MeasureInsideAWordIsNone) {
  // A list that holds "t " but not "qt": two quarts are no two teaspoons.
  ClearReferenceLists();
  // Index 32 is the last place of the teaspoon group, so 32 fillers, "~0" to "~31", come before
  // it.
  InstallMeasures({{32, "t "}});
  // "t " does occur here at position 3, but the "q" before it makes it the end of a word.
  EXPECT_EQ(Rewrite("2 qt water\n"), "      2 ea  qt water\n");
  // The entry includes the blank after the "t", which is used up with it. That is why one blank,
  // not two, stands between "ts" and "water".
  EXPECT_EQ(Rewrite("2 t water\n"), "      2 ts water\n");
  // An opening parenthesis between the quantity and the measure keeps them apart just as a letter
  // does.
  EXPECT_EQ(Rewrite("2 (t water\n"), "      2 ea  (t water\n");
  ClearReferenceLists();
}

// Continuation lines: worked out column by column. The first line holds at
// most 40 columns, a continuation line eleven blanks, "-" and 28 more.
struct ContinuationCase {
  // Serves as the gtest name, under the same rules as the name of a RewriteCase.
  const char* name;
  // Already in rewritten form: the tests of this suite call the line breaking on its own, without
  // the rewriting before it.
  std::string line;
  // What is added to the output, including the line ends between the pieces.
  std::string written;
};

void PrintTo(const ContinuationCase& c, std::ostream* os) { *os << c.name; }

// Needs no SetUp, since breaking a line uses neither the lists nor iVittlesPass. The plain tests
// with this suite name do not collide with it, because gtest puts the instantiation name in front
// of the parameterised suite.
class MealMasterIngredientLines : public testing::TestWithParam<ContinuationCase> {};

TEST_P(MealMasterIngredientLines, AppendsTheLineAsMealMasterWritesIt) {
  // Starting with text in the output shows that the function appends and leaves what is already
  // there alone.
  std::string out = "before\n";
  AppendMealMasterIngredientLines(GetParam().line, &out);
  EXPECT_EQ(out, "before\n" + GetParam().written);
  // Ties the two functions together: a row whose line fits must expect that same line back, so a
  // wrong row or a wrong limit shows up here.
  if (FitsOneIngredientLine(GetParam().line)) {
    EXPECT_EQ(GetParam().written, GetParam().line);
  }
}

// One line end is not counted as a column, but a second one is, so 40 letters with two line ends
// do not fit. Blanks count like any other character, even when they are all the line holds.
TEST(MealMasterIngredientLines, ALineOfFortyColumnsOrFewerFitsOneLine) {
  EXPECT_TRUE(FitsOneIngredientLine(""));
  EXPECT_TRUE(FitsOneIngredientLine("\n"));
  EXPECT_TRUE(FitsOneIngredientLine(std::string(40, 'x')));
  EXPECT_TRUE(FitsOneIngredientLine(std::string(40, 'x') + "\n"));
  EXPECT_FALSE(FitsOneIngredientLine(std::string(41, 'x')));
  EXPECT_FALSE(FitsOneIngredientLine(std::string(40, 'x') + "\n\n"));
  EXPECT_FALSE(FitsOneIngredientLine(std::string(41, ' ') + "\n"));
}

// Every line that fits one line, of the real, bundled and generated recipes
// and of lines made around the column limit, is appended exactly as it is.
TEST(MealMasterIngredientLines, ALineThatFitsOneLineIsAppendedAsItIs) {
  std::vector<std::string> lines = line_corpus::Lines({"      1 c   flour, sifted twice"});
  // The lengths run across the limit in each shape. After the twelve columns up to the text, 28
  // letters make exactly 40 columns. The second shape has a blank where a break could fall, and
  // goes from 39 columns at length 27 to 41 at length 28.
  for (size_t length = 0; length <= 44; ++length) {
    lines.push_back("      1 c   " + std::string(length, 'x'));
    lines.push_back("      1 c   " + std::string(length / 2, 'x') + " " + std::string(length / 2, 'y'));
    lines.push_back(std::string(length, ' ') + "\n");
  }
  for (const std::string& line : lines) {
    // Each line is tried with and without an added line end. Lines that already have one then end
    // in two, and the second counts as a column.
    for (const std::string& form : {line, line + "\n"}) {
      // Longer lines are left to the Continuation suite. The limit itself is pinned by the test
      // above.
      if (!FitsOneIngredientLine(form)) continue;
      std::string out;
      AppendMealMasterIngredientLines(form, &out);
      EXPECT_EQ(out, form);
    }
  }
}

// Twelve columns, so 28 characters of text fill a continuation line to 40, and the text starts in
// the same column as on the first line.
const std::string kMark = Blanks(11) + "-";

// A line breaks at the last blank that leaves at most 40 columns. "all-purpose flour, sifted" ends
// in column 37 and "twice" would end in 43, so "twice" moves down. A blank in column 41 will do as
// well, since the blanks at a break are not written. Blanks within the first twelve columns are no
// place to break. A word too long for its line is never cut: 35 letters after the unit run to
// column 47, and the next break comes behind them.
INSTANTIATE_TEST_SUITE_P(
    Continuation, MealMasterIngredientLines,
    testing::Values(
        ContinuationCase{"ShortLineAsItIs", "      2 c   flour\n", "      2 c   flour\n"},
        ContinuationCase{"FortyColumnsAsTheyAre", "      2 c   " + std::string(28, 'f') + "\n",
                         "      2 c   " + std::string(28, 'f') + "\n"},
        ContinuationCase{"FortyOneColumnsGoOn", "      1 c   all-purpose flour, sifted twice\n",
                         "      1 c   all-purpose flour, sifted\n" + kMark + "twice\n"},
        ContinuationCase{"BlankInColumn41Breaks",
                         "      2 c   flour, sifted twice with the baking powder and the salt, "
                         "then set aside\n",
                         "      2 c   flour, sifted twice with the\n" + kMark +
                             "baking powder and the salt,\n" + kMark + "then set aside\n"},
        ContinuationCase{"WordLongerThanTheRoomStaysWhole",
                         "      1 ts  " + std::string(35, 'x') + " more\n",
                         "      1 ts  " + std::string(35, 'x') + "\n" + kMark + "more\n"},
        ContinuationCase{"WordLongerThanAContinuationStaysWhole",
                         "      1 ts  salt " + std::string(30, 'x') + " and more\n",
                         "      1 ts  salt\n" + kMark + std::string(30, 'x') + "\n" + kMark +
                             "and more\n"},
        ContinuationCase{"NoBlankAfterTheUnitColumnsKeepsTheLineWhole",
                         "      1 c   " + std::string(40, 'x') + "\n",
                         "      1 c   " + std::string(40, 'x') + "\n"},
        ContinuationCase{"BlanksAtTheBreakAreLeftOut",
                         "      1 c   " + std::string(25, 'x') + "     flour\n",
                         "      1 c   " + std::string(25, 'x') + "\n" + kMark + "flour\n"},
        ContinuationCase{"OnlyBlanksPastColumn40AreLeftOut", "      2 c   flour" + Blanks(30) + "\n",
                         "      2 c   flour\n"},
        ContinuationCase{"LastPieceEndsAsTheLineEnds",
                         "      1 c   all-purpose flour, sifted twice",
                         "      1 c   all-purpose flour, sifted\n" + kMark + "twice"},
        ContinuationCase{"AnyLongLineGoesOnTheSameWay",
                         "Bake at 350 degrees for 45 minutes, or until golden.\n",
                         "Bake at 350 degrees for 45 minutes, or\n" + kMark + "until golden.\n"},
        ContinuationCase{"EmptyLine", "\n", "\n"},
        ContinuationCase{"NothingAtAll", "", ""}),
    [](const testing::TestParamInfo<ContinuationCase>& info) { return info.param.name; });

// Checks the rules on a line that needs several continuations by undoing the breaks, so no
// expected pieces are written out. This works because single blanks separate the words and none of
// them is too long for a line.
TEST(MealMasterIngredientLines, EveryLineWrittenFitsFortyColumnsAndKeepsEveryWord) {
  const std::string line =
      "      1 c   " + std::string("chopped fresh herbs: parsley, chives, dill, tarragon, "
                                    "chervil and a little mint, or whatever the garden has\n");
  std::string out;
  AppendMealMasterIngredientLines(line, &out);
  std::string joined;
  size_t start = 0;
  while (start < out.size()) {
    // The input ends with a line end and so does the last piece, which means a line end is found
    // for every piece. The loop relies on that to move start forward.
    size_t end = out.find('\n', start);
    std::string written = out.substr(start, end - start);
    EXPECT_LE(written.size(), 40u) << written;
    if (start == 0) {
      joined = written;
    } else {
      // Must be fatal: on a piece shorter than the mark, the substr on the next line would throw.
      ASSERT_EQ(written.substr(0, kMark.size()), kMark);
      // The one blank put back stands for the blank dropped at the break.
      joined += " " + written.substr(kMark.size());
    }
    start = end + 1;
  }
  EXPECT_EQ(joined + "\n", line);
}

}  // namespace

// The new line is built in a buffer that keeps the size of the longest line
// met: a short line after a long one is only its own text, and a line that
// ends right after its quantity, its unit or its name keeps nothing of the
// line before it.
TEST(MealMasterRewriteTables, AShortLineAfterALongOneIsItsOwnTextAlone) {
  // The order of the calls is the point of this test. The longest line comes first, and the short
  // ones after it end at different places: with and without a line end, after a measure, after a
  // name alone and after a quantity with "ea".
  InstallLists();
  EXPECT_EQ(Rewrite("2 cups " + std::string(70000, 'x') + "\n"),
            "      2 c   " + std::string(70000, 'x') + "\n");
  EXPECT_EQ(Rewrite("1 cup salt\n"), "      1 c   salt\n");
  EXPECT_EQ(Rewrite("1/2 cup sugar"), "    1/2 c   sugar");
  EXPECT_EQ(Rewrite(Blanks(31) + "salt\n"), "      1 ea salt\n");
  EXPECT_EQ(Rewrite("3 eggs"), "      3 ea  eggs");
  ClearReferenceLists();
}

// A line whose first character is neither a blank, a tab, a sign nor a digit
// begins with no quantity and holds a name only where text stands before it:
// it stays as it is, whatever follows.
TEST(MealMasterRewriteTables, ALineThatBeginsWithAnyOtherCharacterStaysAsItIs) {
  InstallLists();
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    // These are the characters that can open a quantity or stand before one. The other 242 values
    // are tested, including the zero byte, the line end and the bytes above 127.
    if (c == ' ' || c == '\t' || c == '+' || c == '-' || (c >= '0' && c <= '9')) continue;
    // The first two endings would be rewritten without the character in front: one has a quantity
    // and a measure, the other a name behind 40 blanks. The last two leave the character as the
    // whole text of the line.
    for (const std::string& rest : {std::string("1 cup salt\n"), Blanks(40) + "salt\n",
                                    std::string(""), std::string("\n")}) {
      // Built with an explicit length, so that a zero byte is kept as a character and does not end
      // the string.
      const std::string line = std::string(1, c) + rest;
      EXPECT_EQ(Rewrite(line), line) << "byte " << byte;
    }
  }
  ClearReferenceLists();
}
