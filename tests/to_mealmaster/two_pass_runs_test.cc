// Whole runs with the keyword MM: one realistic recipe of each two-pass
// source format, its MEALMAST compared byte for byte with the recipe worked
// out by hand, the console messages, TEMPBOOK gone afterwards, and the round
// trip of a converted MEALMAST through the scan.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "to_mealmaster/mm_test_support.h"

namespace {

// A measure list in the group order, each word at the first index of its
// group or just after; the other places hold words no recipe contains.
std::vector<std::string> MeasureList() {
  // The size must exceed the highest index used below, 169 for "pinch", because list[index] does
  // no bounds check. A word added at a higher index needs a longer list first.
  std::vector<std::string> list(170);
  // The index inside each placeholder keeps the entries distinct, and the tildes keep them from
  // matching a word of the inputs. A place is overwritten only if it is named in the table that
  // follows.
  for (size_t i = 0; i < list.size(); ++i) list[i] = "~unused" + std::to_string(i) + "~";
  // The expected texts depend on these words: "tablespoons" comes out as T, "teaspoon" as ts,
  // "cans" as cn, "pound" as lb, "cup" and "cups" as c. A word absent from the list is no unit, so
  // "4 slices toasted bread" becomes "4 ea  slices toasted bread".
  const std::pair<int, const char*> words[] = {
      {0, "tablespoons"}, {1, "tablespoon"}, {2, "tbsp"},   {18, "teaspoons"}, {19, "teaspoon"},
      {20, "tsp"},        {33, "pints"},     {34, "pint"},  {43, "cans"},      {44, "can"},
      {53, "pounds"},     {54, "pound"},     {55, "lbs"},   {56, "lb"},        {69, "ounces"},
      {70, "ounce"},      {71, "oz"},        {85, "quarts"}, {86, "quart"},    {95, "cups"},
      {96, "cup"},        {118, "packages"}, {119, "package"}, {169, "pinch"},
  };
  for (const auto& [index, word] : words) list[index] = word;
  return list;
}

// Builds the expected summary from one recipe count per source format, with the first argument of
// SummaryText held at 0. The order of the parameters matters, since all are plain ints: a single
// Tabulet recipe is Summary(0, 0, 0, 0, 1, 0, 0).
std::string Summary(int ld, int mm, int cc, int mrs, int tb, int vt, int other) {
  return SummaryText(0, ld, mm, cc, mrs, tb, vt, other);
}

// Follows the end message of the last format converted. That message already ends its own line, so
// the two leading newlines show up as two empty lines in the output.
const std::string kClosing = "\n\nEnd of conversions to MealMaster\n";

// Runs the whole program in a directory of its own. The aliases below are this same class under
// other names, so that tests are grouped by source format; a change here reaches all of them.
// GoogleTest builds a new object for each test, so no MEALMAST or TEMPBOOK is carried from one
// test to the next.
class MealMasterRun : public testing::Test {
 protected:
  // Puts the measure list and the second word list in place before the test body starts, so they
  // are there when Run launches the program.
  void SetUp() override { WriteReferenceLists(dir.path(), MeasureList(), {"pepper", "salt"}); }
  // Takes the input with LF ends and stores it with CR LF. The exit code is not checked here: each
  // caller asserts it before looking at the files, and adds the program's output to the failure
  // text.
  RunResult Run(const std::string& input) {
    WriteFile(dir.File("IN.TXT"), Dos(input));
    return RunRecxlate(dir.path(), {"MM"}, "IN.TXT\n");
  }
  // Returns the bytes as written, CR LF included, so an expected text has to pass through Dos()
  // before it is compared. PassRun::Run differs in handing back LF ends.
  std::string Mealmast() { return ReadFile(dir.File("MEALMAST")); }
  bool TempbookLeft() { return FileExists(dir.File("TEMPBOOK")); }
  ScratchDir dir;
};

using LarderlyToMealMasterRun = MealMasterRun;
using TabuletToMealMasterRun = MealMasterRun;
using MrsToMealMasterRun = MealMasterRun;
using VittlesToMealMasterRun = MealMasterRun;
using OtherToMealMasterRun = MealMasterRun;
using MealMasterRoundTrip = MealMasterRun;

// Covers a section heading within the ingredients and a servings count other than 4. The header
// line keeps its fixed 4, while the 6 of the source survives as "Orig-Servings: 6" at the head of
// the directions.
TEST_F(LarderlyToMealMasterRun, WritesTheRecipeWorkedOutByHand) {
  RunResult run = Run(std::string(szLDBegin) + "\n" +
                      "Title: Apple Crisp\n"
                      "Keywords: Desserts, Fruit\n"
                      "\n"
                      "Servings: 6\n"
                      "\n"
                      "6 apples, peeled and sliced\n"
                      "1 teaspoon cinnamon\n"
                      "-----Topping-----\n"
                      "3/4 cup flour\n"
                      "1/2 cup sugar\n"
                      "1/2 cup butter\n"
                      "\n"
                      "Heat the oven to 375 degrees.\n"
                      "Put the apples in a buttered dish.\n"
                      "Mix the rest and spread it on top.\n"
                      "Bake 45 minutes.\n"
                      "-End Recipe Export-\n");
  // An assertion rather than an expectation: after a failed run the comparisons below would add
  // only noise, so the test stops here and prints what the program said.
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(1, 0, 0, 0, 0, 0, 0) +
                                         "Pass 1 of LD to MM Conversion successful\n"
                                         "\nEnd of Larderly Translation\n" + kClosing);
  // Quantities end in column 7, then come a space, a two-character unit and two spaces: "3/4 cup
  // flour" gives four spaces, "3/4", a space, "c " and the text. Apples have no unit and get "ea".
  // The comma between keywords turns into two spaces, and the five dashes before "Topping" grow to
  // 36 while the five after it stay.
  EXPECT_EQ(Mealmast(), Dos(kH +
                            "     Title: Apple Crisp\n"
                            "Categories: Desserts  Fruit\n"
                            "  Servings:  4\n"
                            "\n"
                            "      6 ea  apples, peeled and sliced\n"
                            "      1 ts  cinnamon\n" +
                            kDashes36 + "Topping-----\n"
                            "    3/4 c   flour\n"
                            "    1/2 c   sugar\n"
                            "    1/2 c   butter\n"
                            "\n"
                            "    Orig-Servings: 6\n"
                            "  Heat the oven to 375 degrees.\n"
                            "  Put the apples in a buttered dish.\n"
                            "  Mix the rest and spread it on top.\n"
                            "  Bake 45 minutes.\n" +
                            kE));
  EXPECT_FALSE(TempbookLeft());
}

