// The first pass from Larderly into the CompuChef work file: the title frame,
// the categories block, the servings note, the dropped marker lines, the
// rewritten lines and the banner; and the whole conversion into COMPCHEF.
#include "to_compuchef/to_compuchef.h"

#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"
#include "to_compuchef/compuchef_first_pass.h"
#include "to_compuchef/compuchef_fixed_lines.h"
#include "to_compuchef/compuchef_test_tables.h"

namespace {

const std::string kStars = std::string(szCCStars) + "\n";
const std::string kBanner = std::string(szCCBanner) + "\n";
// What follows the categories line of every recipe.
const std::string kNutrition = "\n" + std::string(szCCCalories) + "\n" +
                               std::string(szCCFatGrams) + "\n" +
                               std::string(szCCCholesterol) + "\n\n" +
                               std::string(szCCIngredients) + "\n";

// Builds the frame the first pass writes for a title line. The text goes in exactly as it follows
// "Title:", so the caller includes the leading blank: " Tea" for "Title: Tea", but "Pie" for
// "Title:Pie".
std::string TitleBlock(const std::string& title_text) {
  return kStars + std::string(szCCTitleOpen) + title_text + std::string(szCCTitleClose) + "\n" +
         kStars + "\n";
}

// Runs the first pass on `larderly` and returns the work file it wrote.
std::string RunFirstPass(const std::string& larderly) {
  // The pass looks up measures and ingredients in shared lists. InstallTables clears them before
  // filling, so entries left by an earlier test cannot change the result.
  InstallTables();
  ScratchDir dir(true);
  WriteFile("LARDERLY", larderly);
  std::unique_ptr<DosFile> source = DosFile::OpenForReading("LARDERLY");
  std::unique_ptr<DosFile> work = DosFile::OpenForWriting("WORK");
  LarderlyToWorkFile(*source, *work);
  // The work file must be closed before it is read back, or its last lines could still be missing.
  work->Close();
  return FromDos(ReadFile("WORK"));
}

// The categories line, the nutrition lines and the ingredients heading are all written at the
// Keywords line. That lets the INGREDIENTS and DIRECTIONS markers be dropped: the heading is
// already there, and the second pass finds the start of the directions by itself. The servings
// note thus lands below the ingredients heading and is moved from there later.
TEST(LarderlyToCompuChef, RecipeBecomesItsCompuChefSkeleton) {
  EXPECT_EQ(RunFirstPass("-Begin Recipe Export- Larderly version 0.96 Beta A\n"
                         "Title: Chicken Soup\n"
                         "Keywords: Soups, Chicken, Main dish\n"
                         "\n"
                         "Servings: 4\n"
                         "INGREDIENTS -\n"
                         "2 cups water\n"
                         "1 tablespoon salt\n"
                         "DIRECTIONS -\n"
                         "Boil the water.\n"
                         "-End Recipe Export-\n"),
            TitleBlock(" Chicken Soup") + "    Categories:  Soups  Chicken  Main dish\n" +
                kNutrition +
                "\n"
                "  Orig-Servings: 4\n"
                "\n"
                "       2        cup    water\n"
                "       1        Tbsp   salt\n"
                "Boil the water.\n" +
                kBanner);
}

// The end line makes the next title count as a first one again. Without that, "Next recipe" would
// become a note as well and the second recipe would have no frame.
TEST(LarderlyToCompuChef, OnlyTheFirstTitleLineOfARecipeGetsAFrameAFurtherOneIsANote) {
  EXPECT_EQ(RunFirstPass("Title: Before any end line\n"
                         "Title: Second title\n"
                         "-End Recipe Export-\n"
                         "Title: Next recipe\n"),
            TitleBlock(" Before any end line") + "  Orig-Title: Second title\n" + kBanner +
                TitleBlock(" Next recipe"));
}

// Both markers count only at the start of the line, apart from blanks before them. These two lines
// are plain text and pass through unchanged.
TEST(LarderlyToCompuChef, MarkersWithTextBeforeThemAreNoTitleOrKeywordsLines) {
  EXPECT_EQ(RunFirstPass("See the Title: page\n"
                         "My Keywords: none\n"),
            "See the Title: page\n"
            "My Keywords: none\n");
}

// A line is handled for one marker only, and the other stays in it as text. Servings is tried
// before Title, and Title before Keywords, so the second line yields a frame but no categories
// block.
TEST(LarderlyToCompuChef, EarlierRowWinsForALineWithTwoMarkers) {
  EXPECT_EQ(RunFirstPass("Servings: 2 Title: Pie\n"
                         "Title:Pie Keywords: Sweet\n"),
            "  Orig-Servings: 2 Title: Pie\n\n" + TitleBlock("Pie Keywords: Sweet"));
}

// A section marker drops only a line that holds nothing else.
TEST(LarderlyToCompuChef, MarkerLinesAreDroppedOnlyWhereTheirTestHolds) {
  // The begin marker is compared with the start of the line, so longer text after it does not save
  // the first line, while a single blank before it saves the second. The section markers allow
  // blanks on both sides, as in "  DIRECTIONS - ", but need their dash: "INGREDIENTS" alone is
  // kept.
  EXPECT_EQ(RunFirstPass("-Begin Recipe Exporting anything\n"
                         " -Begin Recipe Export-\n"
                         "INGREDIENTS -\n"
                         "Main INGREDIENTS -- here\n"
                         "INGREDIENTS\n"
                         "  DIRECTIONS - \n"
                         "Now DIRECTIONS -\n"),
            " -Begin Recipe Export-\n"
            "Main INGREDIENTS -- here\n"
            "INGREDIENTS\n"
            "Now DIRECTIONS -\n");
}

// Text around the end marker goes before the banner, as a line of its own.
TEST(LarderlyToCompuChef, EndLineWritesTheBannerAndOneLineEnd) {
  // Only the marker itself is cut out, so the blanks on both sides of it remain and "x" and "y"
  // end up two blanks apart. The last line has no text around the marker and gives the banner
  // alone.
  EXPECT_EQ(RunFirstPass("x -End Recipe Export- y\n"
                         "\n"
                         "-End Recipe Export-\n"),
            "x  y\n" + kBanner + "\n" + kBanner);
}

// The banner is tied to the end line and not to the end of the input. The last line is rewritten
// as an ingredient even without a line end, and none is added.
TEST(LarderlyToCompuChef, RecipeCutOffByTheEndOfTheFileGetsNoBanner) {
  EXPECT_EQ(RunFirstPass("-Begin Recipe Export- Larderly version 0.96 Beta A\n"
                         "Title: Tea\n"
                         "1 cup water"),
            TitleBlock(" Tea") + "       1        cup    water");
}

// Each of these lines would overflow an 80-column buffer once rewritten. The categories line, for
// instance, has 17 characters before the first keyword and 34 times "x ", which makes 85.
TEST(LarderlyToCompuChef, LongTitleServingsAndKeywordsLinesAreWrittenWhole) {
  const std::string title(70, 't');
  const std::string servings(68, 's');
  std::string keywords;
  std::string categories = "    Categories:  ";
  for (int i = 0; i < 34; ++i) {
    keywords += "x,";
    categories += "x ";
  }
  EXPECT_EQ(RunFirstPass("Title: " + title + "\n" + "Servings: " + servings + "\n" +
                         "Keywords: " + keywords + "\n"),
            TitleBlock(" " + title) + "  Orig-Servings: " + servings + "\n\n" + categories +
                "\n" + kNutrition);
}

// The second line is longer than one read takes in. Its pieces must join up again without a line
// end between them.
TEST(LarderlyToCompuChef, LinesOfAnyLengthAreRewrittenAndWrittenWhole) {
  const std::string text(DosFile::kWholeLineLimit + 100, 't');
  EXPECT_EQ(RunFirstPass("Then " + std::string(90, 'x') + "\n" + text + "\n"),
            "Then " + std::string(90, 'x') + "\n" + text + "\n");
}

// One row of the table below: a whole Keywords line as read from the file, and the categories line
// expected from it. The latter has no line end, because the function strips it and leaves adding
// one to its caller.
struct CategoriesCase {
  const char* name;
  std::string keywords_line;
  std::string categories;
};

// GoogleTest finds this by the type of its argument and prints the name of a failing case;
// otherwise it would dump the bytes of the struct.
void PrintTo(const CategoriesCase& c, std::ostream* os) { *os << c.name; }

class LarderlyToCompuChefCategories : public testing::TestWithParam<CategoriesCase> {};

TEST_P(LarderlyToCompuChefCategories, BuildsTheCategoriesLineFromTheKeywords) {
  std::string categories;
  BuildCompuChefCategories(GetParam().keywords_line, &categories);
  EXPECT_EQ(categories, GetParam().categories);
}

// A run of commas turns into one blank, and blanks already after it stay. So "Soups, Chicken" gets
// two blanks and "Soups,Chicken" one. Blanks right after the marker are skipped, as the prefix
// ends in two of its own. A leading comma still adds its blank, which gives three before "Soups".
INSTANTIATE_TEST_SUITE_P(
    LarderlyToCompuChef, LarderlyToCompuChefCategories,
    testing::Values(
        CategoriesCase{"CommaAndBlankGiveTwoBlanks", "Keywords: Soups, Chicken, Main dish\n",
                       "    Categories:  Soups  Chicken  Main dish"},
        CategoriesCase{"NoBlanksGiveOneBlank", "Keywords:Soups,Chicken\n",
                       "    Categories:  Soups Chicken"},
        CategoriesCase{"NothingAfterTheMarker", "Keywords:\n", "    Categories:  "},
        CategoriesCase{"TrailingCommaLeavesOneTrailingBlank", "Keywords: a, b,\n",
                       "    Categories:  a  b "},
        CategoriesCase{"RunOfCommasSeparatesLikeOne", "Keywords: a,,, b\n",
                       "    Categories:  a  b"},
        CategoriesCase{"LeadingCommaLeavesAnEmptyFirstKeyword", "Keywords:,Soups\n",
                       "    Categories:   Soups"},
        CategoriesCase{"TextBeforeTheMarkerIsDiscarded", "My Keywords: Pies\n",
                       "    Categories:  Pies"},
        CategoriesCase{"LineWithoutLineEndKeepsItsLastCharacter", "Keywords: Soups",
                       "    Categories:  Soups"}));

// COMPCHEF holding `existing`, LARDERLY holding `larderly`, as the run
// driver hands them to the conversion.
struct ConversionFiles {
  // The conversion takes its files from the shared fpSplit table. LARDERLY is therefore opened at
  // its start, and COMPCHEF stays open behind the existing text, so that converted recipes are
  // added after it.
  explicit ConversionFiles(const std::string& larderly, const std::string& existing)
      : dir(true) {
    InstallTables();
    WriteFile("LARDERLY", larderly);
    fpSplit[kLarderly] = DosFile::OpenForReading("LARDERLY");
    fpSplit[kCompuChef] = DosFile::OpenForWriting("COMPCHEF");
    fpSplit[kCompuChef]->Write(existing);
  }
  // The shared table outlives the test, so its entries are emptied here. This body runs before the
  // member dir is destroyed, which means the files are closed before their directory goes.
  ~ConversionFiles() {
    fpSplit[kLarderly].reset();
    fpSplit[kCompuChef].reset();
  }
  // Closes COMPCHEF to get the complete text, so it can only be called once the conversion is
  // over.
  std::string CompChef() {
    fpSplit[kCompuChef]->Close();
    return FromDos(ReadFile("COMPCHEF"));
  }
  ScratchDir dir;
};

// Both passes run here, one after the other. The text already in COMPCHEF must come through
// untouched, without the indent the second pass gives to the lines of the work file.
TEST(LarderlyToCompuChef, ConvertedRecipeIsAppendedAndTheWorkFileRemoved) {
  ConversionFiles files("-Begin Recipe Export- Larderly version 0.96 Beta A\n"
                        "Title: Tea\n"
                        "Keywords: Drinks\n"
                        "INGREDIENTS -\n"
                        "1 cup water\n"
                        "DIRECTIONS -\n"
                        "Boil.\n"
                        "-End Recipe Export-\n",
                        "    **********\n    *** Recipe Via\n\n");
  LarderlyToCompuChef();
  EXPECT_EQ(files.CompChef(),
            "    **********\n    *** Recipe Via\n\n"
            "      **************************************\n"
            "      *****  Tea *****\n"
            "      **************************************\n"
            "  \n"
            "      Categories:  Drinks\n"
            "  \n"
            "      Calories     per serving:             Number of Servings:   4\n"
            "      Fat grams    per serving:              Approx. Cook Time:    \n"
            "      Cholesterol  per serving:                          Marks:   E\n"
            "  \n"
            "    INGREDIENTS ---------------------------------------------------------\n"
            "\n"
            "       1        cup    water\n"
            "\n"
            "    DIRECTIONS  ---------------------------------------------------------\n"
            "\n"
            "  Boil.\n"
            "    *** Recipe Via Compu-Chef (tm) ***\n");
  EXPECT_FALSE(FileExists("TEMPBOOK"));
}

TEST(LarderlyToCompuChef, WorkFileThatCannotBeCreatedStopsTheRunWithCode3) {
  ConversionFiles files("Title: Tea\n", "");
  ASSERT_EQ(::mkdir("TEMPBOOK", 0755), 0);
  // The files' transfer threads do not live on in a forked child: the child
  // is a fresh start of the test program instead.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In the threadsafe style the child runs this test again from its first line, so it builds its
  // own files and its own TEMPBOOK directory before it reaches the conversion. The exit happens in
  // the child alone, and the parent goes on to clean up.
  EXPECT_EXIT(LarderlyToCompuChef(), testing::ExitedWithCode(3), "");
}

}  // namespace
