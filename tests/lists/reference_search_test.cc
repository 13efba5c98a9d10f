// The indexed searches of the reference tables against the plain search
// they stand for: every entry in table order, each looked for in the whole
// line, with the rewriters' acceptance tests. Worked cases show the places
// where the two could part; generated lines by the ten thousand, on the
// bundled lists and on small odd ones, look for any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lists/reference_index.h"
#include "lists/reference_lists.h"
#include "recipe/leading_number.h"
#include "support/test_support.h"

namespace {

constexpr size_t kNone = std::string_view::npos;
// Both rewriters accept a measure word before position 20 and an ingredient
// name from position 31 on.
constexpr size_t kMeasureLimit = 20;
constexpr size_t kIngredientStart = 31;
// How far after the number a measure word may begin: Meal-Master, Meal-Master
// while the Vittles pass runs, CompuChef.
constexpr size_t kMealMasterReach = 6;
constexpr size_t kVittlesReach = 8;
constexpr size_t kCompuChefReach = 17;
constexpr size_t kReaches[] = {kMealMasterReach, kVittlesReach, kCompuChefReach};

ReferenceMatch PlainMeasureSearch(std::string_view line, size_t number_at, size_t reach) {
  for (int i = 0; i < iNumMeasures; ++i) {
    std::string_view entry = MeasureEntry(i);
    if (entry.empty()) continue;
    size_t m = line.find(entry);
    if (m == kNone) continue;
    long distance = static_cast<long>(m) - static_cast<long>(number_at);
    size_t candidate = distance > static_cast<long>(reach) ? line.find("TITLE:") : m;
    if (candidate != kNone && candidate < kMeasureLimit) return {i, candidate};
  }
  return {};
}

ReferenceMatch PlainIngredientSearch(std::string_view line) {
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    if (entry.empty() || entry == "\n") continue;
    size_t m = line.find(entry);
    if (m != kNone && m >= kIngredientStart) return {i, m};
  }
  return {};
}

void InstallTables(const std::vector<std::string>& measures,
                   const std::vector<std::string>& ingredients) {
  ClearReferenceLists();
  for (const std::string& entry : measures) ASSERT_TRUE(AddMeasureEntry(entry));
  for (const std::string& entry : ingredients) ASSERT_TRUE(AddIngredientEntry(entry));
}

ReferenceMatch Measure(std::string_view line, size_t number_at, size_t reach) {
  return FindMeasureEntry(line, number_at, reach, kMeasureLimit);
}

std::string Shown(ReferenceMatch match) {
  if (match.index < 0) return "none";
  return "entry " + std::to_string(match.index) + " at " + std::to_string(match.at);
}

class ReferenceSearch : public testing::Test {
 protected:
  void TearDown() override { ClearReferenceLists(); }
};

// Worked cases: a line, the position of its number, the reach, and the
// entry and position the rules accept, worked out by hand.
struct MeasureCase {
  std::string line;
  size_t number_at;
  size_t reach;
  int index;
  size_t at;
};

