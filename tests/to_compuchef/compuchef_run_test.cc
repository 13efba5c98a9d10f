// Runs of the program with the keyword CC: Larderly recipes converted into
// COMPCHEF after the CompuChef recipes of the input, the other formats only
// split and counted, and TEMPBOOK gone afterwards.
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "to_compuchef/compuchef_test_tables.h"

namespace {

// Each test gets a fresh scratch directory with the measure and ingredient lists already in it,
// because the conversion rewrites ingredient lines with their help. A test judges a run only by
// its exit code, its printed text and the files it leaves behind.
class LarderlyToCompuChefRun : public testing::Test {
 protected:
  void SetUp() override {
    WriteReferenceLists(dir.path(), MeasureLines(kTestMeasures), kTestIngredients);
  }
  // The tests spell their input with LF, and it reaches the disk with the CR LF ends of a DOS
  // file. Expected file contents go through Dos() for the same reason.
  RunResult Run(const std::string& input) {
    WriteFile(dir.File("IN.TXT"), Dos(input));
    return RunRecxlate(dir.path(), {"CC"}, "IN.TXT\n");
  }
  std::string Split(const char* name) { return ReadFile(dir.File(name)); }
  ScratchDir dir;
};

// Puts three counts into their places among the eight of SummaryText and holds the other five at
// zero, so a recipe counted under a further format fails the comparison as well.
std::string Summary(int larderly, int compuchef, int mrs) {
  return SummaryText(0, larderly, 0, compuchef, mrs, 0, 0, 0);
}

// The ingredients cover a whole number, a mixed number, a fraction and a bare name. With the test
// tables "1 1/2 tablespoons salt" becomes 1 1/2, Tbsp, salt, and in "1/2 pound chicken, diced" the
// text after the comma stays part of the name.
const std::string kChickenSoup =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    " Title: Chicken Soup\n"
    "Keywords: Soups, Chicken\n"
    "\n"
    "Servings: 4\n"
    "INGREDIENTS -\n"
    "2 cups water\n"
    "1 1/2 tablespoons salt\n"
    "1/2 pound chicken, diced\n"
    // A name alone on its line is one "each"; a direction ending in it would stay.
    "                                parsley\n"
    "DIRECTIONS -\n"
    "1. Boil the water.\n"
    "2. Add the chicken and salt.\n"
    "Simmer 20 minutes.\n"
    "-End Recipe Export-\n";

// There is no Servings line here, so the converted recipe has no Orig-Servings note. Its "Number
// of Servings:   4" is part of the fixed Calories line and says nothing about the recipe. The
// dashed line inside the list must come out as a sub-heading between two ingredients.
const std::string kPlainRice =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    " Title: Plain Rice\n"
    "Keywords: Sides\n"
    "\n"
    "INGREDIENTS -\n"
    "1 cup rice\n"
    "-----For serving-----\n"
    "2 cups water\n"
    "DIRECTIONS -\n"
    "Cook until done.\n"
    "-End Recipe Export-\n";

const std::string kToast =
    "    **************************************\n"
    "    *****  Toast *****\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n";

const std::string kMrsSoup =
    "MRS: MASTER RECIPE SYSTEM\n"
    "Soup\n"
    "--- end\n";

TEST_F(LarderlyToCompuChefRun, LarderlyRecipesFollowTheCompuChefRecipesInCompChef) {
  // The CompuChef recipe stands between the two Larderly ones. Finding it first in COMPCHEF shows
  // that converting starts only after the whole input is split.
  RunResult run = Run("From: a mailing list\n" + kChickenSoup + "\n" + kToast + kMrsSoup +
                      kPlainRice);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(2, 1, 1) +
                                         "Pass 1 of LD to CC Conversion successful\n"
                                         "\nEnd of Larderly Translation\n"
                                         "\n\nEnd of Conversions to CompuChef\n");
  EXPECT_EQ(Split("COMPCHEF"),
            Dos(kToast +
                "\n"
                "      **************************************\n"
                "      *****  Chicken Soup *****\n"
                "      **************************************\n"
                "  \n"
                "      Categories:  Soups  Chicken\n"
                "  \n"
                "      Calories     per serving:             Number of Servings:   4\n"
                "      Fat grams    per serving:              Approx. Cook Time:    \n"
                "      Cholesterol  per serving:                          Marks:   E\n"
                "  \n"
                "    INGREDIENTS ---------------------------------------------------------\n"
                "\n"
                "       2        cup    water\n"
                "       1 1/2    Tbsp   salt\n"
                "       1/2      lb     chicken, diced\n"
                "       1         ea    parsley\n"
                "\n"
                "    DIRECTIONS  ---------------------------------------------------------\n"
                "\n"
                "    Orig-Servings: 4\n"
                "  1. Boil the water.\n"
                "  2. Add the chicken and salt.\n"
                "  Simmer 20 minutes.\n"
                "    *** Recipe Via Compu-Chef (tm) ***\n"
                "      **************************************\n"
                "      *****  Plain Rice *****\n"
                "      **************************************\n"
                "  \n"
                "      Categories:  Sides\n"
                "  \n"
                "      Calories     per serving:             Number of Servings:   4\n"
                "      Fat grams    per serving:              Approx. Cook Time:    \n"
                "      Cholesterol  per serving:                          Marks:   E\n"
                "  \n"
                "    INGREDIENTS ---------------------------------------------------------\n"
                "\n"
                "       1        cup    rice\n"
                "------------------------------------For serving-----\n"
                "       2        cup    water\n"
                "\n"
                "    DIRECTIONS  ---------------------------------------------------------\n"
                "\n"
                "  Cook until done.\n"
                "    *** Recipe Via Compu-Chef (tm) ***\n"));
  // The split file keeps the Larderly recipes as they came, unconverted. The mail line at the top
  // and the blank line after the soup appear in none of the files compared here.
  EXPECT_EQ(Split("LARDERLY"), Dos(kChickenSoup + kPlainRice));
  EXPECT_EQ(Split("MRS-MAST"), Dos(kMrsSoup));
  for (const char* name : {"MEALMAST", "TABULET", "VITTLES", "OTHER"}) {
    EXPECT_EQ(Split(name), "") << name;
  }
  EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
}

TEST_F(LarderlyToCompuChefRun, WithoutLarderlyRecipesNothingIsConverted) {
  RunResult run = Run(kToast + kMrsSoup);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  // With no Larderly recipe the messages of the pass and of the Larderly translation are both
  // missing, but the closing line is still printed.
  EXPECT_EQ(FromSummary(run.output), Summary(0, 1, 1) + "\n\nEnd of Conversions to CompuChef\n");
  // The blank line after the toast comes from the splitting, not from a conversion: the input goes
  // straight on with the MRS recipe.
  EXPECT_EQ(Split("COMPCHEF"), Dos(kToast + "\n"));
  EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
}

TEST_F(LarderlyToCompuChefRun, WorkFileThatCannotBeCreatedStopsTheRunWithCode3) {
  // A directory of that name makes opening the work file fail whatever rights the user running the
  // tests has. The summary is still expected, since the input is split and counted before the work
  // file is needed.
  ASSERT_EQ(::mkdir(dir.File("TEMPBOOK").c_str(), 0755), 0);
  RunResult run = Run(kPlainRice);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(FromSummary(run.output), Summary(1, 0, 0) + "Unable to open translate files!\n");
}

}  // namespace
