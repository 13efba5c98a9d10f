// No recipe lost or swallowed: in files of recipes of every format, today's
// and the extracted Meal-Master layouts mixed, with end lines removed at
// random, every recipe is counted, its ingredient and direction lines stand
// in its own split file in their order, and each recipe cut off is named
// once on standard error.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"
#include "run/driver.h"
#include "split/split_fixture.h"

namespace {

// The eight layouts: the seven formats, Meal-Master in two of them.
enum Layout {
  // The values index kFormatOfLayout and the table of end lines in Recipe, so the three lists must
  // keep the same order.
  kLarderlyLayout,
  kCompuChefLayout,
  kMrsLayout,
  kVittlesLayout,
  kOtherLayout,
  kTabuletLayout,
  kExtractedLayout,
  kTodaysLayout,
  // Must stay last: it sizes both tables and bounds the random choice of a layout.
  kLayoutCount
};

// Both Meal-Master layouts lead to one format, so their recipes share one count and one split
// file, in the order of the input. An entry left out would compile and become zero.
constexpr RecipeFormatId kFormatOfLayout[kLayoutCount] = {
    kLarderly, kCompuChef, kMrs, kVittles, kOther, kTabulet, kMealMaster, kMealMaster};

struct MadeRecipe {
  RecipeFormatId format;
  // Each true adds one expected warning, also for the last recipe, which the end of the input cuts
  // off.
  bool end_removed;
  // Its ingredient and direction lines as its split file must hold them.
  std::vector<std::string> lines;
};

// Writes the input and, beside it, the record of what must come out. One random engine and one
// serial number run on through all collections, so a collection depends on those made before it.
class CollectionMaker {
 public:
  explicit CollectionMaker(unsigned seed) : random_(seed) {}

  // Both arguments are emptied first; the records then stand in the order of the recipes in the
  // text.
  void Make(std::string& text, std::vector<MadeRecipe>& recipes) {
    text.clear();
    recipes.clear();
    int count = Pick(1, 10);
    for (int i = 0; i < count; ++i) {
      recipes.push_back(Recipe(static_cast<Layout>(Pick(0, kLayoutCount - 1)), text));
    }
  }

 private:
  // Both ends are included, so Pick(0, 2) == 0 holds about one time in three.
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Line(std::string& text, const std::string& line) { text += line + "\n"; }

  // A name no other line of the collection holds.
  std::string Name(const char* what) { return what + std::to_string(++serial_); }

  MadeRecipe Recipe(Layout layout, std::string& text) {
    MadeRecipe recipe{kFormatOfLayout[layout], Pick(0, 2) == 0, {}};
    // Titles are not put into `lines`: splitters rewrite them, and two of the layouts write none.
    const std::string title = Name("Dish ");
    switch (layout) {
      case kLarderlyLayout:
        Line(text, "-Begin Recipe Export- Larderly version 0.96 Beta A");
        Line(text, "Title: " + title);
        break;
      case kCompuChefLayout:
        Line(text, "    **************************************");
        Line(text, "    ***** " + title + " *****");
        // This line passes the same start test as the top of the box, so the count also shows that
        // one box is not taken for two recipes.
        Line(text, "    **************************************");
        Line(text, "");
        break;
      case kMrsLayout:
        Line(text, "MRS: MASTER RECIPE SYSTEM");
        Line(text, "NAME:   " + title);
        break;
      case kVittlesLayout:
        Line(text, "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====");
        break;
      case kOtherLayout:
        Line(text, "---Begin");
        break;
      case kTabuletLayout:
        Line(text, "%%%%%%%%%%%%%%");
        Line(text, "%%%%% " + title);
        // Like the box of stars, the closing line looks like a start line again.
        Line(text, "%%%%%%%%%%%%%%");
        break;
      case kExtractedLayout:
        Line(text, "MMMMM----- Recipe Extracted from Meal-Master");
        Line(text, "");
        Line(text, "     Title: " + title);
        Line(text, "Categories: Test");
        Line(text, "  Servings:  4");
        Line(text, "");
        break;
      case kTodaysLayout:
        Line(text, Pick(0, 1) ? "---------- Recipe via Meal-Master (tm) v8.05"
                              : "MMMMM----- Recipe via Meal-Master (tm) v8.02");
        Line(text, " ");
        Line(text, "      Title: " + title);
        Line(text, " Categories: Test, Mixed");
        Line(text, "      Yield: 4 servings");
        Line(text, " ");
        break;
      case kLayoutCount:
        break;
    }
    Ingredients(layout == kTodaysLayout, text, recipe.lines);
    if (layout == kExtractedLayout || layout == kTodaysLayout) Line(text, "");
    for (int i = Pick(0, 3); i > 0; --i) {
      // The letters in the amount columns keep this line from being read as an ingredient.
      std::string direction = "  Stir the " + Name("pot ") + " well.";
      Line(text, direction);
      recipe.lines.push_back(direction);
    }
    static const char* const kEnd[kLayoutCount] = {
        "-End Recipe Export-",
        "    *** Recipe Via Compu-Chef (tm) ***",
        "--- ",
        "--- ",
        "---End",
        "--- ",
        "-----------------------------------------------------------------------------",
        "-----"};
    // Without its end line the recipe runs into the next start line or the end of the text, which
    // is the case this test is after.
    if (!recipe.end_removed)
      Line(text, layout == kTodaysLayout && Pick(0, 1) ? "MMMMM" : kEnd[layout]);
    return recipe;
  }

