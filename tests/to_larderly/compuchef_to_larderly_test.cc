// CompuChef recipes from COMPCHEF into the Larderly layout: one begin line
// for the two asterisk rows of the header, the title line, and the closing
// line that ends the recipe.
#include <string>

#include <gtest/gtest.h>

#include "to_larderly/larderly_fixture.h"
#include "to_larderly/to_larderly.h"

namespace {

// Feeds small CompuChef recipes to the converter and compares everything it writes, so a lost,
// doubled or added line fails a test. Convert fixes the converter and its source format, while the
// fixture opens the files and reads the result back. Most cases turn on one begun flag: the first
// bare asterisk row sets it and writes the begin line, further rows are dropped while it is set,
// and the closing line clears it.
std::string Convert(const std::string& compchef) {
  return ConvertToLarderly(CompuChefToLarderly, kCompuChef, compchef);
}

const std::string kStars = "    ********************************\n";

TEST(CompuChefToLarderly, RecipeIsFramedAndItsHeaderRewritten) {
  const std::string compchef = kStars +
                               "    ***** Chili *****\n" + kStars +
                               "\n"
                               "    Categories: Main Beef \n"
                               "\n"
                               "    Calories: 300  Number of Servings: 4\n"
                               "    Fat: 10 g\n"
                               "    Cholesterol: 5 mg\n"
                               "\n"
                               "    INGREDIENTS\n"
                               "    1 lb beef\n"
                               "    DIRECTIONS\n"
                               "    Cook it.\n"
                               "    *** Recipe Via Compu-Chef (tm) ***\n"
                               "\n";
  // Only the asterisks before the title go, so "***** Chili *****" gives "Chili *****". The empty
  // line after the closing line is copied too, hence the line end after kEnd.
  EXPECT_EQ(Convert(compchef), kBegin +
                                   "Title: Chili *****\n"
                                   "\n"
                                   "Keywords: Main, Beef\n"
                                   "\n"
                                   "    Calories: 300  Number of Servings: 4\n"
                                   "    Fat: 10 g\n"
                                   "    Cholesterol: 5 mg\n"
                                   "\n"
                                   "    INGREDIENTS\n"
                                   "    1 lb beef\n"
                                   "    DIRECTIONS\n"
                                   "    Cook it.\n" +
                                   kEnd + "\n");
}

// Of the four asterisk rows, the first and third write a begin line and the second and fourth are
// dropped, because the closing line between them clears the flag.
TEST(CompuChefToLarderly, EachRecipeGetsItsOwnBeginLine) {
  const std::string recipe = kStars + kStars + "    *** Recipe Via Compu-Chef (tm) ***\n";
  EXPECT_EQ(Convert(recipe + recipe), kBegin + kEnd + kBegin + kEnd);
}

// The flag is already set here, so a row judged by its asterisks alone would be dropped and "from
// the club" lost with it.
TEST(CompuChefToLarderly, AsteriskRowThatHoldsTextIsCopied) {
  EXPECT_EQ(Convert(kStars + "    ***** Tea *****\n" + "    *************** from the club\n"),
            kBegin + "Title: Tea *****\n" + "    *************** from the club\n");
}

// The title is rewritten even though no recipe was begun.
TEST(CompuChefToLarderly, BannerOfTenAsterisksIsCopiedAndBeginsNothing) {
  EXPECT_EQ(Convert("    **********\n    ***** Tea *****\n"),
            "    **********\nTitle: Tea *****\n");
}

TEST(CompuChefToLarderly, OtherClosingLineIsCopiedAndTheNextRecipeRunsOn) {
  // The begun flag stays set, so the second header writes no begin line.
  EXPECT_EQ(Convert(kStars + "    *** Recipe Card ***\n\n" + kStars +
                    "    *** Recipe Via Compu-Chef (tm) ***\n"),
            kBegin + "    *** Recipe Card ***\n\n" + kEnd);
}

TEST(CompuChefToLarderly, EmptyFileWritesNothing) { EXPECT_EQ(Convert(""), ""); }

}  // namespace
