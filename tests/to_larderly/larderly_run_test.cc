// Whole runs with the keyword LD: a mixed input of all seven formats ends up
// in LARDERLY, and that LARDERLY read back as input holds only Larderly
// recipes.
#include <string>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "support/test_support.h"

namespace {

// Starts the whole program in scratch directories and checks both its printed summary and the
// bytes of LARDERLY. The input is scanned into one file per format, and with the keyword LD the
// conversions then append their recipes to LARDERLY behind the Larderly recipe that the scan
// copied. Expected output is put together from one constant per source format, which the mixed run
// and the round trip share, so a change in one conversion shows in both. Summary takes the LD flag
// first and then the seven recipe counts, in the order of its parameters.
std::string Summary(int flag_ld, int ld, int mm, int cc, int mrs, int tb, int vt, int other) {
  return SummaryText(flag_ld, ld, mm, cc, mrs, tb, vt, other);
}

// These two must stay above the recipe constants: strings in one file are constructed in the order
// of their definitions, and the recipes below are built from them.
const std::string kBegin = std::string(szLDBegin) + "\n";
const std::string kEnd = std::string(szLDEnd) + "\n";

// Holds exactly one recipe of each format, so every count in the summary is 1. The first line
// belongs to no recipe and must not reach LARDERLY. "----Sauce----" starts with dashes like the
// closing line "--- " but must not end its recipe.
const std::string kMixedInput =
    "Mail header, in no recipe\n"
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    "Title: Tea\n"
    "Keywords: Drinks\n"
    "\n"
    "1 cup water\n"
    "-End Recipe Export-\n"
    "MMMMM----- Recipe Extracted from Meal-Master (tm) v6.14\n"
    "\n"
    "     Title: Stew\n"
    "Categories: Main dish, Beef\n"
    "  Servings: 4\n"
    "\n"
    "   2 c  beef\n"
    "----Sauce----\n"
    "   1 T  salt\n"
    "\n"
    "Cook it.\n"
    "--- \n"
    "    ********************\n"
    "    ***** Toast *****\n"
    "    ********************\n"
    "\n"
    "    Categories: Breakfast Bread \n"
    "\n"
    "    Calories: 120  Number of Servings: 2\n"
    "\n"
    "    INGREDIENTS\n"
    "    2 slices bread\n"
    "    DIRECTIONS\n"
    "    Toast the bread.\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n"
    "MRS: MASTER RECIPE SYSTEM\n"
    "NAME:   Soup\n"
    "KEYS: Soups, Vegetables\n"
    "SERVINGS: 2\n"
    "1 cup water\n"
    "Boil.\n"
    "--- \n"
    "%%%%%%%%%%%%%%%%%%%%\n"
    "%%%%% Jam %%%%%\n"
    "%%%%%%%%%%%%%%%%%%%%\n"
    "\n"
    "1 cup berries\n"
    "Simmer.\n"
    "--- \n"
    "=====< RECIPE 7 >=====\n"
    "Vittles export\n"
    "       FILENAME: PIE.VIT\n"
    "  RECIPE NUMBER: 7\n"
    "    RECIPE NAME: Pie\n"
    "KEY INGREDIENTS: apples, flour\n"
    "         SOURCE: Gran\n"
    "\n"
    "3 apples\n"
    "Bake.\n"
    "--- \n"
    "---Begin\n"
    "Porridge\n"
    "1 cup oats\n"
    "---End\n";

// Each recipe of kMixedInput as the conversions write it, in the order of
// the conversions after the Larderly recipe that the scan copied.
const std::string kLarderlyRecipe =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    "Title: Tea\n"
    "Keywords: Drinks\n"
    "\n"
    "1 cup water\n"
    "-End Recipe Export-\n";
// MEALMAST held the fixed header, the empty line put before the title, the
// normalised servings line and the sub-heading opened by 36 dashes.
const std::string kFromMealMaster = kBegin +
                                    "\n"
                                    " Title: Stew\n"
                                    "Keywords: Main dish, Beef\n"
                                    "\n"
                                    "  Servings:  4\n"
                                    "\n"
                                    "   2 c  beef\n" +
                                    std::string(36, '-') + "Sauce----\n" +
                                    "   1 T  salt\n"
                                    "\n"
                                    "Cook it.\n" +
                                    kEnd;
// Both asterisk rows shrink to the one begin line. The blank at the end of the categories line
// adds no third keyword, and the empty line above it stays where it was.
const std::string kFromCompuChef = kBegin +
                                   "Title: Toast *****\n"
                                   "\n"
                                   "Keywords: Breakfast, Bread\n"
                                   "\n"
                                   "    Calories: 120  Number of Servings: 2\n"
                                   "\n"
                                   "    INGREDIENTS\n"
                                   "    2 slices bread\n"
                                   "    DIRECTIONS\n"
                                   "    Toast the bread.\n" +
                                   kEnd;
// The empty line that the CompuChef split adds after its closing line.
const std::string kAfterCompuChef = "\n";
// Only the header, name, keys and closing lines change. SERVINGS is copied as it stands, unlike
// the servings line of the Meal-Master recipe.
const std::string kFromMrs = kBegin +
                             "Title:   Soup\n"
                             "Keywords:  Soups, Vegetables\n"
                             "SERVINGS: 2\n"
                             "1 cup water\n"
                             "Boil.\n" +
                             kEnd;
// The input has no keywords field, so the line is written empty right under the title.
const std::string kFromTabulet = kBegin +
                                 "Title: Jam %%%%%\n"
                                 "Keywords: \n"
                                 "\n"
                                 "1 cup berries\n"
                                 "Simmer.\n" +
                                 kEnd;
// Two lines shorter than its source, since the file name and recipe number are dropped.
const std::string kFromVittles = kBegin +
                                 "Vittles export\n"
                                 "Title:  Pie\n"
                                 "Keywords:  apples, flour\n"
                                 "         SOURCE: Gran\n"
                                 "\n"
                                 "3 apples\n"
                                 "Bake.\n" +
                                 kEnd;
// The title stays empty because the source has no field for it; "Porridge" is ordinary text.
const std::string kFromOther = kBegin +
                               "Title: \n"
                               "Keywords: \n"
                               "Porridge\n"
                               "1 cup oats\n" +
                               kEnd;

// One message for each source format that had a recipe, in the order of the conversions, which is
// also the order of the recipes in LARDERLY. The last message closes the run and does not depend
// on any conversion having taken place.
const std::string kConversionMessages =
    "\nEnd of MealMaster Translation\n"
    "\nEnd of CompuChef Translation\n"
    "\nEnd of Master Recipe System (MRS) Translation\n"
    "\nEnd of Tabulet Translation\n"
    "\nEnd of Vittles Translation\n"
    "\nEnd of OTHER Translation\n"
    "\n\nEnd of conversions to Larderly\n";

// Sets up the directory and runs the program there. The input's name is passed as a line of text
// apart from the arguments, so `args` holds just the keywords, and an empty list means a run
// without conversion.
RunResult RunIn(const ScratchDir& dir, const std::string& input,
                const std::vector<std::string>& args) {
  WriteReferenceLists(dir.path(), {"cups", "cup"}, {"water"});
  WriteFile(dir.File("IN.TXT"), input);
  return RunRecxlate(dir.path(), args, "IN.TXT\n");
}

TEST(LarderlyConversionRun, EveryRecipeOfTheSixOtherFormatsFollowsTheLarderlyOne) {
  ScratchDir dir;
  RunResult run = RunIn(dir, Dos(kMixedInput), {"LD"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // The counts tell what the scan found in the input, not what LARDERLY holds in the end: Larderly
  // stays at 1 although seven recipes are written.
  EXPECT_EQ(FromSummary(run.output), Summary(1, 1, 1, 1, 1, 1, 1, 1) + kConversionMessages);
  // kAfterCompuChef stands on its own between two recipes because the round trip below expects the
  // same text without it.
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")),
            Dos(kLarderlyRecipe + kFromMealMaster + kFromCompuChef + kAfterCompuChef + kFromMrs +
                kFromTabulet + kFromVittles + kFromOther));
}

TEST(LarderlyRoundTrip, ConvertedLarderlyReadBackHoldsOnlyLarderlyRecipes) {
  ScratchDir first;
  ASSERT_EQ(RunIn(first, Dos(kMixedInput), {"LD"}).exit_code, 0);
  // These are the bytes as written, so they go into the second run without another pass through
  // Dos.
  const std::string larderly = ReadFile(first.File("LARDERLY"));

  // A directory of its own keeps the files of the first run out of the second.
  ScratchDir second;
  RunResult run = RunIn(second, larderly, {});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // The flag is 0 as no keyword was given. The seven are the original Larderly recipe and the six
  // converted ones, each recognised by its new frame.
  EXPECT_EQ(FromSummary(run.output), Summary(0, 7, 0, 0, 0, 0, 0, 0));
  // Every line is copied again but the empty line between two recipes.
  EXPECT_EQ(ReadFile(second.File("LARDERLY")),
            Dos(kLarderlyRecipe + kFromMealMaster + kFromCompuChef + kFromMrs + kFromTabulet +
                kFromVittles + kFromOther));
  // Lines left over from the source formats, such as "    INGREDIENTS" or the dashed sub-heading,
  // must not start a recipe of their old format. The name is added to tell which file failed.
  for (const char* name : {"MEALMAST", "MRS-MAST", "COMPCHEF", "TABULET", "VITTLES", "OTHER"}) {
    EXPECT_EQ(ReadFile(second.File(name)), "") << name;
  }
}

TEST(LarderlyConversionRun, WithoutOtherFormatsOnlyTheClosingMessageIsPrinted) {
  ScratchDir dir;
  RunResult run = RunIn(dir, Dos(kLarderlyRecipe), {"LD"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // With no recipe to convert, no format reports its end, and LARDERLY is exactly the recipe that
  // the scan copied.
  EXPECT_EQ(FromSummary(run.output),
            Summary(1, 1, 0, 0, 0, 0, 0, 0) + "\n\nEnd of conversions to Larderly\n");
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(kLarderlyRecipe));
}

// A real export: its one recipe in the "Recipe Extracted" style is taken as
// Meal-Master; its category list ends in blanks before the line end.
TEST(LarderlyConversionRun, RealMealMasterRecipeBecomesALarderlyRecipe) {
  const std::string real = SourcePath("tests/fixtures/mmf-cuts/extracted.mmf");
  ScratchDir dir;
  // The fixture is passed on with whatever line ends it has, not through Dos as the texts written
  // in this file are.
  RunResult run = RunIn(dir, ReadFile(real), {"LD"});
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // Counted under Meal-Master alone, so just that conversion reports before the closing message.
  EXPECT_EQ(FromSummary(run.output), Summary(1, 0, 1, 0, 0, 0, 0, 0) +
                                         "\nEnd of MealMaster Translation\n"
                                         "\n\nEnd of conversions to Larderly\n");
  // The category list has no commas, so each word becomes a keyword and the blanks at its end add
  // none. The line holding a single blank belongs to the recipe and is kept before the end line.
  EXPECT_EQ(
      ReadFile(dir.File("LARDERLY")),
      Dos(kBegin +
          "\n"
          " Title: Deluxe Salmon Spread\n"
          "Keywords: Dips, Appetizers\n"
          "\n"
          "  Servings:  4\n"
          "\n"
          "      1 lb Cooked canned salmon                1 c  Mayonnaise \n"
          "      2 T  Green pepper (diced)                2 T  Pimento diced \n"
          "      2 t  Lemon juice                         1 t  Tarragon vinegar \n"
          "      1 t  Horseradish                         1 t  Chopped dried dill \n"
          "\n"
          "     Put mayonnaise, pepper and pimento into blender on low until smooth.\n"
          "  Turn into bowl with rest of ingredients.  Mix well.  Chill.  Serve with\n"
          "  brown bread.\n"
          " \n" +
          kEnd));
}

}  // namespace