  // One column, or (for today's layout, now and then) two: Meal-Master fills
  // the left column first, so the halves come out left column, then right.
  void Ingredients(bool may_have_columns, std::string& text, std::vector<std::string>& lines) {
    int count = Pick(0, 6);
    // One ingredient cannot fill a second column, so at least two are needed.
    bool two_columns = may_have_columns && count > 1 && Pick(0, 1);
    std::vector<std::string> halves;
    for (int i = 0; i < count; ++i) {
      std::string amount = std::to_string(Pick(1, 16));
      // Sets the amount right in seven places: "16" gets five blanks. The unit then stands at
      // index 8 and the name at 11, as the column test wants.
      halves.push_back(std::string(7 - amount.size(), ' ') + amount + " c  " + Name("Item "));
    }
    if (!two_columns) {
      for (const std::string& half : halves) {
        Line(text, half);
        lines.push_back(half);
      }
      return;
    }
    // The left column takes the odd one: of five halves, rows 0 and 1 pair 0 with 3 and 1 with 4,
    // and row 2 holds 2 alone.
    size_t left = (halves.size() + 1) / 2;
    for (size_t row = 0; row < left; ++row) {
      std::string line = halves[row];
      if (row + left < halves.size()) {
        line += std::string(41 - line.size(), ' ') + halves[row + left];
      }
      Line(text, line);
    }
    // `halves` was cut in the middle, so its own order is already left column, then right.
    lines.insert(lines.end(), halves.begin(), halves.end());
  }

  std::mt19937 random_;
  // Never set back, so names stay unique over all collections.
  int serial_ = 0;
};

// Where `line` stands as a whole line of `text`, from `from` on; npos if not.
size_t FindLine(const std::string& text, const std::string& line, size_t from) {
  for (size_t at = text.find(line + "\n", from); at != std::string::npos;
       at = text.find(line + "\n", at + 1)) {
    // A two-column row left unsplit ends with its right half; this check keeps that from counting
    // as a line.
    if (at == 0 || text[at - 1] == '\n') return at;
  }
  return std::string::npos;
}

TEST(NoRecipeLost, EveryRecipeOfAMixedFileKeepsItsLinesInItsSplitFile) {
  CollectionMaker maker(1212);
  std::string text;
  std::vector<MadeRecipe> recipes;
  for (int collection = 0; collection < 150; ++collection) {
    maker.Make(text, recipes);
    SplitFixture fixture(text);
    // The count is not set back between collections, so only the difference is compared.
    const int64_t warnings_before = WarningCount();
    {
      // The inner block ends the capture before the checks begin.
      StandardErrorCapture quiet;
      ScanInput();
    }
    int64_t cut_off = 0;
    int64_t count[kFormatCount] = {};
    for (const MadeRecipe& recipe : recipes) {
      cut_off += recipe.end_removed;
      ++count[recipe.format];
    }
    SCOPED_TRACE("collection " + std::to_string(collection) + ":\n" + text);
    EXPECT_EQ(WarningCount() - warnings_before, cut_off);
    std::string split[kFormatCount];
    size_t found_to[kFormatCount] = {};
    for (int f = 0; f < kFormatCount; ++f) {
      EXPECT_EQ(iRecipeCount[f], count[f]) << kRecipeFormats[f].name;
      split[f] = fixture.Output(static_cast<RecipeFormatId>(f));
    }
    for (const MadeRecipe& recipe : recipes) {
      for (const std::string& line : recipe.lines) {
        size_t at = FindLine(split[recipe.format], line, found_to[recipe.format]);
        // Stops the test, because a position of npos would spoil the next search.
        ASSERT_NE(at, std::string::npos)
            << line << " not in " << kRecipeFormats[recipe.format].split_file << " in order:\n"
            << split[recipe.format];
        // Kept per format across recipes, so the order of recipes is checked as well as the order
        // of lines. It points at the line end, which the next match needs before it.
        found_to[recipe.format] = at + line.size();
      }
    }
  }
}

}  // namespace
