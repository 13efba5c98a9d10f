// The indexed searches of the reference tables against the plain search
// they stand for: every entry in table order, each tried at every place it
// may stand. Worked cases show the rules and the places where the two could
// part; generated lines by the ten thousand, on the bundled lists and on
// small odd ones, look for any other.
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

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Every entry in table order, tried at every place of the window.
ReferenceMatch PlainMeasureSearch(std::string_view line, size_t first_at, size_t last_at,
                                  size_t word_at) {
  for (int i = 0; i < iNumMeasures; ++i) {
    std::string_view entry = MeasureEntry(i);
    if (entry.empty()) continue;
    for (size_t p = first_at; p <= last_at && p < line.size(); ++p) {
      bool starts_a_word = p == 0 || !IsLetter(line[p - 1]);
      bool takes_in_the_word = p <= word_at && word_at < p + entry.size();
      if (starts_a_word && takes_in_the_word && line.substr(p, entry.size()) == entry) {
        return {i, p};
      }
    }
  }
  return {};
}

ReferenceMatch PlainIngredientSearch(std::string_view line) {
  size_t name_at = line.find_first_not_of(" \t");
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    if (entry.empty() || entry == "\n") continue;
    size_t m = line.find(entry);
    if (m != kNone && m >= kIngredientStart && m <= name_at) return {i, m};
  }
  return {};
}

void InstallTables(const std::vector<std::string>& measures,
                   const std::vector<std::string>& ingredients) {
  ClearReferenceLists();
  for (const std::string& entry : measures) ASSERT_TRUE(AddMeasureEntry(entry));
  for (const std::string& entry : ingredients) ASSERT_TRUE(AddIngredientEntry(entry));
}

// The measure word after the text that ends at `from`, as the rewriters ask
// for it: from there up to the first character that is not a blank or tab.
ReferenceMatch MeasureAfter(std::string_view line, size_t from) {
  size_t word_at = WordAfter(line, from);
  return FindMeasureEntry(line, from, std::min(word_at, kMeasureLimit - 1), word_at);
}

std::string Shown(ReferenceMatch match) {
  if (match.index < 0) return "none";
  return "entry " + std::to_string(match.index) + " at " + std::to_string(match.at);
}

class ReferenceSearch : public testing::Test {
 protected:
  void TearDown() override { ClearReferenceLists(); }
};

// Worked cases: a line, the window and the word's first character, and the
// entry and position the rules accept, worked out by hand.
struct MeasureCase {
  std::string line;
  size_t first_at;
  size_t last_at;
  size_t word_at;
  int index;
  size_t at;
};

TEST_F(ReferenceSearch, MeasureSearchAcceptsWhatTheRulesAccept) {
  InstallTables({"spoons", "cup", "cups", "  ", " t ", "t "}, {});
  const MeasureCase cases[] = {
      // "cup" comes before "cups" in the list, so it matches inside it.
      {"2 cups flour\n", 1, 2, 2, 1, 2},
      // " t " stands with its blank before the word; "t " after it too, but later in the list.
      {"2 t water\n", 1, 2, 2, 4, 1},
      // "t " in "qt" does not begin a word.
      {"2 qt water\n", 1, 3, 3, -1, 0},
      // A word begins at the start of the line or after a character that is no letter.
      {"cups\n", 0, 0, 0, 1, 0},
      {"(cups\n", 0, 1, 1, 1, 1},
      {"xcups\n", 0, 1, 1, -1, 0},
      // "  " fits before the word but does not take it in; "cup" does.
      {"2  cups\n", 1, 3, 3, 1, 3},
      // An entry that begins after the word's first character is no measure of it.
      {"2 xcups\n", 1, 6, 2, -1, 0},
      // The window ends before the word, and no entry there takes it in.
      {"2   cups\n", 1, 3, 4, -1, 0},
      // "spoons" is listed first but does not follow the quantity.
      {"2 cup spoons\n", 1, 2, 2, 1, 2},
      // An entry that does not fit in what is left of the line is not there.
      {"2 cu", 1, 2, 2, -1, 0},
      // No word at all.
      {"2 ", 1, 2, 2, -1, 0},
  };
  for (const MeasureCase& c : cases) {
    ReferenceMatch match = FindMeasureEntry(c.line, c.first_at, c.last_at, c.word_at);
    ReferenceMatch expected{c.index, c.at};
    EXPECT_EQ(Shown(match), Shown(expected)) << "'" << c.line << "' from " << c.first_at
                                             << " to " << c.last_at << ", word at " << c.word_at;
  }
}