// This source names no category, so "Import" is expected in its place. The mixed number "1 1/2"
// takes five characters and still ends in column 7, after two spaces.
TEST_F(TabuletToMealMasterRun, WritesTheRecipeWorkedOutByHand) {
  // The same row is used above and below the title line, and neither row may show up in MEALMAST.
  const std::string percent_row(40, '%');
  RunResult run = Run(percent_row + "\n" +
                      "%%%%% Banana Bread\n" +
                      percent_row + "\n" +
                      "3 ripe bananas, mashed\n"
                      "1/3 cup melted butter\n"
                      "1 teaspoon baking soda\n"
                      "3/4 cup sugar\n"
                      "1 1/2 cups flour\n"
                      "\n"
                      "Mix the butter into the bananas.\n"
                      "Stir in the soda, sugar and flour.\n"
                      "Bake 1 hour at 350 degrees.\n"
                      "--- \n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 0, 1, 0, 0) +
                                         "Pass 1 of TB to MM Conversion successful\n"
                                         "\nEnd of Tabulet Translation\n" + kClosing);
  // The line above the title consists of two spaces, not of nothing. The comparison is by bytes,
  // so an editor that strips trailing blanks from these strings would break the test.
  EXPECT_EQ(Mealmast(), Dos(kH +
                            "  \n"
                            "     Title: Banana Bread\n"
                            "Categories:  Import\n"
                            "  Servings:  4\n"
                            "\n"
                            "      3 ea  ripe bananas, mashed\n"
                            "    1/3 c   melted butter\n"
                            "      1 ts  baking soda\n"
                            "    3/4 c   sugar\n"
                            "  1 1/2 c   flour\n"
                            "\n"
                            "  Mix the butter into the bananas.\n"
                            "  Stir in the soda, sugar and flour.\n"
                            "  Bake 1 hour at 350 degrees.\n" +
                            kE));
  EXPECT_FALSE(TempbookLeft());
}

