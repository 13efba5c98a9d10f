// The single-pass conversion of CompuChef recipes into Meal-Master recipes:
// the header block read by position, the ingredient block, the indent rule,
// the closing line, recipes cut off by the end of COMPCHEF, and whole runs of
// the program. Every expected line is worked out from the rules by hand.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// Holds no line end, unlike kMMEnd below, so an expectation adds one itself, mostly as "\n\n" for
// the header and the empty line under it.
const std::string kMMHeader(szMMHeader);
const std::string kMMEnd = std::string(szMMEnd) + "\n";
// The run of dashes that opens a sub-heading in the output, whatever length or mix of signs the
// source line had.
const std::string kStem(36, '-');

// MEASLIST.TXT lines: a few words at their groups' places, the other places
// held by words that no recipe line contains.
std::vector<std::string> MeasureLines() {
  // The pairs must stay in ascending order of index: the filling loop only appends, so a smaller
  // index after a larger one would put its word at the wrong place.
  const std::vector<std::pair<int, std::string>> words = {
      {0, "Tbsp"}, {18, "tsp"}, {43, "can"}, {53, "lb"}, {95, "cup"}};
  // The place of a word in the list decides which Meal-Master unit it gives: index 0 comes out as
  // T, 18 as ts, 43 as cn, 53 as lb and 95 as c. Moving a word would change the expected
  // ingredient lines.
  std::vector<std::string> lines;
  for (const auto& [index, word] : words) {
    while (static_cast<int>(lines.size()) < index) lines.push_back("~" + std::to_string(lines.size()));
    // The loop has brought the size up to the index, so the word lands exactly there. For "tsp" it
    // adds "~1" to "~17" after "Tbsp", and the word becomes entry 18.
    lines.push_back(word);
  }
  return lines;
}

const std::string kBanner = "    **************************************\n";
const std::string kClosing = "    *** Recipe Via Compu-Chef (tm) ***\n";
const std::string kDirectionsHeading =
    "    DIRECTIONS  ---------------------------------------------------------\n";

// The eleven lines from the banner to the INGREDIENTS heading.
std::string HeaderBlock(const std::string& title, const std::string& categories,
                        const std::string& servings) {
  // The converter finds these lines by counting, so each argument must be one line with its own
  // line end. An argument without it would join two lines and shift all that follow. The
  // nutrition, cook time and marks lines hold no value that becomes a note.
  return kBanner + title + kBanner + "\n" + categories + "\n" + servings +
         "    Fat grams    per serving:              Approx. Cook Time:    \n"
         "    Cholesterol  per serving:                          Marks:   E\n"
         "\n"
         "    INGREDIENTS ---------------------------------------------------------\n";
}

// The calories figure is blank here, so this header yields no Orig- note and the tests built on it
// can expect the ingredients right after the servings.
const std::string kTeaHeader =
    HeaderBlock("    ***** Tea *****\n", "    Categories: Drinks\n",
                "    Calories     per serving:             Number of Servings:   4\n");
// The mark in front of the title goes, but the asterisks behind it stay, as the rule cuts only at
// the front. The three blanks before the 4 are those of the source line, copied with the text
// after "Servings:".
const std::string kTeaHeaderOut = kMMHeader + "\n\n" +
                                  "     Title: Tea *****\n"
                                  "Categories: Drinks\n"
                                  "  Servings:   4\n";

// Calls the converter inside the test process. It takes its streams from the global table fpSplit
// and its words from the global reference lists, so the fixture has to fill both before the call
// and empty them after it.
class CompuChefToMealMasterUnit : public testing::Test {
 protected:
  void SetUp() override {
    // The lists outlive a single test. Without this call, entries left by an earlier test would
    // push the measure words away from the places that give them their units.
    ClearReferenceLists();
    for (const std::string& word : MeasureLines()) AddMeasureEntry(word);
    AddIngredientEntry("salt\n");
  }
  void TearDown() override { ClearReferenceLists(); }

  // Converts `compchef` (as the splitter leaves it) and returns MEALMAST.
  std::string Convert(const std::string& compchef) {
    // The bare file names refer to the current directory, so the source must be written there
    // before the stream on it is opened.
    WriteFile("COMPCHEF", compchef);
    fpSplit[kCompuChef] = DosFile::OpenForReading("COMPCHEF");
    fpSplit[kMealMaster] = DosFile::OpenForWriting("MEALMAST");
    CompuChefToMealMaster();
    // MEALMAST has to be closed before it is read back, as text still held in a buffer would be
    // missing from the result.
    fpSplit[kMealMaster]->Close();
    fpSplit[kMealMaster].reset();
    // Both table entries are emptied, so no stream of this test is left in the global table for
    // the next one.
    fpSplit[kCompuChef].reset();
    return ReadFile("MEALMAST");
  }