TEST_F(ReferenceSearch, IngredientSearchAcceptsANameAloneOnItsLineFromPosition31) {
  InstallTables({}, {"salt and pepper\n", "pepper\n", "salt\n", "sea salt\n"});
  const std::string b30(30, ' '), b31(31, ' '), b25(25, ' ');
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "salt\n", kIngredientStart)), "entry 2 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry(b30 + "salt\n", kIngredientStart)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry("\t\t" + std::string(29, ' ') + "salt\n", kIngredientStart)),
            "entry 2 at 31");
  // Without its line end the line holds no entry.
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "salt", kIngredientStart)), "none");
  // Text before the name: a direction, no ingredient line.
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(31, 'x') + "salt\n", kIngredientStart)),
            "none");
  // "salt" has "sea" before it; "sea salt", later in the list, stands alone.
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "sea salt\n", kIngredientStart)), "entry 3 at 31");
  // The first entry begins at 25, too early; the second has words before it.
  EXPECT_EQ(Shown(FindIngredientEntry(b25 + "salt and pepper\n", kIngredientStart)), "none");
  // A line end inside the line ends a name too, but one before it stands before the name.
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "salt\nmore", kIngredientStart)), "entry 2 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry("\n" + b30 + "salt\n", kIngredientStart)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry("\n", kIngredientStart)), "none");
}

TEST_F(ReferenceSearch, IngredientEntryWithoutLineEndIsFoundFromPosition31) {
  InstallTables({}, {"pepper\n", "salt"});
  const std::string b31(31, ' ');
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "salt and more\n", kIngredientStart)),
            "entry 1 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry(b31 + "salted", kIngredientStart)), "entry 1 at 31");
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(31, 'x') + "salted", kIngredientStart)), "none");
}

TEST_F(ReferenceSearch, IndexFollowsTheTablesThroughClearAndAdd) {
  InstallTables({"cups"}, {"salt\n"});
  const std::string ingredient_line = std::string(31, ' ') + "salt\n";
  EXPECT_EQ(Shown(MeasureAfter("2 cups\n", 1)), "entry 0 at 2");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "entry 0 at 31");
  ClearReferenceLists();
  EXPECT_EQ(Shown(MeasureAfter("2 cups\n", 1)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "none");
  ASSERT_TRUE(AddMeasureEntry("pints"));
  ASSERT_TRUE(AddMeasureEntry("cups"));
  ASSERT_TRUE(AddIngredientEntry("pepper\n"));
  ASSERT_TRUE(AddIngredientEntry("salt\n"));
  EXPECT_EQ(Shown(MeasureAfter("2 cups\n", 1)), "entry 1 at 2");
  EXPECT_EQ(Shown(FindIngredientEntry(ingredient_line, kIngredientStart)), "entry 1 at 31");
}

TEST_F(ReferenceSearch, RebuiltIndexFindsEntriesWrittenIntoTheTables) {
  InstallTables({"pints"}, {"pepper\n"});
  aMeasures[0] = ReferenceEntry{"cups", 4};
  aIngredients[0] = ReferenceEntry{"salt\n", 5};
  RebuildReferenceIndex();
  EXPECT_EQ(Shown(MeasureAfter("2 cups\n", 1)), "entry 0 at 2");
  EXPECT_EQ(Shown(MeasureAfter("2 pints\n", 1)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(31, ' ') + "salt\n", kIngredientStart)),
            "entry 0 at 31");
}

// Generated lines: a number (sometimes a fraction, sometimes none), words of
// the tables and pieces of them, blanks, markers and NUL bytes, often an
// ingredient name at the end, after text or alone, some filled to 79 or 80 characters, most with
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
      // An ingredient name about the position where it starts to count,
      // after text or, as often, alone after blanks and tabs.
      if (Pick(2) == 0) line = std::string(Pick(3), '\t');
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

// Compares both searches on `count` generated lines: the measure after the
// line's own quantity, as the rewriters look for it, and in windows drawn at
// random, the word's first character among them or not.
void ExpectSameAsPlainSearch(unsigned seed, int count) {
  LineMaker maker(seed);
  int differences = 0;
  for (int n = 0; n < count && differences < 5; ++n) {
    std::string line = maker.Next();
    LeadingNumber number = ReadLeadingNumber(line);
    size_t quantity_end = number.value > 0 ? ReadQuantity(line, number).end : maker.Pick(26);
    size_t word_at = WordAfter(line, quantity_end);
    size_t random_first = maker.Pick(26);
    size_t random_word = random_first + maker.Pick(5);
    struct Window {
      size_t first_at, last_at, word_at;
    };
    const Window windows[] = {
        {quantity_end, std::min(word_at, kMeasureLimit - 1), word_at},
        {quantity_end, quantity_end, word_at},
        {random_first, random_word - std::min<size_t>(maker.Pick(3), random_word), random_word},
    };
    for (const Window& w : windows) {
      std::string found = Shown(FindMeasureEntry(line, w.first_at, w.last_at, w.word_at));
      std::string plain = Shown(PlainMeasureSearch(line, w.first_at, w.last_at, w.word_at));
      if (found != plain) ++differences;
      EXPECT_EQ(found, plain) << "measure in '" << Escaped(line) << "' from " << w.first_at
                              << " to " << w.last_at << ", word at " << w.word_at;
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
  EXPECT_EQ(Shown(MeasureAfter("2 cups\n", 1)), "none");
  EXPECT_EQ(Shown(MeasureAfter("2 TITLE: cups\n", 1)), "none");
  EXPECT_EQ(Shown(FindIngredientEntry(std::string(40, ' ') + "x\n", kIngredientStart)), "none");
}

}  // namespace
