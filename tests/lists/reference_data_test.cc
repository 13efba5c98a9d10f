// The bundled MEASLIST.TXT and INGRLIST.TXT: their line ends and sizes, the
// measures that their line numbers select, and an order in which no entry
// takes the match that belongs to another.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "lists/reference_lists.h"
#include "support/test_support.h"

namespace {

constexpr size_t kNone = std::string_view::npos;

// A measure group: the entry indexes that select one measure, the entries
// that must stand at its two ends, and the starts of the words that spell it.
// A stem of one letter must be the whole word, in its case (T and t differ);
// a longer stem is compared in lower case.
struct MeasureGroup {
  std::string_view measure;
  int first;
  int last;
  std::string_view first_entry;
  std::string_view last_entry;
  std::vector<std::string_view> stems;
};

const std::vector<MeasureGroup>& MeasureGroups() {
  static const std::vector<MeasureGroup> groups = {
      {"tablespoon", 0, 17, "tablespoons", " T ", {"tablespoon", "tb", "T"}},
      {"teaspoon", 18, 32, "teaspoons", " t ", {"teaspoon", "tsp", "ts", "t"}},
      {"pint", 33, 42, "pints", " PT ", {"pint", "pt"}},
      {"can", 43, 52, " cans ", " tin ", {"can", "cn", "tin"}},
      {"pound", 53, 68, "pounds", " LB", {"pound", "lb"}},
      {"ounce", 69, 84, "fluid ounces", " fl ", {"fluid ounce", "ounce", "oz", "fl"}},
      {"quart", 85, 94, "quarts", "QT", {"quart", "qt"}},
      {"cup", 95, 102, "cups", " c ", {"cup", "c"}},
      {"gallon", 103, 117, "gallons", " ga ", {"gallon", "gal", "ga"}},
      {"package", 118, 135, "packages", " pk ", {"package", "packet", "pkg", "pk"}},
      {"each", 136, 168, " each.", " Pce", {"each", "ea", "piece", "pc"}},
  };
  return groups;
}

constexpr int kFirstOtherMeasure = 169;

// The measure that entry `index` selects; "none" for no entry (-1).
std::string_view MeasureOf(int index) {
  if (index < 0) return "none";
  for (const MeasureGroup& group : MeasureGroups()) {
    if (index >= group.first && index <= group.last) return group.measure;
  }
  return "other";
}

// The word an entry spells: without its blanks and a closing full stop.
std::string_view Word(std::string_view entry) {
  size_t begin = entry.find_first_not_of(' ');
  if (begin == kNone) return {};
  size_t end = entry.find_last_not_of(' ') + 1;
  std::string_view word = entry.substr(begin, end - begin);
  if (word.size() > 1 && word.back() == '.') word.remove_suffix(1);
  return word;
}

bool SpellsMeasure(std::string_view entry, const MeasureGroup& group) {
  std::string_view word = Word(entry);
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view stem : group.stems) {
    if (stem.size() == 1 ? word == stem : std::string_view(lower).starts_with(stem)) return true;
  }
  return false;
}

// The measure search of the ingredient rewriters: the first entry in table
// order whose first occurrence starts no more than `reach` characters after
// the number (anywhere before it counts as near) and before position 20.
// The reach is 6 for Meal-Master, 8 in the Vittles pass and 17 for CompuChef.
int FindMeasure(std::string_view line, size_t reach) {
  size_t number_at = line.find_first_not_of(" \t");
  for (int i = 0; i < iNumMeasures; ++i) {
    size_t at = line.find(MeasureEntry(i));
    if (at == kNone) continue;
    if (at > number_at && at - number_at > reach) at = line.find("TITLE:");
    if (at != kNone && at < 20) return i;
  }
  return -1;
}

int CountLines(const std::string& bytes) {
  int lines = 0;
  for (char c : bytes) lines += c == '\n';
  return lines;
}

class ReferenceData : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallReferenceLists(dir_.path());
    ClearReferenceLists();
    LoadReferenceLists();
  }
  void TearDown() override { ClearReferenceLists(); }

  ScratchDir dir_{true};
};