// "1 quart beef broth" is expected as "1 ea quarts  beef broth": the unit column holds "ea", and
// the word written after it is the plural at index 85, although the source has the singular from
// index 86. The recipe number stays as an indented line above the title, and the keys keep their
// comma, unlike the Larderly keywords.
TEST_F(MrsToMealMasterRun, WritesTheRecipeWorkedOutByHand) {
  RunResult run = Run("MRS: MASTER RECIPE SYSTEM\n"
                      "RECIPE: 1042\n"
                      "NAME:      French Onion Soup\n"
                      "KEYS:      Soups, French\n"
                      "3 large onions, sliced thin\n"
                      "2 tablespoons butter\n"
                      "1 quart beef broth\n"
                      "1 teaspoon salt\n"
                      "4 slices toasted bread\n"
                      "1 cup grated cheese\n"
                      "\n"
                      "Cook the onions slowly in the butter until golden brown.\n"
                      "Add the broth and salt; simmer 30 minutes.\n"
                      "Top each bowl with toast and cheese.\n"
                      "--- \n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 1, 0, 0, 0) +
                                         "Pass 1 of MRS to MM Conversion successful\n"
                                         "\nEnd of Master Recipe System (MRS) Translation\n" +
                                         kClosing);
  EXPECT_EQ(Mealmast(), Dos(kH +
                            "  RECIPE: 1042\n"
                            "     Title: French Onion Soup\n"
                            "Categories: Soups, French\n"
                            "  Servings:  4\n"
                            "\n"
                            "      3 ea  large onions, sliced thin\n"
                            "      2 T   butter\n"
                            "      1 ea quarts  beef broth\n"
                            "      1 ts  salt\n"
                            "      4 ea  slices toasted bread\n"
                            "      1 c   grated cheese\n"
                            "\n"
                            "  Cook the onions slowly in the butter until golden brown.\n"
                            "  Add the broth and salt; simmer 30 minutes.\n"
                            "  Top each bowl with toast and cheese.\n" +
                            kE));
  EXPECT_FALSE(TempbookLeft());
}

// Used by three tests, two of which compare the result with kChiliInMealMaster, so an edit here
// needs the matching edit there. "3 large cans" and "2 cans" are a deliberate pair: the measure
// word counts only when it directly follows the quantity.
const std::string kVittlesChili =
    "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====\n"
    "\n"
    "       FILENAME: SOUPS\n"
    "  RECIPE NUMBER: 17\n"
    "    RECIPE NAME: Chili Con Carne\n"
    "KEY INGREDIENTS: beef, beans, tomatoes\n"
    "         SOURCE: Family cookbook\n"
    "\n"
    "1 pound ground beef\n"
    "1 large onion, chopped\n"
    "3 large cans tomatoes\n"
    "2 cans kidney beans\n"
    "1 tablespoon chili powder\n"
    "\n"
    "Brown the beef with the onion.\n"
    "Add the rest and simmer 1 hour.\n"
    "--- \n";

// "large" stands between the quantity and "cans", so "cans" is no unit and
// every word stays.
const std::string kChiliInMealMaster = kH +
                                       "  \n"
                                       "     Title:  Chili Con Carne\n"
                                       "Categories:  beef  beans  tomatoes\n"
                                       "  Servings:  4\n"
                                       "\n"
                                       "      1 lb  ground beef\n"
                                       "      1 ea  large onion, chopped\n"
                                       "      3 ea  large cans tomatoes\n"
                                       "      2 cn  kidney beans\n"
                                       "      1 T   chili powder\n"
                                       "\n"
                                       "    Orig-SOURCE: Family cookbook\n"
                                       "  Brown the beef with the onion.\n"
                                       "  Add the rest and simmer 1 hour.\n" +
                                       kE;

// The key ingredients supply the categories, and the source line moves below the ingredients as
// "Orig-SOURCE". The file name and the recipe number are expected to disappear.
TEST_F(VittlesToMealMasterRun, WritesTheRecipeWorkedOutByHand) {
  RunResult run = Run(kVittlesChili);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 0, 0, 1, 0) +
                                         "Pass 1 of Vittles to MM Conversion successful\n"
                                         "\nEnd of Vittles Translation\n" + kClosing);
  EXPECT_EQ(Mealmast(), Dos(kChiliInMealMaster));
  EXPECT_FALSE(TempbookLeft());
}

