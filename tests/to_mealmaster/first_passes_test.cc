// The five first passes into Meal-Master, each run with its second pass on a
// small split file. The body lines here hold no leading number and the
// ingredient table is empty, so the ingredient rewriting leaves them as they
// are and every expected line follows from the pass's own rules. A line that
// a fixed block reads by its position and that holds text the Meal-Master
// frame has no place for stays in the recipe, as a note or as a body line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/reference_lists.h"
#include "recipe/words_kept.h"
#include "to_mealmaster/mealmaster_rewrite.h"
#include "to_mealmaster/mm_test_support.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// One row of the tables below. The converter and the source format must belong together, as the
// format gives the name of the split file that the converter is to read.
struct FirstPassCase {
  const char* name;
  // A plain function pointer, so the five converters can share one test body; they take no
  // arguments and work on the files the run has set up.
  int (*converter)();
  RecipeFormatId source;
  std::string split_file;  // the source split file
  std::string mealmast;    // after both passes
};

// Prints the case name on a failure, since the struct holds whole recipes and a function pointer
// that would be hard to read in a report.
void PrintTo(const FirstPassCase& c, std::ostream* os) { *os << c.name; }

class FirstPassIntoMealMaster : public testing::TestWithParam<FirstPassCase> {};

// Compares the text after both passes, then looks at what they leave behind: the work file between
// them must be gone and the global iVittlesPass must be 0, or the next conversion in the same
// process would start in the wrong state.
TEST_P(FirstPassIntoMealMaster, WritesTheRecipesAndLeavesNoTempbook) {
  const FirstPassCase& c = GetParam();
  // The lists are global. A measure or ingredient word left by another test could change body
  // lines that these tables expect to stay as they are.
  ClearReferenceLists();
  PassRun run;
  EXPECT_EQ(run.Run(c.converter, std::string(kRecipeFormats[c.source].split_file), c.split_file,
                    c.source),
            c.mealmast);
  EXPECT_FALSE(run.tempbook_left());
  EXPECT_EQ(iVittlesPass, 0);
}

const std::string kLdBegin = std::string(szLDBegin) + "\n";
// The fixed servings line that the frame gets whatever the source says. A source line "Servings:
// 6" does not change the 4; it is kept beside it as the note "    Orig-Servings: 6".
const std::string kServings = "  Servings:  4\n";

