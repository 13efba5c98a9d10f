// A recipe whose end line is missing ends at the next start line, which is
// counted and split as the start of its own recipe; every recipe cut off,
// every title outside a recipe and an input without recipes is named on
// standard error.
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "run/driver.h"
#include "split/cut_off.h"
#include "split/split_fixture.h"

namespace {

// A Meal-Master recipe starts in MEALMAST with the fixed header line and an empty line, whatever
// header the input had. The inputs with a "Recipe via" header have no empty line before the title,
// so there the second line end is one that the splitter must add.
const std::string kMMFrame = std::string(szMMHeader) + "\n\n";
// Expected only where the splitter writes an end line. A recipe that runs into the next start line
// may lack it, so each case adds it by hand instead of having it in a shared frame.
const std::string kMMEnd = std::string(szMMEnd) + "\n";

// One input with everything the scan must leave behind: counts, split files and messages. A case
// names only what differs from nothing, and the test checks the rest for zero or empty.
struct ScanCase {
  // Becomes part of the test's name through the generator at the end of the table, so it must be
  // unique there and hold only letters, digits and underscores.
  const char* name;
  std::string input;
  std::map<RecipeFormatId, int> counts;         // formats not named count 0
  std::map<RecipeFormatId, std::string> split;  // split files not named stay empty
  // The messages in the order they are given, without the program's prefix and the line end, which
  // the test adds. An empty list demands that standard error stays empty.
  std::vector<std::string> warnings;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of the
// struct. Without it a failure would show the case as raw bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class CutOffScan : public testing::TestWithParam<ScanCase> {};

// Runs the whole scan once for each case and compares all three results. The checks are EXPECTs,
// so a wrong message does not hide a wrong count or a wrong split file.
TEST_P(CutOffScan, CountsAndSplitsEveryRecipeAndNamesEachCutOne) {
  const ScanCase& c = GetParam();
  // The fixture has to be there before the scan: ScanInput takes no argument and finds its input
  // through what the fixture has set up.
  SplitFixture fixture(c.input);
  std::string told;
  {
    // The capture lives only as long as this block, so its text is copied to a string declared
    // outside before the block ends.
    StandardErrorCapture standard_error;
    ScanInput();
    told = standard_error.Text();
  }
  std::string expected_told;
  // The expected text is joined into one string and compared whole, so an extra message, a lost
  // one or two in the wrong order all fail, not only a wrong wording.
  for (const std::string& warning : c.warnings) expected_told += "recxlate: " + warning + "\n";
  EXPECT_EQ(told, expected_told);
  // Goes through all formats, not just those the case names: a recipe that lands in a second split
  // file, or is counted for the wrong format, fails here.
  for (int f = 0; f < kFormatCount; ++f) {
    RecipeFormatId format = static_cast<RecipeFormatId>(f);
    // The test with `contains` must come first, since `at` throws for a format that the case
    // leaves out.
    EXPECT_EQ(iRecipeCount[f], c.counts.contains(format) ? c.counts.at(format) : 0)
        << kRecipeFormats[f].name;
    // The file is compared byte for byte, so lines that a splitter adds, such as the empty line
    // after a complete CompuChef recipe, must be in the expected text.
    EXPECT_EQ(fixture.Output(format), c.split.contains(format) ? c.split.at(format) : "")
        << kRecipeFormats[f].name;
  }
}

const std::string kLarderlyRecipe =
    "-Begin Recipe Export-\nTitle: Tea\n1 cup water\n-End Recipe Export-\n";
const std::string kMrsRecipe = "MRS: MASTER RECIPE SYSTEM\nNAME:   Soup\n--- \n";
const std::string kVittlesRecipe = "=====< RECIPE Pie >=====\npie body\n--- \n";
const std::string kCompuChefRecipe =
    "    **************************************\n"
    "    ***** Toast *****\n"
    "    **************************************\n"
    "\n"
    "    Categories: Bread\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n";
const std::string kTabuletRecipe =
    "%%%%%%%%%%%%%%%%\n%%%%% Rice\n%%%%%%%%%%%%%%%%\n1 cup rice\n--- \n";

INSTANTIATE_TEST_SUITE_P(
    Pairs, CutOffScan,
    testing::Values(
        ScanCase{"TodaysMealMasterThenLarderly",
                 "---------- Recipe via Meal-Master (tm) v8.05\n"
                 "      Title: Stew\n"
                 "      2 c  Beef\n" +
                     kLarderlyRecipe,
                 {{kMealMaster, 1}, {kLarderly, 1}},
                 {{kMealMaster, kMMFrame + "     Title: Stew\n      2 c  Beef\n"},
                  {kLarderly, kLarderlyRecipe}},
                 {"MealMaster recipe of input line 1 has no end line: the Larderly start line at "
                  "input line 4 ends it"}},
        // The dash-or-plus rule ends an extracted recipe at "-Begin" with
        // its end line, as it always did; the Larderly recipe is no longer lost.
        ScanCase{
            "ExtractedMealMasterThenLarderly",
            "MMMMM----- Recipe Extracted from Meal-Master\n\n     Title: Stew\n" + kLarderlyRecipe,
            {{kMealMaster, 1}, {kLarderly, 1}},
            {{kMealMaster, std::string(szMMHeader) + "\n\n     Title: Stew\n" + kMMEnd},
             {kLarderly, kLarderlyRecipe}},
            {"MealMaster recipe of input line 1 has no end line: the Larderly start line at input "
             "line 4 ends it"}},
        ScanCase{"ExtractedMealMasterThenOther",
                 "MMMMM----- Recipe Extracted from Meal-Master\n\nline\n---Begin\nbody\n---End\n",
                 {{kMealMaster, 1}, {kOther, 1}},
                 {{kMealMaster, std::string(szMMHeader) + "\nline\n" + kMMEnd},
                  {kOther, "---Begin\nbody\n---End\n"}},
                 {"MealMaster recipe of input line 1 has no end line: the Other start line at "
                  "input line 4 ends it"}},
        ScanCase{"LarderlyWithoutEndThenMrs",
                 "-Begin Recipe Export-\nTitle: Tea\n" + kMrsRecipe,
                 {{kLarderly, 1}, {kMrs, 1}},
                 {{kLarderly, "-Begin Recipe Export-\nTitle: Tea\n"}, {kMrs, kMrsRecipe}},
                 {"Larderly recipe of input line 1 has no end line: the MRS start line at input "
                  "line 3 ends it"}},
        ScanCase{"MissingEndLineBeforeTheLastRecipeOfTheFile",
                 "---Begin\nbody\n" + kVittlesRecipe,
                 {{kOther, 1}, {kVittles, 1}},
                 {{kOther, "---Begin\nbody\n"}, {kVittles, kVittlesRecipe}},
                 {"Other recipe of input line 1 has no end line: the Vittles start line at input "
                  "line 3 ends it"}},
        ScanCase{"LastRecipeCutOffByTheEndOfTheInput",
                 kMrsRecipe + "=====< RECIPE Pie >=====\nbody\n",
                 {{kMrs, 1}, {kVittles, 1}},
                 {{kMrs, kMrsRecipe}, {kVittles, "=====< RECIPE Pie >=====\nbody\n"}},
                 {"Vittles recipe of input line 4 has no end line: the end of the input cuts it "
                  "off"}},
        ScanCase{"ChainOfRecipesWithoutEndLines",
                 "MRS: MASTER\na\n=====< RECIPE \nb\n%%%%%%%%%%%%\nc\n",
                 {{kMrs, 1}, {kVittles, 1}, {kTabulet, 1}},
                 {{kMrs, "MRS: MASTER\na\n"},
                  {kVittles, "=====< RECIPE \nb\n"},
                  {kTabulet, "%%%%%%%%%%%%\nc\n"}},
                 {"MRS recipe of input line 1 has no end line: the Vittles start line at input "
                  "line 3 ends it",
                  "Vittles recipe of input line 3 has no end line: the Tabulet start line at input "
                  "line 5 ends it",
                  "Tabulet recipe of input line 5 has no end line: the end of the input cuts it "
                  "off"}},
        // The same format's start line where its layout cannot hold it.
        ScanCase{"SecondLarderlyBegin",
                 "-Begin one\nbody\n" + kLarderlyRecipe,
                 {{kLarderly, 2}},
                 {{kLarderly, "-Begin one\nbody\n" + kLarderlyRecipe}},
                 {"Larderly recipe of input line 1 has no end line: the Larderly start line at "
                  "input line 3 ends it"}},
        ScanCase{"SecondMrsStart",
                 "MRS: MASTER one\n" + kMrsRecipe,
                 {{kMrs, 2}},
                 {{kMrs, "MRS: MASTER one\n" + kMrsRecipe}},
                 {"MRS recipe of input line 1 has no end line: the MRS start line at input line 2 "
                  "ends it"}},
        ScanCase{"SecondVittlesStart",
                 "=====< RECIPE one\n" + kVittlesRecipe,
                 {{kVittles, 2}},
                 {{kVittles, "=====< RECIPE one\n" + kVittlesRecipe}},
                 {"Vittles recipe of input line 1 has no end line: the Vittles start line at input "
                  "line 2 ends it"}},
        ScanCase{"SecondOtherBegin",
                 "---Begin\n---Begin\n---End\n",
                 {{kOther, 2}},
                 {{kOther, "---Begin\n---Begin\n---End\n"}},
                 {"Other recipe of input line 1 has no end line: the Other start line at input "
                  "line 2 ends it"}},
        ScanCase{"SecondMealMasterHeader",
                 "MMMMM----- Recipe via Meal-Master (tm) v8.02\n      Title: One\n"
                 "---------- Recipe via Meal-Master (tm) v8.05\n      Title: Two\n-----\n",
                 {{kMealMaster, 2}},
                 {{kMealMaster,
                   kMMFrame + "     Title: One\n" + kMMFrame + "     Title: Two\n" + kMMEnd}},
                 {"MealMaster recipe of input line 1 has no end line: the MealMaster start line at "
                  "input line 3 ends it"}},
        // The rows that a CompuChef or Tabulet recipe repeats under its title.
        ScanCase{"CompuChefTitleFrameEndsNothing",
                 kCompuChefRecipe + kCompuChefRecipe,
                 {{kCompuChef, 2}},
                 {{kCompuChef, kCompuChefRecipe + "\n" + kCompuChefRecipe + "\n"}},
                 {}},
        ScanCase{"TabuletTitleFrameEndsNothing",
                 kTabuletRecipe + kTabuletRecipe,
                 {{kTabulet, 2}},
                 {{kTabulet, kTabuletRecipe + kTabuletRecipe}},
                 {}},
        ScanCase{"CompuChefRowPastItsTitleStartsTheNextRecipe",
                 "    **********\n    ***** Tea *****\n    **********\n\nbody\n" + kCompuChefRecipe,
                 {{kCompuChef, 2}},
                 {{kCompuChef, "    **********\n    ***** Tea *****\n    **********\n\nbody\n" +
                                   kCompuChefRecipe + "\n"}},
                 {"CompuChef recipe of input line 1 has no end line: the CompuChef start line at "
                  "input line 6 ends it"}},
        ScanCase{"TabuletRowAfterAnEmptyLineStartsTheNextRecipe",
                 "%%%%%%%%%%%%\n\n%%%%%%%%%%%%\nrice\n--- \n",
                 {{kTabulet, 2}},
                 {{kTabulet, "%%%%%%%%%%%%\n\n%%%%%%%%%%%%\nrice\n--- \n"}},
                 {"Tabulet recipe of input line 1 has no end line: the Tabulet start line at input "
                  "line 3 ends it"}},
        // Only a start line ends a recipe: a marker in the middle is text.
        ScanCase{"RecipeExtInADirectionEndsNothing",
                 "-Begin Recipe Export-\nas in Recipe Extracted before\n-End Recipe Export-\n",
                 {{kLarderly, 1}},
                 {{kLarderly,
                   "-Begin Recipe Export-\nas in Recipe Extracted before\n-End Recipe Export-\n"}},
                 {}},
        ScanCase{"IndentedStartLineEndsNothing",
                 "---Begin\n -Begin\n  MRS: MASTER\n---End\n",
                 {{kOther, 1}},
                 {{kOther, "---Begin\n -Begin\n  MRS: MASTER\n---End\n"}},
                 {}},
        // The end line comes first: a line that ends the recipe is its end line.
        ScanCase{"EndLineThatIsAlsoAStartLineEndsTheRecipeFirst",
                 "-Begin one\nMRS: MASTER -End Rec\nNAME:   Soup\n--- \n",
                 {{kLarderly, 1}, {kMrs, 1}},
                 {{kLarderly, "-Begin one\nMRS: MASTER -End Rec\n"},
                  {kMrs, "MRS: MASTER -End Rec\nNAME:   Soup\n--- \n"}},
                 {}},
        // What stands outside every recipe.
        ScanCase{"TitleOutsideEveryRecipeIsNamed",
                 kMrsRecipe + " \n      Title: Lost\n 1 c  Water\n-----\n" + kMrsRecipe,
                 {{kMrs, 2}},
                 {{kMrs, kMrsRecipe + kMrsRecipe}},
                 {"input line 5 holds a title outside every recipe: a recipe without its header "
                  "line, not split"}},
        ScanCase{"InputWithoutRecipes",
                 "From: someone\nTitle: not a recipe\n\n",
                 {},
                 {},
                 {"input line 2 holds a title outside every recipe: a recipe without its header "
                  "line, not split",
                  "IN holds no recipe: none of its 3 lines starts one of the seven formats; the split "
                  "files are now empty"}},
        ScanCase{"EmptyInputIsNoFileWithoutRecipes", "", {}, {}, {}},
        ScanCase{"WellFormedRecipesGiveNoWarning",
                 kLarderlyRecipe + kMrsRecipe + kCompuChefRecipe + kTabuletRecipe,
                 {{kLarderly, 1}, {kMrs, 1}, {kCompuChef, 1}, {kTabulet, 1}},
                 {{kLarderly, kLarderlyRecipe},
                  {kMrs, kMrsRecipe},
                  {kCompuChef, kCompuChefRecipe + "\n"},
                  {kTabulet, kTabuletRecipe}},
                 {}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

}  // namespace

namespace {

// The start lines that end a recipe are start lines of the scan, of the
// format the scan's first matching test names: a line handed back is always
// counted and split, never dropped.
TEST(AnchoredStart, IsTheScansOwnStartTestAtTheStartOfTheLine) {
  // Beginnings of start lines mixed with near misses, such as the lower-case "meal-master", and
  // with filler. Joined at random they put a marker at the start of a line, behind a blank or in
  // the middle, and a line end may fall anywhere or be absent. A new format needs its start text
  // here, or this test says nothing about it.
  const std::string pieces[] = {"-Begin",
                                "    **********",
                                "MRS: MASTER",
                                "=====< RECIPE ",
                                "---Begin",
                                "%%%%%%%%%%%%",
                                "-----",
                                "MMMMM",
                                " Meal-Master",
                                "meal-master",
                                "Recipe Ext",
                                std::string(szMMHeader),
                                "-",
                                " ",
                                "x",
                                "\n"};
  // A fixed seed gives the same lines on each run with the same standard library, so a failure can
  // be repeated.
  std::mt19937 random(12);
  // Each length gets about 5000 of the lines. That is plenty for the 16 single pieces and the 256
  // pairs, but only a sample of the 65536 sequences of four.
  for (int i = 0; i < 20000; ++i) {
    std::string line;
    // The number is drawn once, when the loop starts, and the loop runs down to 0 inclusive: a
    // draw of 0 gives one piece, a draw of 3 gives four. The line is therefore never empty.
    for (int k = std::uniform_int_distribution<int>(0, 3)(random); k >= 0; --k) {
      // Both bounds of the distribution are inclusive, hence the size less one. Pieces are drawn
      // with repetition, so "-----" may follow itself and make a longer run.
      line += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
    }
    // The count of formats is one past the last format and stands for "no format", the same value
    // that AnchoredStartFormat gives for a line that starts nothing.
    int scan = kFormatCount;
    // Stops at the first test that matches. One line can pass several tests, for example with
    // "MRS: MASTER" in front and "Recipe Ext" behind, and then the order of the table decides the
    // format.
    for (int f = 0; f < kFormatCount && scan == kFormatCount; ++f) {
      if (kRecipeFormats[f].is_start(line)) scan = f;
    }
    RecipeFormatId anchored = AnchoredStartFormat(line);
    if (anchored != kFormatCount) {
      // What the anchored test names must be what the scan would choose. This is the check that
      // counts for Meal-Master lines: there the anchored test may say "no format", but it may not
      // name a different one.
      EXPECT_EQ(anchored, scan) << line;
    }
    // Only Meal-Master's "Recipe Ext" may stand anywhere.
    if (scan != kMealMaster) {
      // The other direction: a start line the scan knows may not be missed inside a recipe. It
      // also covers lines that start nothing, where both sides must be "no format".
      EXPECT_EQ(anchored, scan) << line;
    }
  }
}

}  // namespace