// Must go on ending in "---End\n": a later test cuts off exactly those 7 characters to add a line
// before the end. "pinch" is in the measure list too, but here it stands in the middle of a
// direction and must stay.
const std::string kOtherPancakes =
    "---Begin\n"
    "Grandma's pancakes\n"
    "Title: Buttermilk Pancakes\n"
    "Keywords: Breakfast\n"
    "Servings: 4\n"
    "2 cups flour\n"
    "2 tablespoons sugar\n"
    "1 teaspoon baking soda\n"
    "2 cups buttermilk\n"
    "2 eggs\n"
    "\n"
    "Whisk everything together and fry on a hot griddle.\n"
    "Butter for the griddle and a pinch of salt\n"
    "---End\n";

// "salt" ends the last line, a direction: it stays as it is. The line after
// "---Begin" holds text, and the servings line has no place in the fixed
// header: both stay in the recipe.
const std::string kPancakesInMealMaster = kH +
                                          "  \n"
                                          "     Title: Other Recipe Import\n"
                                          "Categories: Import\n"
                                          "  Servings:  4\n"
                                          "\n"
                                          "      2 c   flour\n"
                                          "      2 T   sugar\n"
                                          "      1 ts  baking soda\n"
                                          "      2 c   buttermilk\n"
                                          "      2 ea  eggs\n"
                                          "\n"
                                          "  Grandma's pancakes\n"
                                          "    Orig-Title: Buttermilk Pancakes\n"
                                          "    Orig-Keywords: Breakfast\n"
                                          "    Orig-Servings: 4\n"
                                          "  Whisk everything together and fry on a hot griddle.\n"
                                          "  Butter for the griddle and a pinch of salt\n" +
                                          kE;

// The title and the category are fixed texts in this conversion, even though the source has lines
// for both. Those lines come back under the ingredients with "Orig-" in front, so nothing of them
// is lost.
TEST_F(OtherToMealMasterRun, WritesTheRecipeWorkedOutByHand) {
  RunResult run = Run(kOtherPancakes);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 0, 0, 0, 1) +
                                         "Pass 1 of Other to MM Conversion successful\n"
                                         "\nEnd of OTHER Translation\n" + kClosing);
  EXPECT_EQ(Mealmast(), Dos(kPancakesInMealMaster));
  EXPECT_FALSE(TempbookLeft());
}

// The order of the two recipes is the point: Vittles is converted first, so a mode left switched
// on would reach the Other pass. In "10 1/2 cups cocoa" the word "cups" starts after 7 characters.
// It must stay in the text behind "ea"; a leftover mode would take it as the unit.
TEST_F(VittlesToMealMasterRun, LeavesTheNormalModeToTheNextConversion) {
  // "cups" 7 characters after the number is a unit only in the Vittles pass.
  RunResult run = Run(kVittlesChili + kOtherPancakes.substr(0, kOtherPancakes.size() - 7) +
                      "10 1/2 cups cocoa\n---End\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // Drops the end line from the expected recipe so that the extra ingredient can be put before it,
  // just as the input was cut and extended.
  std::string pancakes = kPancakesInMealMaster.substr(0, kPancakesInMealMaster.size() - kE.size());
  EXPECT_EQ(Mealmast(), Dos(kChiliInMealMaster + pancakes + "   10 1/2 ea cups cocoa\n" + kE));
}

// "2 cups " is rewritten as 12 characters, and 12 + 71 makes 83, or 84 with the line end. The
// short sugar line behind it shows that the end was written: without it, both ingredients would
// run together. The line after "---Begin" is empty here, so no stray text joins the directions.
TEST_F(OtherToMealMasterRun, LongIngredientLineIsWrittenWholeWithItsLineEnd) {
  // The rewritten line has 84 characters: it is written whole and still ends its line.
  RunResult run =
      Run("---Begin\n\n2 cups " + std::string(71, 'f') + "\n1 cup sugar\n\nMix.\n---End\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Mealmast(), Dos(kH + "  \n     Title: Other Recipe Import\nCategories: Import\n"
                                 "  Servings:  4\n\n      2 c   " + std::string(71, 'f') +
                            "\n      1 c   sugar\n\n  Mix.\n" + kE));
}