// Commas in the keywords become blanks, so "Desserts, Pies" gives "Desserts  Pies". Once the
// Categories line is written, a later Servings or Keywords line becomes a note at its own place.
// In a recipe without a Categories line the note waits for the end line, as in the toast recipe.
// "-End Rec" is too short to end a recipe, so the flag stays set: the second recipe gets neither
// Categories nor Servings, and its keywords come out as a note.
INSTANTIATE_TEST_SUITE_P(
    LarderlyToMealMaster, FirstPassIntoMealMaster,
    testing::Values(
        FirstPassCase{"ExportLayoutGetsTheMealMasterFrame", LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Title: Apple Pie\nKeywords: Desserts, Pies\n\nServings: 6\n"
                                 "Peel the apples.\n-End Recipe Export-\n",
                      kH + "     Title: Apple Pie\nCategories: Desserts  Pies\n" + kServings +
                          "    Orig-Servings: 6\n  Peel the apples.\n" + kE},
        FirstPassCase{"LinesThatBeginWithADashOrHoldAColonAreTextWhenNoRuleTakesThem",
                      LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Title: Apple Pie\nKeywords: Desserts, Pies\n\nServings: 6\n"
                                 "Peel the apples.\n- Core them.\nNote: tart ones\n"
                                 "-End Recipe Export-\n",
                      kH + "     Title: Apple Pie\nCategories: Desserts  Pies\n" + kServings +
                          "    Orig-Servings: 6\n  Peel the apples.\n  - Core them.\n"
                          "  Note: tart ones\n" + kE},
        FirstPassCase{"SecondKeywordsLineIsANoteAndATextLineAfterTheFirstIsKept",
                      LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Title:Broth\nKeywords:Soups\nThis line is kept\n"
                                 "Keywords: Again\nSimmer.\n-End Recipe Export-\n",
                      kH + "     Title: Broth\nCategories: Soups\n" + kServings +
                          "  This line is kept\n    Orig-Keywords: Again\n  Simmer.\n" + kE},
        FirstPassCase{"MarkersWithTextBeforeThemAreNoTitleOrKeywordsLines",
                      LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Title: Broth\nKeywords: Soups\n\nSee the Title: page\n"
                                 "My Keywords: none\n-End Recipe Export-\n",
                      kH + "     Title: Broth\nCategories: Soups\n" + kServings +
                          "  See the Title: page\n  My Keywords: none\n" + kE},
        FirstPassCase{"RecipeWithoutKeywordsIsIndentedAndKeepsItsNote", LarderlyToMealMaster,
                      kLarderly,
                      kLdBegin + "Title: Toast\nServings: 1\nToast the bread.\n"
                                 "-End Recipe Export-\n",
                      kH + "     Title: Toast\n  \n  Toast the bread.\n"
                           "    Orig-Servings: 1\n" + kE},
        FirstPassCase{"ShortEndLineLeavesTheCategoriesFlagSet", LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Title: One\nKeywords: A\n\nStir.\n-End Rec\n" + kLdBegin +
                          "Title: Two\nKeywords: B\nShake.\n-End Recipe Export-\n",
                      kH + "     Title: One\nCategories: A\n" + kServings +
                          "  Stir.\n  -End Rec\n" +
                          kH + "     Title: Two\n  Shake.\n    Orig-Keywords: B\n" + kE},
        FirstPassCase{"TitleLineWithServingsIsANote", LarderlyToMealMaster, kLarderly,
                      kLdBegin + "Keywords: Pies\n\nTitle: Pie Servings: 8\n-End Recipe Export-\n",
                      kH + "Categories: Pies\n" + kServings + "    Orig-Title: Pie Servings: 8\n" +
                          kE},
        FirstPassCase{"KeywordsLineWithoutLineEndKeepsItsLastCharacter", LarderlyToMealMaster,
                      kLarderly, kLdBegin + "Title: Pie\nKeywords: Fruit, Pies",
                      kH + "     Title: Pie\nCategories: Fruit  Pies\n" + kServings},
        FirstPassCase{"EmptySplitFileWritesNothing", LarderlyToMealMaster, kLarderly, "", ""}),
    [](const testing::TestParamInfo<FirstPassCase>& info) { return info.param.name; });

// Longer than the limit for a start line, which lies between ten and eleven signs: in the table
// eleven start a recipe and ten make a body line.
const std::string kPercentRow(40, '%');
// The line of two blanks belongs to the frame and comes before the title, so it is expected even
// when the start block is cut off.
const std::string kTabuletFrame = kH + "  \n";
// Has two blanks before "Import", while the frame for the other recipes has one. The two are not
// interchangeable in an expectation.
const std::string kImport = "Categories:  Import\n";

// The start block is a row, a title line and a second row. "%%%%% " is cut from the title, but a
// line in another form is taken whole, so "%%%Lemon Pie" keeps its signs. The line in place of the
// second row is dropped when it is a row and kept when it holds text, as "Makes 2 cups" does. Text
// after the end line is still copied with the indent. If the file stops after the first row, the
// title is empty but the frame is complete.
INSTANTIATE_TEST_SUITE_P(
    TabuletToMealMaster, FirstPassIntoMealMaster,
    testing::Values(
        FirstPassCase{"StartBlockGivesTitleAndFixedLines", TabuletToMealMaster, kTabulet,
                      kPercentRow + "\n%%%%% Lemonade\n" + kPercentRow +
                          "\nSqueeze the lemons.\n--- \n",
                      kTabuletFrame + "     Title: Lemonade\n" + kImport + kServings +
                          "  Squeeze the lemons.\n" + kE},
        FirstPassCase{"TenPercentSignsStartNoRecipeAndDashBlankEndsOne", TabuletToMealMaster,
                      kTabulet,
                      std::string(11, '%') + "x\n%%%%% Tea\n" + kPercentRow +
                          "\n%%%%%%%%%% not a start\n--- early\nafter the end\n",
                      kTabuletFrame + "     Title: Tea\n" + kImport + kServings +
                          "  %%%%%%%%%% not a start\n" + kE + "  after the end\n"},
        FirstPassCase{"LineAfterTheTitleIsKeptWhenItHoldsText", TabuletToMealMaster, kTabulet,
                      kPercentRow + "\n%%%%% Tea\nMakes 2 cups\nSteep.\n--- \n",
                      kTabuletFrame + "     Title: Tea\n" + kImport + kServings +
                          "  Makes 2 cups\n  Steep.\n" + kE},
        FirstPassCase{"TitleLineOutOfLayoutIsTakenWhole", TabuletToMealMaster, kTabulet,
                      kPercentRow + "\nPie\n" + kPercentRow + "\n--- \n" + kPercentRow +
                          "\n%%%Lemon Pie\n" + kPercentRow + "\n--- \n",
                      kTabuletFrame + "     Title: Pie\n" + kImport + kServings + kE +
                          kTabuletFrame + "     Title: %%%Lemon Pie\n" + kImport + kServings +
                          kE},
        FirstPassCase{"StartBlockCutOffByTheEndOfTheFile", TabuletToMealMaster, kTabulet,
                      kPercentRow + "\n",
                      kTabuletFrame + "     Title: \n" + kImport + kServings}),
    [](const testing::TestParamInfo<FirstPassCase>& info) { return info.param.name; });