  // As a member it is built before SetUp and destroyed after TearDown, so it covers the whole life
  // of the files written by Convert.
  ScratchDir dir{true};
};

// Follows one recipe through all its blocks. In the directions "Serve hot." gains two blanks,
// while the line that already begins with two keeps its form.
TEST_F(CompuChefToMealMasterUnit, WritesHeaderIngredientsDirectionsAndEnd) {
  std::string compchef = kTeaHeader +
                         "    4 cup water\n"
                         "    --- SWEETENING\n"
                         "    2 tsp sugar\n" +
                         kDirectionsHeading +
                         "\n"
                         "  Steep five minutes.\n"
                         "Serve hot.\n" +
                         kClosing + "\n";
  // The amount ends in column 7 and the unit takes two columns with two blanks after it, so "4 cup
  // water" becomes "      4 c   water". The DIRECTIONS heading leaves no line behind. The empty
  // line after it and the one after the closing line are indented like directions and come out as
  // two blanks.
  std::string expected = kTeaHeaderOut +
                         "      4 c   water\n" +
                         kStem + " SWEETENING\n" +
                         "      2 ts  sugar\n"
                         "  \n"
                         "  Steep five minutes.\n"
                         "  Serve hot.\n" +
                         kMMEnd + "  \n";
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

TEST_F(CompuChefToMealMasterUnit, LongIngredientLineIsWrittenWholeWithItsLineEnd) {
  // "    2 cup " and 68 letters make 79 characters with the line end; the
  // rewritten line has 81 and is written whole, the next line still stands alone.
  std::string letters(68, 'x');
  std::string compchef = kTeaHeader + "    2 cup " + letters + "\n" +
                         "    1 tsp sugar\n" + kDirectionsHeading + kClosing + "\n";
  // The DIRECTIONS heading and the closing line stand side by side in the source, so no line lies
  // between the last ingredient and the end line.
  std::string expected = kTeaHeaderOut + "      2 c   " + letters + "\n" +
                         "      1 ts  sugar\n" + kMMEnd + "  \n";
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// Tries the limits of the sub-heading rule. Signs such as "**" before the dashes go with the run,
// and a plus sign inside the run does not end it.
TEST_F(CompuChefToMealMasterUnit, SubHeadingRunsBecome36DashesOrAreDropped) {
  // 49 dashes without text still make a bare heading, while 50 without text count as a rule and
  // are dropped. With " TOPPING" behind them the same 50 are kept as a heading, since dropping
  // them would lose a word.
  std::string compchef = kTeaHeader +
                         "  **-----+--FILLING\n" +
                         "    " + std::string(49, '-') + "\n" +
                         "    " + std::string(50, '-') + "\n" +
                         "    " + std::string(50, '-') + " TOPPING\n" +
                         "---" + std::string(75, 'a') + "\n" +
                         kDirectionsHeading + kClosing;
  // Five source lines give four here: the bare rule of 50 dashes is the one without a counterpart.
  std::string expected = kTeaHeaderOut +
                         kStem + "FILLING\n" +
                         kStem + "\n" +
                         // a rule with text after it is a heading
                         kStem + " TOPPING\n" +
                         // 36 dashes and 76 characters, whole
                         kStem + std::string(75, 'a') + "\n" +
                         kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

TEST_F(CompuChefToMealMasterUnit, DashesAfterTextMakeNoSubHeading) {
  // The sub-heading form would drop "xx"; the line is rewritten like any other.
  std::string compchef = kTeaHeader + "  xx-----+--FILLING\n" + kDirectionsHeading + kClosing;
  // The line has no leading amount, so the ingredient rewriting finds nothing to set into columns
  // and the text comes out as it went in.
  EXPECT_EQ(Convert(compchef), Dos(kTeaHeaderOut + "  xx-----+--FILLING\n" + kMMEnd));
}

// Shows the indent rule in its three forms: a line that begins with two blanks gets no more, an
// empty line becomes two blanks, and 100 letters grow to 102 without being broken.
TEST_F(CompuChefToMealMasterUnit, DirectionLinesAreIndentedWhole) {
  std::string compchef = kTeaHeader + kDirectionsHeading + "  kept as it is\n" + "\n" +
                         std::string(100, 'z') + "\n" + kClosing;
  std::string expected = kTeaHeaderOut + "  kept as it is\n" + "  \n" + "  " +
                         std::string(100, 'z') + "\n" + kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// The calories line serves twice: its servings still fill the Servings line, and because of the
// 120 the whole line is repeated as a note. The cholesterol line holds no figure, and its mark
// alone makes no note. The notes have to wait for the end of the ingredient block, or they would
// stand among the ingredients.
TEST_F(CompuChefToMealMasterUnit, HeaderValuesWithoutAPlaceAreNotesAfterTheIngredients) {
  // The nutrition figures and a line of text where the layout has an empty
  // line come out as notes where the ingredient block ends.
  std::string compchef =
      kBanner + "    ***** Tea *****\n" + kBanner + "\n" + "    Categories: Drinks\n" +
      "    from the club\n" +
      "    Calories     per serving:  120        Number of Servings:   4\n"
      "    Fat grams    per serving:    9         Approx. Cook Time: 0:45\n"
      "    Cholesterol  per serving:                          Marks:   E\n"
      "\n"
      "    INGREDIENTS ---------------------------------------------------------\n"
      "    4 cup water\n"
      "\n" +
      kDirectionsHeading + "Steep.\n" + kClosing;
  // A note is "  Orig-" and the source line without its leading blanks; the blanks inside stay.
  // The ingredient block already ends with an empty line, so no second one is put before the
  // notes.
  std::string expected = kTeaHeaderOut +
                         "      4 c   water\n"
                         "\n"
                         "  Orig-from the club\n"
                         "  Orig-Calories     per serving:  120        Number of Servings:   4\n"
                         "  Orig-Fat grams    per serving:    9         Approx. Cook Time: 0:45\n"
                         "  Steep.\n" +
                         kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

TEST_F(CompuChefToMealMasterUnit, NotesFollowTheIngredientsAfterAnEmptyLine) {
  std::string compchef =
      HeaderBlock("    ***** Tea *****\n", "    Categories: Drinks\n",
                  "    Calories     per serving:   80        Number of Servings:   4\n") +
      "    4 cup water\n" + kDirectionsHeading + kClosing;
  // Here the ingredient block has no empty line at its end, so the converter adds the one that
  // sets the notes apart from the last ingredient.
  std::string expected = kTeaHeaderOut + "      4 c   water\n" + "\n" +
                         "  Orig-Calories     per serving:   80        Number of Servings:   4\n" +
                         kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// The line still switches to the directions, as the two blanks before "Steep." show. It is written
// out because dropping it, as is done with the plain heading, would lose "for two cups".
TEST_F(CompuChefToMealMasterUnit, DirectionsHeadingWithTextIsWrittenAsADirection) {
  std::string compchef = kTeaHeader + "    4 cup water\n" + "    DIRECTIONS for two cups\n" +
                         "Steep.\n" + kClosing;
  std::string expected = kTeaHeaderOut + "      4 c   water\n" +
                         "    DIRECTIONS for two cups\n" + "  Steep.\n" + kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// The indent may go only before the first piece of a long line; put before each piece, it would
// leave two blanks in the middle of the text.
TEST_F(CompuChefToMealMasterUnit, LinesPastTheLengthOfOneWholeReadAreWrittenWhole) {
  // Read in pieces, each line comes out whole on a line of its own.
  const std::string ingredient = "    Garnish with " + std::string(DosFile::kWholeLineLimit, 'i');
  const std::string direction(DosFile::kWholeLineLimit + 10, 'd');
  std::string compchef = kTeaHeader + ingredient + "\n" + kDirectionsHeading + direction + "\n" +
                         kClosing;
  std::string expected = kTeaHeaderOut + ingredient + "\n" + "  " + direction + "\n" + kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// With no banner found, no header block is read and no Meal-Master header written. Both lines fall
// under the indent rule, which leaves the first alone and moves "plain" by two blanks.
TEST_F(CompuChefToMealMasterUnit, TenAsteriskFirstLineIsNoBanner) {
  std::string compchef = "    **********\n"
                         "plain\n";
  EXPECT_EQ(Convert(compchef), Dos("    **********\n"
                                   "  plain\n"));
}

// Three recipes show how a flag carries over from one to the next. It is set by a true closing
// line, and the ingredient rewriting depends on it.
TEST_F(CompuChefToMealMasterUnit, RecipeWithoutClosingLineLeavesTheNextOneUnrewritten) {
  // "    *** Recipe" without "Via Compu-Che" is an indented line here.
  std::string compchef = kTeaHeader + "    4 cup water\n" + kDirectionsHeading + "Steep.\n" +
                         "    *** Recipe Other ***\n" + kTeaHeader + "    2 cup milk\n" +
                         kDirectionsHeading + "Heat.\n" + kClosing + kTeaHeader +
                         "    1 cup milk\n" + kDirectionsHeading + kClosing;
  // The second recipe gets its header lines, but its ingredient line and even its DIRECTIONS
  // heading are copied, as the flag was not set when it began. Three headers therefore stand
  // against two end lines, the first recipe having none.
  std::string expected = kTeaHeaderOut + "      4 c   water\n" + "  Steep.\n" +
                         "    *** Recipe Other ***\n" + kTeaHeaderOut + "    2 cup milk\n" +
                         kDirectionsHeading + "  Heat.\n" + kMMEnd +
                         // the closing line set the flag again
                         kTeaHeaderOut + "      1 c   milk\n" + kMMEnd;
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// The closing line must be seen inside the ingredient block too. If it were not, the second recipe
// would be taken for more ingredients or left unrewritten; its "1 c" shows that the state was set
// up anew.
TEST_F(CompuChefToMealMasterUnit, ClosingLineEndsARecipeWithoutDirections) {
  std::string compchef = kTeaHeader + "    4 cup water\n" + kClosing + "\n" + kTeaHeader +
                         "    1 cup milk\n" + kDirectionsHeading + kClosing + "\n";
  std::string expected = kTeaHeaderOut + "      4 c   water\n" + kMMEnd + "  \n" +
                         kTeaHeaderOut + "      1 c   milk\n" + kMMEnd + "  \n";
  EXPECT_EQ(Convert(compchef), Dos(expected));
}

// Both texts use plain line ends; the test passes the expected one through Dos before it compares.
// The name becomes part of the test name and must be unique within its table.
struct CutCase {
  const char* name;
  std::string compchef;
  std::string expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

// Takes WithParamInterface and not TestWithParam, which would bring in testing::Test a second time
// beside the one from the unit fixture. SetUp and Convert are inherited as they are.
class CompuChefToMealMasterCut : public CompuChefToMealMasterUnit,
                                 public testing::WithParamInterface<CutCase> {};

// The body serves both tables below, the one for cut-off recipes and the one for unusual header
// lines.
TEST_P(CompuChefToMealMasterCut, EndsAtTheEndOfCompChef) {
  EXPECT_EQ(Convert(GetParam().compchef), Dos(GetParam().expected));
}

// Each source stops at a different point of the recipe. What was read up to there is written, but
// no end line is made up, so no row expects kMMEnd. The header and the empty line follow from the
// banner alone. A title line that stops after its mark still gives "     Title: " with a line end,
// so whatever comes next could not run on from it.
INSTANTIATE_TEST_SUITE_P(
    EndOfFile, CompuChefToMealMasterCut,
    testing::Values(
        CutCase{"RightAfterTheBanner", kBanner, kMMHeader + "\n\n"},
        CutCase{"AfterTheTitle", kBanner + "    ***** Tea *****\n" + kBanner,
                kMMHeader + "\n\n" + "     Title: Tea *****\n"},
        CutCase{"AfterTheCategories", kTeaHeader.substr(0, kTeaHeader.find("    Calories")),
                kMMHeader + "\n\n" + "     Title: Tea *****\n" + "Categories: Drinks\n"},
        CutCase{"InTheDroppedLines", kTeaHeader.substr(0, kTeaHeader.find("    Fat")),
                kTeaHeaderOut},
        CutCase{"InTheIngredientBlock", kTeaHeader + "    4 cup water\n",
                kTeaHeaderOut + "      4 c   water\n"},
        CutCase{"TitleTextMissingStillEndsTheLine", kBanner + "    ***** ",
                kMMHeader + "\n\n" + "     Title: \n"}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// Where the expected mark is missing, the whole line is taken, with its leading blanks, so no word
// is lost: "    Serves 2" gives "  Servings:    Serves 2". The long title has 62 letters and six
// more characters after its mark, which with the 12 of "     Title: " make 80, and it is not cut.
INSTANTIATE_TEST_SUITE_P(
    Layout, CompuChefToMealMasterCut,
    testing::Values(
        CutCase{"TitleWithoutMarkKeepsTheWholeLine",
                HeaderBlock("    Tea\n", "    Categories: Drinks\n", "Number of Servings: 2\n") +
                    kDirectionsHeading,
                kMMHeader + "\n\n" + "     Title:     Tea\n" + "Categories: Drinks\n" +
                    "  Servings: 2\n"},
        CutCase{"CategoriesAndServingsWithoutMarkKeepTheWholeLine",
                HeaderBlock("    ***** Tea *****\n", "    Keywords: Drinks\n", "    Serves 2\n") +
                    kDirectionsHeading,
                kMMHeader + "\n\n" + "     Title: Tea *****\n" +
                    "Categories:     Keywords: Drinks\n" + "  Servings:    Serves 2\n"},
        CutCase{"LongTitleIsWrittenWhole",
                HeaderBlock("    ***** " + std::string(62, 'T') + " *****\n",
                            "    Categories: Drinks\n", "Servings: 2\n") +
                    kDirectionsHeading,
                kMMHeader + "\n\n" + "     Title: " + std::string(62, 'T') + " *****\n" +
                    "Categories: Drinks\n" + "  Servings: 2\n"}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// Whole runs of the program with the keyword MM.
class CompuChefToMealMasterRun : public testing::Test {
 protected:
  // The program runs on its own and cannot see lists filled in this process, so the same measure
  // words are written as files into its directory.
  void SetUp() override { WriteReferenceLists(dir.path(), MeasureLines(), {"salt"}); }
  // The program is given this path, so the tests reach each file through dir.File and not by a
  // bare name.
  ScratchDir dir;
};

// The servings line is deliberately out of the usual form, with five blanks before the label and
// one after it; the expected text has two and two, which shows the splitter's work on it.
const std::string kMealMasterRecipe =
    "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------\n"
    "\n"
    "     Title: Iced Tea\n"
    "Categories: Drinks\n"
    "     Servings: 4\n"
    "\n"
    "      4 c  water\n"
    "\n"
    "  Steep and chill.\n"
    "-----------------------------------------------------------------------------\n";

// Amounts, units and names stand in wide columns here, unlike the short lines of the unit tests.
// The sub-heading has dashes behind its text as well, and those stay in the output.
const std::string kChili =
    "    **************************************\n"
    "    ***** Chili con Carne *****\n"
    "    **************************************\n"
    "\n"
    "    Categories: Main dish, Beef, Mexican\n"
    "\n"
    "    Calories     per serving:             Number of Servings:   6\n"
    "    Fat grams    per serving:              Approx. Cook Time:    \n"
    "    Cholesterol  per serving:                          Marks:   E\n"
    "\n"
    "    INGREDIENTS ---------------------------------------------------------\n"
    "       2        lb     ground beef\n"
    "       1        ea     large onion, chopped\n"
    "       1 1/2    cup    water\n"
    "       1/2      tsp    salt\n"
    "    --- SEASONING ---\n"
    "       2        Tbsp   chili powder\n"
    "       1        can    kidney beans, drained\n"
    "\n"
    "    DIRECTIONS  ---------------------------------------------------------\n"
    "\n"
    "    Brown the beef and onion in a heavy pot; pour off the fat.\n"
    "    Stir in the water, salt and chili powder and simmer 1 hour.\n"
    "    Add the beans and heat through.\n"
    "\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n";

// Its "2 quarts" stands in the directions, where amounts are not rewritten, so the sentence comes
// out unchanged.
const std::string kLemonade =
    "    **************************************\n"
    "    ***** Lemonade *****\n"
    "    **************************************\n"
    "\n"
    "    Categories: Drinks\n"
    "\n"
    "    Calories     per serving:             Number of Servings:   8\n"
    "    Fat grams    per serving:              Approx. Cook Time:    \n"
    "    Cholesterol  per serving:                          Marks:   E\n"
    "\n"
    "    INGREDIENTS ---------------------------------------------------------\n"
    "       6        ea     lemons\n"
    "       1        cup    sugar\n"
    "\n"
    "    DIRECTIONS  ---------------------------------------------------------\n"
    "\n"
    "    Squeeze the lemons, stir in the sugar and 2 quarts cold water.\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n";

// The newsletter line stands before the first recipe and belongs to none: it appears in no
// expected file and adds nothing to the count of other recipes.
const std::string kInput = "From the club newsletter:\n" + kMealMasterRecipe + "\n" + kChili +
                           "\n" + kLemonade;

// The Meal-Master recipe as its splitter copies it, then the two conversions.
const std::string kExpectedMealMast =
    kMMHeader + "\n" +
    "\n"
    "     Title: Iced Tea\n"
    "Categories: Drinks\n"
    "  Servings:  4\n"
    "\n"
    "      4 c  water\n"
    "\n"
    "  Steep and chill.\n" +
    kMMEnd +
    kMMHeader + "\n" +
    "\n"
    "     Title: Chili con Carne *****\n"
    "Categories: Main dish, Beef, Mexican\n"
    "  Servings:   6\n"
    // The blanks of the columns count as one: every unit of the list is
    // found, and the text keeps one blank ("ea" is no word of this list).
    "      2 lb  ground beef\n"
    "      1 ea  ea     large onion, chopped\n"
    "  1 1/2 c   water\n"
    "    1/2 ts  salt\n" +
    kStem + " SEASONING ---\n" +
    "      2 T   chili powder\n"
    "      1 cn  kidney beans, drained\n"
    "\n"
    "  \n"
    "    Brown the beef and onion in a heavy pot; pour off the fat.\n"
    "    Stir in the water, salt and chili powder and simmer 1 hour.\n"
    "    Add the beans and heat through.\n"
    "  \n" +
    kMMEnd +
    "  \n" +
    kMMHeader + "\n" +
    "\n"
    "     Title: Lemonade *****\n"
    "Categories: Drinks\n"
    "  Servings:   8\n"
    "      6 ea  ea     lemons\n"
    "      1 c   sugar\n"
    "\n"
    "  \n"
    "    Squeeze the lemons, stir in the sugar and 2 quarts cold water.\n" +
    kMMEnd +
    "  \n";

// Checks the order in MEALMAST: the recipe that was Meal-Master from the start comes first, and
// the converted ones are added behind it in the order of COMPCHEF.
TEST_F(CompuChefToMealMasterRun, AppendsConvertedRecipesAfterTheMealMasterOnes) {
  WriteFile(dir.File("IN.TXT"), kInput);
  RunResult run = RunRecxlate(dir.path(), {"MM"}, "IN.TXT\n");
  EXPECT_EQ(run.exit_code, 0);
  // The counts are those of the splitting, made before any conversion. MealMaster therefore stays
  // at 1, although MEALMAST holds three recipes at the end.
  EXPECT_EQ(FromSummary(run.output),
            "\nEOF\n"
            "iFlagLD is 0\n"
            "There were 0 Larderly Recipes\n"
            "There were 1 MealMaster Recipes\n"
            "There were 2 CompuChef Recipes\n"
            "There were 0 MRS Recipes\n"
            "There were 0 Tabulet Recipes\n"
            "There were 0 Vittles Recipes\n"
            "There were 0 Other Recipes\n"
            "\nEnd of CompuChef Translation\n"
            "\n\nEnd of conversions to MealMaster\n");
  EXPECT_EQ(ReadFile(dir.File("MEALMAST")), Dos(kExpectedMealMast));
  // The source stays as the splitter left it, and no work file is made.
  EXPECT_EQ(ReadFile(dir.File("COMPCHEF")), Dos(kChili + "\n" + kLemonade + "\n"));
  EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
}

// Feeds the result back as input, which shows that the header and end lines written by the
// converter are ones the splitter itself recognises.
TEST_F(CompuChefToMealMasterRun, ConvertedMealMastSplitsBackIntoAsManyRecipes) {
  WriteFile(dir.File("IN.TXT"), kInput);
  // Stops the test at once on a failure, as the second run would have no sound MEALMAST to read.
  ASSERT_EQ(RunRecxlate(dir.path(), {"MM"}, "IN.TXT\n").exit_code, 0);

  // A second directory keeps the split files of the first run away from those of the second.
  ScratchDir again;
  WriteReferenceLists(again.path(), MeasureLines(), {"salt"});
  WriteFile(again.File("BOOK.TXT"), ReadFile(dir.File("MEALMAST")));
  RunResult run = RunRecxlate(again.path(), {}, "BOOK.TXT\n");
  EXPECT_EQ(run.exit_code, 0);
  std::string summary = FromSummary(run.output);
  // One original and two converted recipes make 3. The asterisks still behind the converted titles
  // must not make the splitter count a CompuChef recipe.
  EXPECT_NE(summary.find("There were 3 MealMaster Recipes\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("There were 0 CompuChef Recipes\n"), std::string::npos) << summary;
}

}  // namespace