TEST_F(ReferenceData, ListsEndEveryLineWithCarriageReturnAndLineFeed) {
  for (const char* name : {"MEASLIST.TXT", "INGRLIST.TXT"}) {
    SCOPED_TRACE(name);
    std::string bytes = ReadFile(dir_.File(name));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    for (size_t i = 0; i < bytes.size(); ++i) {
      bool line_end = bytes[i] == '\n';
      bool carriage_return = bytes[i] == '\r';
      EXPECT_TRUE(!line_end || (i > 0 && bytes[i - 1] == '\r')) << "lone line feed at byte " << i;
      EXPECT_TRUE(!carriage_return || (i + 1 < bytes.size() && bytes[i + 1] == '\n'))
          << "lone carriage return at byte " << i;
      EXPECT_NE(bytes[i], '\x1a') << "a Ctrl-Z would end the list at byte " << i;
      EXPECT_NE(bytes[i], '\t') << "at byte " << i;
    }
  }
}

TEST_F(ReferenceData, EveryLineIsLoadedAsOneEntry) {
  EXPECT_EQ(iNumMeasures, CountLines(ReadFile(dir_.File("MEASLIST.TXT"))));
  EXPECT_EQ(iNumIngredients, CountLines(ReadFile(dir_.File("INGRLIST.TXT"))));
  EXPECT_GT(iNumMeasures, kFirstOtherMeasure);
  EXPECT_LE(iNumMeasures, kMaxReferenceEntries);
  EXPECT_GE(iNumIngredients, 200);
  EXPECT_LE(iNumIngredients, kMaxReferenceEntries);
}

TEST_F(ReferenceData, EveryEntryIsShorterThan39Characters) {
  for (int i = 0; i < iNumMeasures; ++i) {
    EXPECT_FALSE(Word(MeasureEntry(i)).empty()) << "measure line " << i + 1;
    EXPECT_LT(MeasureEntry(i).size(), 39u) << "measure line " << i + 1;
  }
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    EXPECT_LT(entry.size(), 39u) << "ingredient line " << i + 1;
    // The name runs up to the line end, which ends every line of a recipe.
    ASSERT_GE(entry.size(), 2u) << "ingredient line " << i + 1;
    EXPECT_EQ(entry.find('\n'), entry.size() - 1) << "ingredient line " << i + 1;
    EXPECT_NE(entry[0], ' ') << "ingredient line " << i + 1;
    EXPECT_NE(entry[entry.size() - 2], ' ') << "ingredient line " << i + 1;
  }
}

TEST_F(ReferenceData, EachMeasureGroupHoldsOnlyItsOwnSpellings) {
  for (const MeasureGroup& group : MeasureGroups()) {
    SCOPED_TRACE(std::string(group.measure));
    ASSERT_LT(group.last, iNumMeasures);
    EXPECT_EQ(MeasureEntry(group.first), group.first_entry);
    EXPECT_EQ(MeasureEntry(group.last), group.last_entry);
    for (int i = group.first; i <= group.last; ++i) {
      EXPECT_TRUE(SpellsMeasure(MeasureEntry(i), group))
          << "line " << i + 1 << " '" << MeasureEntry(i) << "'";
    }
  }
  // The measures after the groups are neither of them, so no group has
  // spilled over its last line.
  for (int i = kFirstOtherMeasure; i < iNumMeasures; ++i) {
    for (const MeasureGroup& group : MeasureGroups()) {
      EXPECT_FALSE(SpellsMeasure(MeasureEntry(i), group))
          << "line " << i + 1 << " '" << MeasureEntry(i) << "' spells " << group.measure;
    }
  }
}

TEST_F(ReferenceData, NoMeasureEntryContainsAnEarlierOne) {
  for (int later = 0; later < iNumMeasures; ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      EXPECT_EQ(MeasureEntry(later).find(MeasureEntry(earlier)), kNone)
          << "line " << earlier + 1 << " '" << MeasureEntry(earlier) << "' is found inside line "
          << later + 1 << " '" << MeasureEntry(later) << "'";
    }
  }
}

TEST_F(ReferenceData, EveryMeasureEntryIsFoundBeforeAnyOtherInItsOwnLine) {
  for (int i = 0; i < iNumMeasures; ++i) {
    std::string_view entry = MeasureEntry(i);
    std::string line = "1";
    if (entry.front() != ' ') line += ' ';
    line += entry;
    if (entry.back() != ' ') line += ' ';
    line += "sugar\n";
    for (size_t reach : {6u, 8u, 17u}) {
      EXPECT_EQ(FindMeasure(line, reach), i) << "'" << line.substr(0, line.size() - 1)
                                             << "' with reach " << reach;
    }
  }
}