// The second line of the block is copied as a body line, the third gives the title and the fourth
// the categories, whatever their labels say. A full label takes 11 columns, so "NAME: Split Pea"
// has text inside that width; it is cut behind the colon, which leaves the extra blank in the
// title. "Soups, Ham" has no label and is taken whole. Commas stay here, unlike in the Larderly
// and Vittles tables. A file that ends too soon still gets title, categories and servings lines.
INSTANTIATE_TEST_SUITE_P(
    MrsToMealMaster, FirstPassIntoMealMaster,
    testing::Values(
        FirstPassCase{"StartBlockTakesItsLinesByPosition", MrsToMealMaster, kMrs,
                      "MRS: MASTER RECIPE SYSTEM\nRECIPE: Onion\nNAME:      Onion Soup\n"
                      "KEYS:      Soups; French, Quick\nSlice the onions.\n--- \n",
                      kH + "  RECIPE: Onion\n     Title: Onion Soup\n"
                           "Categories: Soups; French, Quick\n" + kServings +
                          "  Slice the onions.\n" + kE},
        FirstPassCase{"NameAndKeysTextWithinTheLabelWidthIsKept", MrsToMealMaster, kMrs,
                      "MRS: MASTER RECIPE SYSTEM\n\nNAME: Split Pea\nSoups, Ham\n--- \n",
                      kH + "  \n     Title:  Split Pea\nCategories: Soups, Ham\n" + kServings + kE},
        FirstPassCase{"MarkerWithoutRecipeSystemIsABodyLine", MrsToMealMaster, kMrs,
                      "MRS: MASTER FILE\nNAME:      Soup\n--- \n",
                      "  MRS: MASTER FILE\n  NAME:      Soup\n" + kE},
        FirstPassCase{"ShortNameAndKeysLinesStillEndTheirLines", MrsToMealMaster, kMrs,
                      "MRS: MASTER RECIPE SYSTEM\n\nNAME:\n\n--- \n",
                      kH + "  \n     Title: \nCategories: \n" + kServings + kE},
        FirstPassCase{"StartBlockCutOffByTheEndOfTheFile", MrsToMealMaster, kMrs,
                      "MRS: MASTER RECIPE SYSTEM\nsecond",
                      kH + "  second\n     Title: \nCategories: \n" + kServings}),
    [](const testing::TestParamInfo<FirstPassCase>& info) { return info.param.name; });

const std::string kVittlesHeader = "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====\n";

// Builds the eight lines of a full header block, from the marker to the empty line. The name and
// the keys are given without line ends, as the function adds them.
std::string VittlesBlock(const std::string& name, const std::string& keys) {
  // The converter reads these lines by position. The file name and number lines leave no trace in
  // the output, "Exported" becomes a body line and the source line a note. The blank after each
  // label stays with its value, which is why the titles and categories below have two blanks.
  return kVittlesHeader + "Exported\n       FILENAME: SOUPS\n  RECIPE NUMBER: 12\n"
                          "    RECIPE NAME: " + name + "\nKEY INGREDIENTS: " + keys +
         "\n         SOURCE: Aunt May\n\n";
}

