// MRS, Tabulet, Vittles and Other recipes into the Larderly layout: one small
// recipe of each format, and the rules where the formats differ.
#include <string>

#include <gtest/gtest.h>

#include "to_larderly/larderly_fixture.h"
#include "to_larderly/to_larderly.h"

namespace {

// Runs the line filters of four source formats on short texts and compares the complete Larderly
// output. Each wrapper pairs a converter with the format whose split file it reads, and the two
// must match or the text lands in a file the converter does not read. The cases share one pattern:
// a header line opens the frame, field lines become the title and keywords, a closing line ends
// the frame, and other lines are copied unless the format drops them.
std::string Mrs(const std::string& text) { return ConvertToLarderly(MrsToLarderly, kMrs, text); }
std::string Tabulet(const std::string& text) {
  return ConvertToLarderly(TabuletToLarderly, kTabulet, text);
}
std::string Vittles(const std::string& text) {
  return ConvertToLarderly(VittlesToLarderly, kVittles, text);
}
std::string Other(const std::string& text) {
  return ConvertToLarderly(OtherToLarderly, kOther, text);
}

// The blanks after a marker matter to the comparison: NAME keeps its three in the title line,
// while the one after KEYS becomes two in the keywords line.
TEST(MrsToLarderly, RecipeGetsTitleAndKeywordsFromItsFields) {
  EXPECT_EQ(Mrs("MRS: MASTER RECIPE SYSTEM\n"
                "\n"
                "NAME:   Chili\n"
                "KEYS: Main, Beef\n"
                "SERVINGS: 4\n"
                "1 lb beef\n"
                "--- \n"),
            kBegin +
                "\n"
                "Title:   Chili\n"
                "Keywords:  Main, Beef\n"
                "SERVINGS: 4\n"
                "1 lb beef\n" +
                kEnd);
}

// An asterisk before the marker is no word, so it is dropped with the blanks. When both markers
// stand on one line, NAME wins and the KEYS part stays as title text.
TEST(MrsToLarderly, FieldMarkersWithNoWordBeforeThemAreTaken) {
  EXPECT_EQ(Mrs("   NAME:   Chili\n"), "Title:   Chili\n");
  EXPECT_EQ(Mrs("NAME:   Pie KEYS: Sweet\n"), "Title:   Pie KEYS: Sweet\n");
  EXPECT_EQ(Mrs("  * KEYS: Soup\n"), "Keywords:  Soup\n");
}

// Taking the field from the marker on would lose the words before it.
TEST(MrsToLarderly, FieldMarkersAfterAWordAreCopiedWithTheirLine) {
  // SURNAME ends in the marker itself, so finding "NAME:" is not enough; what stands before it
  // decides.
  EXPECT_EQ(Mrs("SURNAME:   Smith\n"), "SURNAME:   Smith\n");
  EXPECT_EQ(Mrs("Index KEYS: Soup\n"), "Index KEYS: Soup\n");
}

TEST(MrsToLarderly, MarkerNotGoingOnWithRecipeSystemIsCopied) {
  EXPECT_EQ(Mrs("MRS: MASTER COOK\n"), "MRS: MASTER COOK\n");
}

// The keywords line follows the title at once, empty, and the second percent row is dropped
// because the recipe has already begun.
TEST(TabuletToLarderly, TitleBetweenPercentRowsGivesOneBeginAndAnEmptyKeywordsLine) {
  EXPECT_EQ(Tabulet("%%%%%%%%%%%%%%%%%%%%\n"
                    "%%%%% Jam %%%%%\n"
                    "%%%%%%%%%%%%%%%%%%%%\n"
                    "\n"
                    "1 cup berries\n"
                    "--- \n"),
            kBegin +
                "Title: Jam %%%%%\n"
                "Keywords: \n"
                "\n"
                "1 cup berries\n" +
                kEnd);
}

// The row comes after the begin line, where a bare row would be dropped; its text keeps it.
TEST(TabuletToLarderly, PercentRowThatHoldsTextIsCopied) {
  EXPECT_EQ(Tabulet("%%%%%%%%%%%%%%%%%%%%\n"
                    "%%%%% Jam\n"
                    "%%%%%%%%%%%%%%%%%%%% makes 4 jars\n"
                    "--- \n"),
            kBegin + "Title: Jam\nKeywords: \n%%%%%%%%%%%%%%%%%%%% makes 4 jars\n" + kEnd);
}

TEST(TabuletToLarderly, RowOfThirteenPercentSignsBeginsNothing) {
  EXPECT_EQ(Tabulet("%%%%%%%%%%%%%\n"), "%%%%%%%%%%%%%\n");
}

TEST(TabuletToLarderly, EachRecipeGetsItsOwnBeginLine) {
  const std::string recipe = "%%%%%%%%%%%%%%\n%%%%%%%%%%%%%%\n--- \n";
  EXPECT_EQ(Tabulet(recipe + recipe), kBegin + kEnd + kBegin + kEnd);
}

// Holds no closing line; the test that uses it appends one.
const std::string kVittlesRecipe =
    "=====< RECIPE 7 >=====\n"
    "Vittles export\n"
    "       FILENAME: PIE.VIT\n"
    "  RECIPE NUMBER: 7\n"
    "    RECIPE NAME: Chili\n"
    "KEY INGREDIENTS: beef, beans\n"
    "         SOURCE: Gran\n"
    "\n"
    "1 lb beef\n";

// The marker row turns into the begin line, and FILENAME and RECIPE NUMBER vanish. SOURCE and the
// unlabelled line are copied as they stand.
TEST(VittlesToLarderly, RecipeLosesItsFileAndNumberLines) {
  EXPECT_EQ(Vittles(kVittlesRecipe + "--- \n"),
            kBegin +
                "Vittles export\n"
                "Title:  Chili\n"
                "Keywords:  beef, beans\n"
                "         SOURCE: Gran\n"
                "\n"
                "1 lb beef\n" +
                kEnd);
}

TEST(VittlesToLarderly, NameAndKeyMarkersAfterAWordAreCopiedWithTheirLine) {
  EXPECT_EQ(Vittles("Old    RECIPE NAME: Chili\nMy KEY INGREDIENTS: beef\n"),
            "Old    RECIPE NAME: Chili\nMy KEY INGREDIENTS: beef\n");
}

// Recipe 1 has no closing line, so the second marker writes the end line first and then its own
// begin line.
TEST(VittlesToLarderly, MarkerEndsTheRecipeThatIsStillOpen) {
  EXPECT_EQ(Vittles("=====< RECIPE 1 >=====\na\n=====< RECIPE 2 >=====\nb\n--- \n"),
            kBegin + "a\n" + kEnd + kBegin + "b\n" + kEnd);
}

// If the closing line left the recipe marked as open, the second marker would write another end
// line here.
TEST(VittlesToLarderly, EndLineClosesTheRecipeSoTheNextMarkerWritesNoSecondEnd) {
  EXPECT_EQ(Vittles("=====< RECIPE 1 >=====\n--- \n=====< RECIPE 2 >=====\n--- \n"),
            kBegin + kEnd + kBegin + kEnd);
}

// The first line of the body is not taken as the title: "Porridge" stays in the text below the two
// empty fields.
TEST(OtherToLarderly, RecipeGetsAnEmptyTitleAndKeywordsLine) {
  EXPECT_EQ(Other("---Begin\n"
                  "Porridge\n"
                  "1 cup oats\n"
                  "---End\n"),
            kBegin +
                "Title: \n"
                "Keywords: \n"
                "Porridge\n"
                "1 cup oats\n" +
                kEnd);
}

// The end line is written with a line end although its source line had none.
TEST(OtherToLarderly, EndLineWithoutLineEndStillEndsTheRecipe) {
  EXPECT_EQ(Other("---Begin\nx\n---End"), kBegin + "Title: \nKeywords: \nx\n" + kEnd);
}

// Read in pieces, a line past the length of one whole read comes out whole.
TEST(LarderlyLineFilters, LinesPastTheLengthOfOneWholeReadAreWrittenWhole) {
  const std::string name(DosFile::kWholeLineLimit + 100, 'n');
  // With 7 characters more than two full limits, this line cannot come out of two whole reads.
  // Neither a line end nor a second "Title:" may appear where one piece meets the next.
  const std::string text(2 * DosFile::kWholeLineLimit + 7, 't');
  EXPECT_EQ(Mrs("NAME:   " + name + "\n" + text + "\n--- \n"),
            "Title:   " + name + "\n" + text + "\n" + kEnd);
}

TEST(LarderlyLineFilters, EmptySplitFileWritesNothing) {
  EXPECT_EQ(Mrs(""), "");
  EXPECT_EQ(Tabulet(""), "");
  EXPECT_EQ(Vittles(""), "");
  EXPECT_EQ(Other(""), "");
}

}  // namespace