// Recipe lines whose words hold a measure word or abbreviation inside them,
// or put a measure after another one. "none" leaves the line to the
// no-measure form, which keeps all its words.
TEST_F(ReferenceData, MeasuresInsideOtherWordsAreNotTaken) {
  struct Case {
    std::string_view line;
    std::string_view meal_master;  // reach 6
    std::string_view compuchef;    // reach 17
  };
  const Case cases[] = {
      {"1 bulb garlic\n", "none", "none"},
      {"2 peaches\n", "none", "none"},
      {"1 dozen eggs\n", "none", "none"},
      {"12 frozen dinner rolls\n", "none", "none"},
      {"2 sliced onions\n", "none", "none"},
      {"1 rutabaga\n", "none", "none"},
      {"4 quartered tomatoes\n", "none", "none"},
      {"2 cinnamon sticks\n", "none", "none"},
      {"1 sweet potato\n", "none", "none"},
      {"1 can pinto beans\n", "can", "can"},
      {"2 cups pinto beans\n", "cup", "cup"},
      {"1 cup pecans\n", "cup", "cup"},
      {"2 cups canned tomatoes\n", "cup", "cup"},
      {"2 cups quartered strawberries\n", "cup", "cup"},
      {"1 PINT cream\n", "pint", "pint"},
      {"1 QT milk\n", "quart", "quart"},
      {"1 dash Tabasco sauce\n", "other", "other"},
      {"1 head lettuce\n", "other", "other"},
      {"1 small head cabbage\n", "none", "other"},
      {"3 large cans tomatoes\n", "none", "can"},
      {"1 (8 oz) can corn\n", "ounce", "can"},
      {"1 1/2 lb. ground beef\n", "pound", "pound"},
      {"1 1/2 teaspoons salt\n", "teaspoon", "teaspoon"},
      {"2 T. flour\n", "tablespoon", "tablespoon"},
      {"1 c. milk\n", "cup", "cup"},
      {"1 pkg. dry yeast\n", "package", "package"},
      {"6 pcs chicken\n", "each", "each"},
      {"      1 T  sugar\n", "tablespoon", "tablespoon"},
      {"      4 tb Butter\n", "tablespoon", "tablespoon"},
      {"      2 t  Lemon juice\n", "teaspoon", "teaspoon"},
      {"      2 ts salt\n", "teaspoon", "teaspoon"},
      {"    1/2 c  flour\n", "cup", "cup"},
      {"      1 cn corn\n", "can", "can"},
      {"     16 oz Sour cream\n", "ounce", "ounce"},
      {"      2 lb Frozen hash brown potatoes\n", "pound", "pound"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeasureOf(FindMeasure(c.line, 6)), c.meal_master) << c.line;
    EXPECT_EQ(MeasureOf(FindMeasure(c.line, 17)), c.compuchef) << c.line;
  }
}

TEST_F(ReferenceData, NoIngredientIsHiddenBehindAnEarlierOneThatEndsIt) {
  for (int later = 0; later < iNumIngredients; ++later) {
    for (int earlier = 0; earlier < later; ++earlier) {
      std::string_view name = IngredientEntry(earlier);
      name.remove_suffix(1);
      EXPECT_FALSE(IngredientEntry(later).ends_with(IngredientEntry(earlier)))
          << "line " << earlier + 1 << " '" << name << "' takes the match of line " << later + 1;
    }
  }
}

// Direction lines often end in these words; an ingredient that ends them
// would turn the line into an ingredient line.
TEST_F(ReferenceData, CommonDirectionEndingsNameNoIngredient) {
  const std::string_view endings[] = {
      "bring to a boil\n", "toss to coat\n",   "until bubbles appear\n",
      "over medium heat\n", "cover with foil\n", "season to taste\n",
      "stir until smooth\n", "add the spice\n",  "cut into 8 slices\n",
  };
  for (std::string_view line : endings) {
    for (int i = 0; i < iNumIngredients; ++i) {
      EXPECT_FALSE(line.ends_with(IngredientEntry(i)))
          << "'" << IngredientEntry(i).substr(0, IngredientEntry(i).size() - 1) << "' ends '"
          << line.substr(0, line.size() - 1) << "'";
    }
  }
}

}  // namespace