TEST_F(ReferenceSearch, MeasureSearchAcceptsWhatTheRulesAccept) {
  InstallTables({"spoons", "cup", "cups", "  "}, {});
  const std::string tabs(17, '\t');
  const MeasureCase cases[] = {
      // "spoons" is listed first: it wins at 6, six after the number, over "cup" at 2.
      {"2 cup spoons\n", 0, kMealMasterReach, 0, 6},
      // Seven after the number is too far for Meal-Master, not for CompuChef.
      {"2  cup spoons\n", 0, kMealMasterReach, 1, 3},
      {"2  cup spoons\n", 0, kCompuChefReach, 0, 7},
      // "cup" comes before "cups" in the list, so it matches inside it.
      {"2 cups flour\n", 0, kMealMasterReach, 1, 2},
      // "cup" first occurs 14 after the number: a "TITLE:" before position 20
      // stands in for it, except where the reach takes in 14.
      {"1 TITLE: stew cup\n", 0, kMealMasterReach, 1, 2},
      {"1 TITLE: stew cup\n", 0, kCompuChefReach, 1, 14},
      // First found at 24, past the limit: the "TITLE:" stands in for any reach.
      {"1 TITLE: a long stew of cups\n", 0, kVittlesReach, 1, 2},
      // A "TITLE:" at 21 is past the limit and stands in for nothing.
      {"1 " + std::string(18, 'x') + " TITLE: cups\n", 0, kCompuChefReach, -1, 0},
      // Two blanks, an entry of their own, found before the number count as near.
      {"     12 eggs\n", 5, kMealMasterReach, 3, 0},
      // A word beginning at 19 is accepted, one at 20 is not, however near the number.
      {tabs + "2 cup\n", 17, kMealMasterReach, 1, 19},
      {tabs + "\t2 cup\n", 18, kMealMasterReach, -1, 0},
      // An entry that does not fit in what is left of the line is not there.
      {"2 cu", 0, kMealMasterReach, -1, 0},
  };
  for (const MeasureCase& c : cases) {
    ReferenceMatch match = Measure(c.line, c.number_at, c.reach);
    ReferenceMatch expected{c.index, c.at};
    EXPECT_EQ(Shown(match), Shown(expected)) << "'" << c.line << "' reach " << c.reach;
  }
}

TEST_F(ReferenceSearch, IngredientSearchAcceptsANameThatEndsTheLineFromPosition31) {
  InstallTables({}, {"salt and pepper\n", "pepper\n", "salt\n"});
  const std::string x30(30, 'x'), x31(31, 'x'), x25(25, 'x');
  EXPECT_EQ(Shown(FindIngredientEntry(x31 + "salt\n", kIngredientStart)), "entry 2 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry(x30 + "salt\n", kIngredientStart)), "none");
  // Without its line end the line holds no entry.
  EXPECT_EQ(Shown(FindIngredientEntry(x31 + "salt", kIngredientStart)), "none");
  // The first entry begins at 25, too early, and is passed over for the second at 34.
  EXPECT_EQ(Shown(FindIngredientEntry(x25 + "salt and pepper\n", kIngredientStart)),
            "entry 1 at 34");
  // A line end inside the line ends a name too.
  EXPECT_EQ(Shown(FindIngredientEntry(x31 + "salt\nmore", kIngredientStart)), "entry 2 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry("\n" + x30 + "salt\n", kIngredientStart)), "entry 2 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry("\n", kIngredientStart)), "none");
}

TEST_F(ReferenceSearch, IngredientEntryWithoutLineEndIsFoundAnywhereFromPosition31) {
  InstallTables({}, {"pepper\n", "salt"});
  const std::string x31(31, 'x');
  EXPECT_EQ(Shown(FindIngredientEntry(x31 + "salt and more\n", kIngredientStart)),
            "entry 1 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry(x31 + "salted", kIngredientStart)), "entry 1 at 31");
}

TEST_F(ReferenceSearch, IndexFollowsTheTablesThroughClearAndAdd) {
  InstallTables({"cups"}, {"salt\n"});
  const std::string ingredient_line = std::string(31, 'x') + "salt\n";
  EXPECT_EQ(Shown(Measure("2 cups\n", 0, kMealMasterReach)), "entry 0 at 2");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "entry 0 at 31");
  ClearReferenceLists();
  EXPECT_EQ(Shown(Measure("2 cups\n", 0, kMealMasterReach)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "none");
  ASSERT_TRUE(AddMeasureEntry("pints"));
  ASSERT_TRUE(AddMeasureEntry("cups"));
  ASSERT_TRUE(AddIngredientEntry("pepper\n"));
  ASSERT_TRUE(AddIngredientEntry("salt\n"));
  EXPECT_EQ(Shown(Measure("2 cups\n", 0, kMealMasterReach)), "entry 1 at 2");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "entry 1 at 31");
}

