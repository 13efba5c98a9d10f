// The summary a finished run writes on standard error: per split file what
// it holds, the target of the keyword with what was split into it and what
// the conversions added, and the run's warnings.
#include "run/run_summary.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "run/driver.h"
#include "split/recipe_formats.h"

namespace {

using Texts = std::vector<std::string>;

// Sets the counts of a scan and one keyword flag, and clears them again.
class SummaryOfARun : public testing::Test {
 protected:
  void TearDown() override {
    for (int64_t& count : iRecipeCount) count = 0;
    iFlagLD = iFlagMM = iFlagCC = iFlagVT = iFlagTB = 0;
  }
  // Larderly, MealMaster, CompuChef, MRS, Tabulet, Vittles, Other.
  void Counts(int64_t ld, int64_t mm, int64_t cc, int64_t mrs, int64_t tb, int64_t vt,
              int64_t other) {
    iRecipeCount[kLarderly] = ld;
    iRecipeCount[kMealMaster] = mm;
    iRecipeCount[kCompuChef] = cc;
    iRecipeCount[kMrs] = mrs;
    iRecipeCount[kTabulet] = tb;
    iRecipeCount[kVittles] = vt;
    iRecipeCount[kOther] = other;
  }
  // The summary without its last line, the warnings, which other tests add to.
  Texts Holdings() {
    Texts lines = RunSummaryLines();
    EXPECT_TRUE(lines.back().ends_with(" in this run")) << lines.back();
    lines.pop_back();
    return lines;
  }
};

TEST_F(SummaryOfARun, WithoutKeywordEachFileHoldsWhatTheScanSplitIntoIt) {
  Counts(4, 1, 0, 3, 3, 2, 1);
  EXPECT_EQ(Holdings(),
            (Texts{"LARDERLY holds 4 recipes", "MEALMAST holds 1 recipe",
                   "COMPCHEF holds 0 recipes", "MRS-MAST holds 3 recipes",
                   "TABULET holds 3 recipes", "VITTLES holds 2 recipes", "OTHER holds 1 recipe"}));
}

TEST_F(SummaryOfARun, TargetOfMMHoldsItsOwnAndTheSixOtherFormats) {
  Counts(4, 4, 3, 3, 3, 3, 3);
  iFlagMM = 1;
  EXPECT_EQ(Holdings()[1], "MEALMAST holds 23 recipes (4 split, 19 converted)");
}

TEST_F(SummaryOfARun, TargetOfLDHoldsItsOwnAndTheSixOtherFormats) {
  Counts(1, 2, 3, 4, 5, 6, 7);
  iFlagLD = 1;
  Texts lines = Holdings();
  EXPECT_EQ(lines[0], "LARDERLY holds 28 recipes (1 split, 27 converted)");
  EXPECT_EQ(lines[1], "MEALMAST holds 2 recipes");
}

TEST_F(SummaryOfARun, TargetOfCCTakesOnlyTheLarderlyRecipes) {
  Counts(2, 5, 1, 5, 5, 5, 5);
  iFlagCC = 1;
  EXPECT_EQ(Holdings()[2], "COMPCHEF holds 3 recipes (1 split, 2 converted)");
}

TEST_F(SummaryOfARun, VTAndTBConvertNothing) {
  Counts(1, 1, 1, 1, 1, 1, 1);
  for (int* flag : {&iFlagVT, &iFlagTB}) {
    *flag = 1;
    for (const std::string& line : Holdings())
      EXPECT_TRUE(line.ends_with(" holds 1 recipe")) << line;
    *flag = 0;
  }
}

TEST_F(SummaryOfARun, LastLineCountsTheWarningsOfTheRun) {
  if (WarningCount() != 0) GTEST_SKIP() << "an earlier test of this process gave a warning";
  EXPECT_EQ(RunSummaryLines().back(), "0 warnings in this run");
  Warn("the first warning of this test");
  EXPECT_EQ(RunSummaryLines().back(), "1 warning in this run");
  Warn("the second warning of this test");
  EXPECT_EQ(RunSummaryLines().back(), "2 warnings in this run");
}

}  // namespace