// A new header closes the recipe before it, so the first of two recipes gets its end line although
// the source has none. Commas become blanks, and the two in front of "a" count as one: ",,a,b,"
// ends up as "  a b " behind "Categories: ", with the label's blank included. Text standing in the
// place of the file name becomes a note after the servings, and "Serve hot." in the place of the
// last, empty line is kept. An empty source line makes no note.
INSTANTIATE_TEST_SUITE_P(
    VittlesToMealMaster, FirstPassIntoMealMaster,
    testing::Values(
        FirstPassCase{"HeaderBlockGivesTitleCategoriesAndFixedServings", VittlesToMealMaster,
                      kVittles,
                      VittlesBlock("Bean Soup", "beef, beans") + "Soak the beans.\n--- \n",
                      kH + "  Exported\n     Title:  Bean Soup\nCategories:  beef  beans\n" +
                          kServings + "    Orig-SOURCE: Aunt May\n  Soak the beans.\n" + kE},
        FirstPassCase{"SecondHeaderClosesTheRecipeBefore", VittlesToMealMaster, kVittles,
                      VittlesBlock("One", "rice") + "Boil.\n" + VittlesBlock("Two", ",,a,b,") +
                          "Fry.\n--- \n",
                      kH + "  Exported\n     Title:  One\nCategories:  rice\n" + kServings +
                          "    Orig-SOURCE: Aunt May\n  Boil.\n" + kE + kH +
                          "  Exported\n     Title:  Two\nCategories:   a b \n" + kServings +
                          "    Orig-SOURCE: Aunt May\n  Fry.\n" + kE},
        // The "=====" of the marker drops no line that holds text.
        FirstPassCase{"MarkerOfAnotherWordingIsABodyLine", VittlesToMealMaster, kVittles,
                      "=====< RECIPE FROM ELSEWHERE\nSoak.\n--- \n",
                      "  =====< RECIPE FROM ELSEWHERE\n  Soak.\n" + kE},
        FirstPassCase{"HeaderLinesOutOfPlaceAreNotesAndTheLineAfterSourceIsKept",
                      VittlesToMealMaster, kVittles,
                      kVittlesHeader + "Exported\nFrom the club\n  RECIPE NUMBER: 3\n"
                                       "    RECIPE NAME:Stew\nKEY INGREDIENTS: beef\n"
                                       "\nServe hot.\n--- \n",
                      kH + "  Exported\n     Title: Stew\nCategories:  beef\n" + kServings +
                          "    Orig-From the club\n  Serve hot.\n" + kE},
        FirstPassCase{"HeaderBlockCutOffByTheEndOfTheFile", VittlesToMealMaster, kVittles,
                      kVittlesHeader + "Exported\n       FILENAME: SOUPS\n",
                      kH + "  Exported\n     Title: \nCategories: \n" + kServings}),
    [](const testing::TestParamInfo<FirstPassCase>& info) { return info.param.name; });

// Title and categories are fixed texts here and take nothing from the recipe. Its own title and
// keywords lines survive as notes below the frame.
const std::string kOtherFrame =
    kH + "  \n     Title: Other Recipe Import\nCategories: Import\n" + kServings;

// The line after "---Begin" is dropped when it has no word, like "  ***", and otherwise kept, even
// as a note when it is a title line. A second "---Begin" without an end between them finds the
// flag still set: it writes header and title but no categories or servings, and the note waits for
// the end line. No end line is added for the recipe before it. "---Ending" ends a recipe too, as
// its start is enough.
INSTANTIATE_TEST_SUITE_P(
    OtherToMealMaster, FirstPassIntoMealMaster,
    testing::Values(
        FirstPassCase{"FixedFrameWithTitleAndKeywordsAsNotes", OtherToMealMaster, kOther,
                      "---Begin\nChili for a crowd\nTitle: Chili\nServings: 8\nKeywords: Beef\n"
                      "Brown the beef.\n---End\n",
                      kOtherFrame + "  Chili for a crowd\n    Orig-Title: Chili\n"
                                    "    Orig-Servings: 8\n    Orig-Keywords: Beef\n"
                                    "  Brown the beef.\n" + kE},
        FirstPassCase{"SecondBeginWithoutEndWritesOnlyHeaderAndTitle", OtherToMealMaster, kOther,
                      "---Begin\ndropped\nStir.\n---Begin\nTitle: x Servings: 2\nShake.\n"
                      "---Ending\n",
                      kOtherFrame + "  dropped\n  Stir.\n" + kH +
                          "  \n     Title: Other Recipe Import\n  \n  Shake.\n"
                          "    Orig-Title: x Servings: 2\n" + kE},
        FirstPassCase{"LineAfterBeginIsDroppedOnlyWhenItHoldsNoWord", OtherToMealMaster, kOther,
                      "---Begin\n  ***\nStir.\n---End\n---Begin\nTitle: Kept\n---End\n",
                      kOtherFrame + "  Stir.\n" + kE + kOtherFrame + "    Orig-Title: Kept\n" + kE},
        FirstPassCase{"EmptySplitFileWritesNothing", OtherToMealMaster, kOther, "", ""}),
    [](const testing::TestParamInfo<FirstPassCase>& info) { return info.param.name; });