TEST_F(ReferenceSearch, RebuiltIndexFindsEntriesWrittenIntoTheTables) {
  InstallTables({"pints"}, {"pepper\n"});
  aMeasures[0] = ReferenceEntry{"cups", 4};
  aIngredients[0] = ReferenceEntry{"salt\n", 5};
  RebuildReferenceIndex();
  EXPECT_EQ(Shown(Measure("2 cups\n", 0, kMealMasterReach)), "entry 0 at 2");
  EXPECT_EQ(Shown(Measure("2 pints\n", 0, kMealMasterReach)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(31, 'x') + "salt\n", kIngredientStart)),
            "entry 0 at 31");
}

// Generated lines: a number (sometimes a fraction, sometimes none), words of
// the tables and pieces of them, blanks, markers and NUL bytes, often an
// ingredient name at the end, some filled to 79 or 80 characters, most with
// one line end at the end, some without, some with one inside.
class LineMaker {
 public:
  explicit LineMaker(unsigned seed) : random_(seed) {
    for (int i = 0; i < iNumMeasures; ++i) words_.emplace_back(MeasureEntry(i));
    for (int i = 0; i < iNumIngredients; ++i) {
      std::string_view entry = IngredientEntry(i);
      names_.emplace_back(entry.ends_with('\n') ? entry.substr(0, entry.size() - 1) : entry);
    }
    if (words_.empty()) words_.push_back("cup");
    if (names_.empty()) names_.push_back("salt");
  }

  std::string Next() {
    static const std::vector<std::string> kNumbers = {
        "1", "2", "3", "12", "100", "0", "-1", "+2", "32767", "40000", "007",
        "1/2", "3/4", "1 1/2", "10 1/2", "12/16", "1.5", "2)", "5 minutes", "2 inches"};
    static const std::vector<std::string> kPieces = {
        " ", "  ", "\t", "/", "(", ")", ".", "TITLE:", "TITLE", "TITLE:", "x", "of",
        std::string(1, '\0'), "1", "1/2", "(8 oz)", "\n"};
    std::string line(Pick(4), ' ');
    if (Pick(6) != 0) line += kNumbers[Pick(kNumbers.size())];
    for (size_t n = Pick(8); n > 0; --n) {
      switch (Pick(6)) {
        case 0:
        case 1:
          line += kPieces[Pick(kPieces.size())];
          break;
        case 2:
        case 3:
          line += words_[Pick(words_.size())];
          break;
        case 4: {
          const std::string& word = words_[Pick(words_.size())];
          line += word.substr(0, Pick(word.size() + 1));
          break;
        }
        default:
          line += std::string(1 + Pick(12), "abcst"[Pick(5)]);
          break;
      }
    }
    if (Pick(3) == 0) {
      // An ingredient name about the position where it starts to count.
      line.resize(std::max(line.size(), 24 + Pick(14)), ' ');
      line += names_[Pick(names_.size())];
    }
    if (Pick(5) == 0) line.resize(Pick(2) == 0 ? 79 : 80, '.');
    if (line.size() > 80) line.resize(Pick(2) == 0 ? 79 : 80);
    size_t line_end = line.find('\n');
    switch (Pick(10)) {
      case 0:  // no line end at all
        if (line_end != kNone) line.resize(line_end);
        break;
      case 1:  // as it was made, a line end inside or none
        break;
      case 2:  // one line end anywhere, the first character included, and one at the end
        line.insert(Pick(line.size()), "\n");
        if (line.size() == 80) line.pop_back();
        line += '\n';
        break;
      default:  // one line end, at the end
        if (line_end != kNone) line.resize(line_end);
        if (line.size() == 80) line.pop_back();
        line += '\n';
        break;
    }
    return line;
  }

  size_t Pick(size_t n) { return n == 0 ? 0 : random_() % n; }

 private:
  std::mt19937 random_;
  std::vector<std::string> words_;
  std::vector<std::string> names_;
};