// Checks the cleanup on the path where no recipe is found. Both lines still reach MEALMAST,
// indented by two spaces like directions, but with neither kH nor kE around them, and the run
// counts as a success.
TEST_F(LarderlyToMealMasterRun, SourceWithNothingConvertibleLeavesNoTempbook) {
  // Enough for the scan, but no export begin line: no recipe frame is written.
  RunResult run = Run("-Begin of my notes\n-End Rec\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(Mealmast(), Dos("  -Begin of my notes\n  -End Rec\n"));
  EXPECT_FALSE(TempbookLeft());
}

// Moves on by one character after each hit, so overlapping matches count separately: "aa" occurs
// twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Feeds one recipe of each of the seven formats through a single run, then gives the result to a
// second run as its input. Counts are compared rather than full texts, since the tests above cover
// the layout of five of the formats.
TEST_F(MealMasterRoundTrip, ConvertedMealmastSplitsBackIntoTheSameRecipes) {
  const std::string percent_row(40, '%');
  // The last recipe is already in Meal-Master form. It has to end up in MEALMAST beside the six
  // converted ones, which is why 7 frames are expected and not 6.
  RunResult run = Run(
      std::string(szLDBegin) + "\nTitle: Tea\nKeywords: Drinks\n\n1 cup water\n"
                               "Boil the water.\n-End Recipe Export-\n" +
      "    ****************************************\n"
      "    ***** Hot Cocoa *****\n"
      "    ****************************************\n"
      "\n"
      "    Categories: Drinks\n"
      "\n"
      "    Calories     per serving:             Number of Servings:   2\n"
      "    Fat grams    per serving:\n"
      "    Cholesterol  per serving:\n"
      "\n"
      "    INGREDIENTS\n"
      "    2 cups milk\n"
      "    2 tablespoons cocoa\n"
      "    DIRECTIONS  \n"
      "    Heat the milk and stir in the cocoa.\n"
      "    *** Recipe Via Compu-Chef (tm) ***\n" +
      "MRS: MASTER RECIPE SYSTEM\nRECIPE: 7\nNAME:      Rice\nKEYS:      Sides\n"
      "1 cup rice\n2 cups water\n\nSimmer 20 minutes.\n--- \n" +
      percent_row + "\n%%%%% Toast\n" + percent_row + "\n2 slices bread\n\nToast them.\n--- \n" +
      kVittlesChili + kOtherPancakes +
      "MMMMM----- Recipe Extracted from Meal-Master\n"
      "\n"
      "     Title: Stew\n"
      "Categories: Main\n"
      "  Servings: 4\n"
      "\n"
      "   2 c  beef\n"
      "\n"
      "Cook it.\n" +
      std::string(szMMEnd) + "\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::string mealmast = Mealmast();
  EXPECT_EQ(Count(mealmast, std::string(szMMHeader)), 7u);
  // Counted together with its CR LF, so szMMEnd matches only where it closes a line and not where
  // the same characters begin a longer one.
  EXPECT_EQ(Count(mealmast, Dos(kE)), 7u);

  // A second directory keeps the first run's MEALMAST out of the way, so the file read at the end
  // can only come from the second run. It needs its own copy of the word lists.
  ScratchDir again;
  WriteReferenceLists(again.path(), MeasureList(), {"pepper", "salt"});
  // Written without Dos(), because these bytes already have CR LF ends. The fixture's Run is no
  // use here: it would convert the ends again and pass the keyword MM.
  WriteFile(again.File("IN.TXT"), mealmast);
  // With an empty argument list no conversion is asked for, so the program only scans and splits
  // its input.
  RunResult resplit = RunRecxlate(again.path(), {}, "IN.TXT\n");
  ASSERT_EQ(resplit.exit_code, 0) << resplit.output;
  // All seven must be counted as Meal-Master and none as another format, so no line kept from a
  // source may pass for the start of its old format. Nothing follows the summary, as no conversion
  // ran.
  EXPECT_EQ(FromSummary(resplit.output), Summary(0, 7, 0, 0, 0, 0, 0));
  // Finding 7 end lines again shows that the split kept each recipe's closing line, which the
  // summary alone would not prove.
  EXPECT_EQ(Count(ReadFile(again.File("MEALMAST")), Dos(kE)), 7u);
}

}  // namespace