// Lines longer than one read of 79 characters are read, rewritten and
// written as one line: none of their text is lost, none joined to the next.
class LongLineIntoMealMaster : public testing::Test {
 protected:
  // Empty lists matter here as well, since a known word at the start of a long line could change
  // how it is rewritten.
  void SetUp() override { ClearReferenceLists(); }
  // One PassRun serves a whole test, so a test can send a second converter through it after the
  // first.
  PassRun run;
};

// True when `words` stand in `text` one after the other.
bool StandsInOrder(const std::string& text, const std::vector<std::string>& words) {
  // Compares words and not characters, so added indents, columns or line ends make no difference,
  // but a word cut in two or another word in between does.
  std::vector<std::string> all = words_kept::Words(text);
  // std::search looks for one unbroken sequence and gives the end when there is none. Words that
  // are present but scattered over the text do not count.
  return std::search(all.begin(), all.end(), words.begin(), words.end()) != all.end();
}

// The line begins with a digit, so the ingredient rewriting may take its front for an amount. That
// makes it a harder case than plain text of the same length.
TEST_F(LongLineIntoMealMaster, LineOf93CharactersKeepsEveryWordInOrder) {
  const std::string line =
      "9x13 dish; pour the sauce over the noodles and cover with foil. Bake at 350 F for 30 "
      "minutes.";
  // Guards the test itself: if the text were shortened to fit into one read of 79 characters, the
  // test would pass without trying anything.
  ASSERT_EQ(line.size(), 93u);
  // The empty line after "---Begin" fills the place where a line without words is dropped, so the
  // long line is read as the first line of the body.
  std::string mealmast = run.Run(OtherToMealMaster, "OTHER",
                                 "---Begin\n\n" + line + "\n1 cup rice\n\nServe.\n---End\n", kOther);
  // The first four characters, "9x13", are left out because the rewriting may set them apart as an
  // amount; the words from "dish;" on must follow one another.
  EXPECT_TRUE(StandsInOrder(mealmast, words_kept::Words(line.substr(4)))) << mealmast;
  // The last direction and the end line must still stand on lines of their own, which shows that
  // the long line did not upset the reading of those after it.
  EXPECT_TRUE(mealmast.ends_with("  Serve.\n" + kE)) << mealmast;
}

TEST_F(LongLineIntoMealMaster, LinePastTheLengthOfOneWholeReadIsWrittenWhole) {
  // Its text comes in pieces; the rest follows the first wherever that goes.
  const std::string text(DosFile::kWholeLineLimit + 5000, 'w');
  // Two blanks at the front and one line end behind the whole text: the pieces after the first get
  // neither. "Stir." follows on its own line with its own indent.
  EXPECT_EQ(run.Run(OtherToMealMaster, "OTHER", "---Begin\n\n" + text + "\nStir.\n---End\n", kOther),
            kOtherFrame + "  " + text + "\n  Stir.\n" + kE);
  // The same text through a second converter, as each first pass has its own reading loop. Here
  // the end line follows the long line directly and must still be recognised at the start of a
  // line.
  EXPECT_EQ(run.Run(TabuletToMealMaster, "TABULET",
                    kPercentRow + "\n%%%%% Tea\n" + kPercentRow + "\n" + text + "\n--- \n",
                    kTabulet),
            kTabuletFrame + "     Title: Tea\n" + kImport + kServings + "  " + text + "\n" + kE);
}

}  // namespace