std::string Escaped(std::string_view text) {
  std::string shown;
  for (char c : text) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\0') {
      shown += "\\0";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Compares both searches on `count` generated lines, for the line's own
// number position and for one drawn at random, with each rewriter's reach.
void ExpectSameAsPlainSearch(unsigned seed, int count) {
  LineMaker maker(seed);
  int differences = 0;
  for (int n = 0; n < count && differences < 5; ++n) {
    std::string line = maker.Next();
    size_t number_positions[] = {ReadLeadingNumber(line).text_at, maker.Pick(26)};
    for (size_t number_at : number_positions) {
      for (size_t reach : kReaches) {
        std::string found = Shown(Measure(line, number_at, reach));
        std::string plain = Shown(PlainMeasureSearch(line, number_at, reach));
        if (found != plain) ++differences;
        EXPECT_EQ(found, plain) << "measure in '" << Escaped(line) << "', number at "
                                << number_at << ", reach " << reach;
      }
    }
    std::string found = Shown(FindIngredientEntry(line, kIngredientStart));
    std::string plain = Shown(PlainIngredientSearch(line));
    if (found != plain) ++differences;
    EXPECT_EQ(found, plain) << "ingredient in '" << Escaped(line) << "'";
  }
}

TEST_F(ReferenceSearch, BundledListsGiveWhatThePlainSearchGives) {
  ScratchDir dir(true);
  InstallReferenceLists(dir.path());
  ClearReferenceLists();
  ASSERT_EQ(LoadReferenceLists(), 0);
  ASSERT_GT(iNumMeasures, 169);
  ExpectSameAsPlainSearch(1, 20000);
}

TEST_F(ReferenceSearch, OddListsGiveWhatThePlainSearchGives) {
  const std::string nul(1, '\0');
  // Empty entries, blanks, one character, entries that begin others, a
  // "TITLE:" and NUL bytes; ingredient names that end others and names
  // of a line end alone.
  InstallTables({"", "cup", "cups", " c ", "c", " ", "  ", "", "T", "TITLE:", "t", "ts",
                 "tsp", " T ", "1", "/", nul, "a" + nul + "b", "(8 oz)", "x", "xx"},
                {"\n", "salt\n", "sea salt\n", "t\n", " \n", nul + "\n", "", "pepper\n",
                 "salt and pepper\n", "x\n", "xx\n"});
  ExpectSameAsPlainSearch(2, 40000);
}

TEST_F(ReferenceSearch, IngredientEntriesOfOtherShapesGiveWhatThePlainSearchGives) {
  // Only tests and tools add such entries: none with its line end last, one inside.
  InstallTables({"cups", "cup"}, {"salt\n", "salt", "pepper", "a\nb\n", "\nx", "x\n"});
  ExpectSameAsPlainSearch(3, 20000);
}

TEST_F(ReferenceSearch, FullTablesGiveWhatThePlainSearchGives) {
  std::mt19937 random(4);
  const std::vector<std::string> stems = {"cup", "c", "tsp", "T", " ", "oz", "lb", "TITLE:",
                                          "pint", "ea", "s", "x", "1", "/"};
  std::vector<std::string> measures, ingredients;
  for (int i = 0; i < kMaxReferenceEntries; ++i) {
    std::string word = stems[random() % stems.size()];
    if (random() % 2) word += stems[random() % stems.size()];
    measures.push_back(word);
    ingredients.push_back(word + "\n");
  }
  InstallTables(measures, ingredients);
  ExpectSameAsPlainSearch(5, 20000);
}

TEST_F(ReferenceSearch, EmptyTablesFindNothing) {
  ClearReferenceLists();
  EXPECT_EQ(Shown(Measure("2 cups\n", 0, kMealMasterReach)), "none");
  EXPECT_EQ(Shown(Measure("2 TITLE: cups\n", 0, kMealMasterReach)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(40, 'x') + "\n", kIngredientStart)), "none");
}

}  // namespace
