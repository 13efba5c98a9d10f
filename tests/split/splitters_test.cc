// The six splitters that copy a recipe unchanged, and the scan's start tests.
#include "split/splitters.h"

#include <gtest/gtest.h>

#include "run/driver.h"
#include "split/split_fixture.h"

namespace {

struct EndRuleCase {
  const char* name;
  int (*splitter)(Line*);
  RecipeFormatId format;
  std::string input;     // start line, recipe lines, and what follows it
  std::string expected;  // what the split file receives
  std::string left;      // the line the splitter leaves in the buffer
};

void PrintTo(const EndRuleCase& c, std::ostream* os) { *os << c.name; }

class SplitterEndRule : public testing::TestWithParam<EndRuleCase> {};

TEST_P(SplitterEndRule, CopiesUpToAndIncludingTheEndLine) {
  const EndRuleCase& c = GetParam();
  SplitFixture fixture(c.input);
  EXPECT_EQ(fixture.Split(c.splitter, c.format), c.expected);
  EXPECT_EQ(fixture.line.view(), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Splitters, SplitterEndRule,
    testing::Values(
        EndRuleCase{"LarderlyEndLine", SplitLarderlyRecipe, kLarderly,
                    "-Begin Recipe Export-\nbody\n-End Recipe Export-\nafter\n",
                    "-Begin Recipe Export-\nbody\n-End Recipe Export-\n",
                    "-End Recipe Export-\n"},
        EndRuleCase{"LarderlyEndMarkerAnywhere", SplitLarderlyRecipe, kLarderly,
                    "-Begin\nx -End Recipe\nafter\n", "-Begin\nx -End Recipe\n",
                    "x -End Recipe\n"},
        EndRuleCase{"LarderlyStartLineIsNotItsOwnEnd", SplitLarderlyRecipe, kLarderly,
                    "-Begin -End Rec\nbody\n-End Rec\nafter\n",
                    "-Begin -End Rec\nbody\n-End Rec\n", "-End Rec\n"},
        EndRuleCase{"CompuChefAddsAnEmptyLine", SplitCompuChefRecipe, kCompuChef,
                    "    ***********\nbody\n    *** Recipe Via\nafter\n",
                    "    ***********\nbody\n    *** Recipe Via\n\n", "    *** Recipe Via\n"},
        EndRuleCase{"MrsEndsAtDashesAndBlank", SplitMrsRecipe, kMrs,
                    "MRS: MASTER\n---End\n----\n--- \nafter\n",
                    "MRS: MASTER\n---End\n----\n--- \n", "--- \n"},
        EndRuleCase{"VittlesEndsAtDashesAndBlank", SplitVittlesRecipe, kVittles,
                    "=====< RECIPE >\nbody\n--- end\n", "=====< RECIPE >\nbody\n--- end\n",
                    "--- end\n"},
        EndRuleCase{"TabuletEndsAtDashesAndBlank", SplitTabuletRecipe, kTabulet,
                    "%%%%%%%%%%%%\n---End\n--- \n", "%%%%%%%%%%%%\n---End\n--- \n", "--- \n"},
        EndRuleCase{"OtherEndsOnlyAtDashesEnd", SplitOtherRecipe, kOther,
                    "---Begin\n--- not yet\n----\n---End\nafter\n",
                    "---Begin\n--- not yet\n----\n---End\n", "---End\n"},
        EndRuleCase{"CutOffRecipeKeepsItsLinesAndLastFragment", SplitOtherRecipe, kOther,
                    "---Begin\nline\nlast", "---Begin\nline\nlast", ""},
        // A line is a line however long: what follows its 79th character is
        // copied and never tested.
        EndRuleCase{"EndMarkerPastThe79thCharacterEndsNothing", SplitOtherRecipe, kOther,
                    "---Begin\n" + std::string(79, 'x') + "---End\nafter\n",
                    "---Begin\n" + std::string(79, 'x') + "---End\nafter\n", ""},
        EndRuleCase{"LongEndLineIsCopiedWholeAndLeftAsItBegins", SplitOtherRecipe, kOther,
                    "---Begin\n---End" + std::string(90, 'y') + "\nafter\n",
                    "---Begin\n---End" + std::string(90, 'y') + "\n",
                    "---End" + std::string(73, 'y')},
        EndRuleCase{"LongStartLineIsCopiedWhole", SplitVittlesRecipe, kVittles,
                    "=====< RECIPE " + std::string(65, 'n') + "--- x\nbody\n--- \n",
                    "=====< RECIPE " + std::string(65, 'n') + "--- x\nbody\n--- \n", "--- \n"}),
    [](const testing::TestParamInfo<EndRuleCase>& info) { return info.param.name; });

TEST(SplitterEndRule, InputEndingInsideTheRecipeLeavesAnEmptyBuffer) {
  SplitFixture fixture("-Begin\nline\n");
  EXPECT_EQ(fixture.Split(SplitLarderlyRecipe, kLarderly), "-Begin\nline\n");
  EXPECT_EQ(fixture.line.view(), "");
  EXPECT_EQ(iInputLine, 2);  // the line, then the read that met the end
}

struct StartCase {
  std::string line;
  int format;  // kFormatCount: no format
};

TEST(StartTests, RecogniseEachFormatByItsStartLineOnly) {
  const StartCase cases[] = {
      {"-Begin Recipe Export-\n", kLarderly},
      {"-Begi\n", kFormatCount},
      {"    **********\n", kCompuChef},
      {"   ***********\n", kFormatCount},
      {"MRS: MASTER RECIPE\n", kMrs},
      {"MRS: Master\n", kFormatCount},
      {"=====< RECIPE ", kVittles},
      {"=====< RECIPE\n", kFormatCount},
      {"---Begin\n", kOther},
      {"%%%%%%%%%%%%\n", kTabulet},
      {"%%%%%%%%%%%\n", kFormatCount},
      {"text Recipe Extracted\n", kMealMaster},
      {"recipe ext\n", kFormatCount},
      {" -Begin\n", kFormatCount},
      // Today's Meal-Master headers: five dashes or five M's, and the name.
      {"---------- Recipe via Meal-Master (tm) v8.05\n", kMealMaster},
      {"MMMMM----- Recipe via Meal-Master (tm) v8.02\n", kMealMaster},
      {"----- Recipe in Meal-Master Importable Format -----\n", kMealMaster},
      {"MMMMM----- MEAL-MASTER\n", kMealMaster},
      {"-----meal-master\n", kMealMaster},
      {"---- Recipe via Meal-Master (tm) v8.05\n", kFormatCount},
      {"MMMM----- Recipe via Meal-Master (tm) v8.02\n", kFormatCount},
      {" ---------- Recipe via Meal-Master (tm) v8.05\n", kFormatCount},
      {"---------- Recipe via MealMaster\n", kFormatCount},
      {"-----\n", kFormatCount},
      {"MMMMM\n", kFormatCount},
  };
  for (const StartCase& c : cases) {
    int found = kFormatCount;
    for (int f = 0; f < kFormatCount; ++f) {
      if (kRecipeFormats[f].is_start(c.line)) {
        found = f;
        break;
      }
    }
    EXPECT_EQ(found, c.format) << c.line;
  }
}

TEST(StartTests, LaterTestsSeeTheLineThatTheSplitterLeft) {
  // The Other recipe's end line holds "Recipe Ext": after the Other splitter
  // returns, the same iteration takes it as a Meal-Master start line.
  SplitFixture fixture(
      "---Begin\nbody\n---End Recipe Ext\n     Title: Tea\n--- \nnot a recipe\n");
  ScanInput();
  EXPECT_EQ(iRecipeCount[kOther], 1);
  EXPECT_EQ(iRecipeCount[kMealMaster], 1);
  EXPECT_EQ(fixture.Output(kOther), "---Begin\nbody\n---End Recipe Ext\n");
  EXPECT_EQ(iInputLine, 7);  // six lines and the read that met the end
}

TEST(StartTests, StartLineInsideAnotherRecipeEndsItAndIsCountedAndSplit) {
  SplitFixture fixture("MRS: MASTER\n---Begin\n--- \n");
  ScanInput();
  EXPECT_EQ(iRecipeCount[kMrs], 1);
  EXPECT_EQ(iRecipeCount[kOther], 1);
  EXPECT_EQ(fixture.Output(kMrs), "MRS: MASTER\n");
  EXPECT_EQ(fixture.Output(kOther), "---Begin\n--- \n");
}

TEST(StartTests, RestOfALongLineOutsideRecipesStartsNothing) {
  SplitFixture fixture(std::string(79, ' ') + "---Begin\nnot a recipe\n");
  ScanInput();
  EXPECT_EQ(iRecipeCount[kOther], 0);
  EXPECT_EQ(iInputLine, 4);  // two pieces, one line, and the read that met the end
}

}  // namespace

namespace {

TEST(StartTests, ReadThatMeetsTheEndInTheRestOfAnEndLineIsTheScansLast) {
  // The end line fills two reads; the splitter's third read, for the rest
  // of it, meets the end of the input, and the scan reads no more.
  const std::string end_line = "---End" + std::string(73, 'y') + std::string(79, 'z');
  SplitFixture fixture("---Begin\n" + end_line);
  ScanInput();
  EXPECT_EQ(iRecipeCount[kOther], 1);
  EXPECT_EQ(fixture.Output(kOther), "---Begin\n" + end_line);
  EXPECT_EQ(iInputLine, 4);
}

}  // namespace
