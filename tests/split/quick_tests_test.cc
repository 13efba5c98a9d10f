// The scan's quick tests (the start tests decided at the first character,
// the anchored start test, Contains, the ingredient column tests) give the
// answers of plain versions
// written from the markers alone, on every line of the bundled recipe
// files, on lines put together from markers and their near misses, and on
// every marker with one character changed or cut short.
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "recipe/fixed_lines.h"
#include "split/cut_off.h"
#include "split/ingredient_columns.h"
#include "split/recipe_formats.h"

namespace {

bool PlainContains(std::string_view line, std::string_view marker) {
  return line.find(marker) != std::string_view::npos;
}

bool PlainContainsInAnyCase(std::string_view line, std::string_view lower) {
  std::string folded(line);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded.find(lower) != std::string::npos;
}

bool PlainMealMasterHeader(std::string_view line) {
  return (line.starts_with("-----") || line.starts_with("MMMMM")) &&
         PlainContainsInAnyCase(line, "meal-master");
}

bool PlainStarts(std::string_view line, int format) {
  switch (format) {
    case kLarderly: return line.starts_with("-Begin");
    case kCompuChef: return line.starts_with("    **********");
    case kMrs: return line.starts_with("MRS: MASTER");
    case kVittles: return line.starts_with("=====< RECIPE ");
    case kOther: return line.starts_with("---Begin");
    case kTabulet: return line.starts_with("%%%%%%%%%%%%");
    default: return PlainContains(line, "Recipe Ext") || PlainMealMasterHeader(line);
  }
}

int PlainStartFormatFrom(std::string_view line, int first) {
  for (int f = first; f < kFormatCount; ++f) {
    if (PlainStarts(line, f)) return f;
  }
  return kFormatCount;
}

int PlainAnchoredStartFormat(std::string_view line) {
  for (int f = 0; f < kMealMaster; ++f) {
    if (PlainStarts(line, f)) return f;
  }
  if (line.starts_with(szMMHeader.substr(0, 31)) || PlainMealMasterHeader(line)) {
    return kMealMaster;
  }
  return kFormatCount;
}

// The ingredient half as first written: each column looked at through a
// bounds test, and the blank half put aside first.
char PlainAt(std::string_view text, size_t at) { return at < text.size() ? text[at] : ' '; }
bool PlainIsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}
bool PlainIngredientHalf(std::string_view half) {
  if (PlainIsBlank(half)) return false;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  bool has_amount = false;
  for (size_t i = 0; i < 7; ++i) {
    char c = PlainAt(half, i);
    if (!digit(c) && c != ' ' && c != '/' && c != '.' && c != '-') return false;
    has_amount = has_amount || digit(c);
  }
  if (PlainAt(half, 7) != ' ' || PlainAt(half, 10) != ' ') return false;
  for (size_t i = 8; i < 10; ++i) {
    char c = PlainAt(half, i);
    if (c != ' ' && !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  if (has_amount) return true;
  return PlainIsBlank(half.substr(0, 7)) && PlainAt(half, 8) == ' ' && PlainAt(half, 9) == ' ' &&
         PlainAt(half, 11) != ' ';
}
bool PlainTwoColumnLine(std::string_view line) {
  if (line.size() <= 41 || line[40] != ' ') return false;
  std::string_view left = line.substr(0, 40);
  return PlainIngredientHalf(line.substr(41)) && (PlainIsBlank(left) || PlainIngredientHalf(left));
}
bool PlainIngredientLine(std::string_view line) {
  return PlainIngredientHalf(line.substr(0, 40)) || PlainTwoColumnLine(line);
}

std::string_view PlainLeftHalf(std::string_view line) {
  std::string_view left = line.substr(0, 40);
  size_t end = left.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : left.substr(0, end + 1);
}

// Halves made of what each column may or nearly may hold, of every length
// up to past the text's column, alone and as both columns of a line.
std::vector<std::string> IngredientLike(int count) {
  const std::string amount = "0123456789 /.-x\t";
  const std::string unit = " acTz1-@[`{";
  const std::string text(" -atX\0", 6);
  std::mt19937 random(41);
  auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  auto half = [&]() {
    std::string h;
    size_t length = std::uniform_int_distribution<size_t>(0, 16)(random);
    bool blank_amount = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    for (size_t i = 0; i < length; ++i) {
      if (i < 7) h += blank_amount ? ' ' : pick(amount);
      else if (i == 7 || i == 10) h += std::uniform_int_distribution<int>(0, 9)(random) ? ' ' : 'q';
      else if (i < 10) h += pick(unit);
      else h += pick(text);
    }
    return h;
  };
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string left = half();
    lines.push_back(left);
    left.resize(40, ' ');
    lines.push_back(left + (std::uniform_int_distribution<int>(0, 9)(random) ? " " : "x") + half());
    lines.push_back(std::string(41, ' ') + half());
  }
  return lines;
}

const std::vector<std::string> kMarkers = {
    "-Begin", "    **********", "MRS: MASTER", "=====< RECIPE ", "---Begin", "%%%%%%%%%%%%",
    "Recipe Ext", "-----", "MMMMM", "meal-master", "MEAL-MASTER", "Meal-Master",
    std::string(szMMHeader), std::string(szMMHeader.substr(0, 31)), "-End Rec", "---End", "--- ",
    "    *** Recipe", "Servings:", "    DIRECTIONS", "  Title:", "Orig-"};

// Every marker, each of its prefixes, and each with one character changed
// (to a blank, a letter in the other case, a dash, a NUL, a byte above 127).
std::vector<std::string> NearMisses() {
  std::vector<std::string> lines;
  for (const std::string& marker : kMarkers) {
    for (size_t n = 0; n <= marker.size(); ++n) lines.push_back(marker.substr(0, n));
    for (size_t at = 0; at < marker.size(); ++at) {
      for (char c : {' ', '-', 'M', 'm', 'E', 'e', '\0', '\xe9', '\n'}) {
        std::string changed = marker;
        changed[at] = c;
        lines.push_back(changed);
      }
      char& c = lines.emplace_back(marker)[at];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return lines;
}

// Markers and their near misses strung together, with words, blanks and
// line ends between them, so that markers stand at every place of a line.
std::vector<std::string> StrungTogether(const std::vector<std::string>& pieces, int count) {
  const std::vector<std::string> fill = {"", " ", "  ", "x", "-", "M", "R", "\n", "\0", "tea"};
  std::mt19937 random(16);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    std::string line;
    for (int k = std::uniform_int_distribution<int>(0, 4)(random); k >= 0; --k) {
      line += fill[std::uniform_int_distribution<size_t>(0, fill.size() - 1)(random)];
      line += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
    }
    lines.push_back(line);
  }
  return lines;
}

// The lines of the bundled recipe files, each whole and in the pieces of
// at most 79 characters that the scan reads, with and without line end.
std::vector<std::string> LinesOfRecipeFiles() {
  std::vector<std::string> lines;
  for (const char* name :
       {"examples/COOKBOOK.TXT", "tests/fixtures/real/mmf-sample/input.mmf",
        "tests/fixtures/mmf-cuts/extracted.mmf", "tests/fixtures/mmf-cuts/two-columns.mmf",
        "tests/fixtures/mmf-cuts/lost-header-and-end.mmf"}) {
    std::ifstream file(std::string(RECXLATE_SOURCE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::string line;
    while (std::getline(file, line)) {
      if (line.ends_with('\r')) line.pop_back();
      for (size_t at = 0; at < line.size(); at += 79) lines.push_back(line.substr(at, 79));
      lines.push_back(line + "\n");
      lines.push_back(line);
    }
  }
  return lines;
}

std::vector<std::string> AllLines() {
  std::vector<std::string> lines = NearMisses();
  std::vector<std::string> strung = StrungTogether(lines, 30000);
  lines.insert(lines.end(), strung.begin(), strung.end());
  std::vector<std::string> read = LinesOfRecipeFiles();
  lines.insert(lines.end(), read.begin(), read.end());
  return lines;
}

TEST(QuickTests, StartFormatFromEachTestIsTheFirstPlainTestThatHolds) {
  int starting = 0;
  for (const std::string& line : AllLines()) {
    for (int first = 0; first <= kFormatCount; ++first) {
      ASSERT_EQ(StartFormatFrom(line, first), PlainStartFormatFrom(line, first))
          << "from " << first << ": " << line;
    }
    starting += PlainStartFormatFrom(line, 0) != kFormatCount;
  }
  EXPECT_GT(starting, 1000);  // the lines hold start lines of every kind
}

TEST(QuickTests, StartFormatFromAgreesWithTheFormatsOwnStartTests) {
  for (const std::string& line : AllLines()) {
    int first_passed = kFormatCount;
    for (int f = kFormatCount - 1; f >= 0; --f) {
      if (kRecipeFormats[f].is_start(line)) first_passed = f;
    }
    ASSERT_EQ(StartFormatFrom(line, 0), first_passed) << line;
  }
}

TEST(QuickTests, AnchoredStartFormatIsThePlainAnchoredTest) {
  for (const std::string& line : AllLines()) {
    ASSERT_EQ(AnchoredStartFormat(line), PlainAnchoredStartFormat(line)) << line;
  }
}

TEST(QuickTests, ContainsIsAPlainSearch) {
  std::vector<std::string> lines = AllLines();
  // Blanks before a marker that begins with blanks, and lines of blanks.
  for (const std::string& marker : kMarkers) {
    lines.push_back(" " + marker);
    lines.push_back("x" + marker.substr(1));
  }
  for (int n = 0; n < 50; ++n) lines.push_back(std::string(n, ' '));
  std::vector<std::string> markers = kMarkers;
  for (const char* extra : {"", " ", "   ", " x", "x", "  a  "}) markers.push_back(extra);
  for (const std::string& line : lines) {
    for (const std::string& marker : markers) {
      ASSERT_EQ(Contains(line, marker), PlainContains(line, marker))
          << "[" << marker << "] in [" << line << "]";
    }
  }
}

TEST(QuickTests, IngredientColumnTestsAreThePlainOnes) {
  std::vector<std::string> lines = AllLines();
  std::vector<std::string> like = IngredientLike(30000);
  lines.insert(lines.end(), like.begin(), like.end());
  // Blanks before and after a character at every place of a half.
  for (size_t before = 0; before < 44; ++before) {
    for (size_t after = 0; after < 44; ++after) {
      lines.push_back(std::string(before, ' ') + "x" + std::string(after, ' '));
    }
    lines.push_back(std::string(before, ' '));
  }
  int ingredients = 0;
  int two_columns = 0;
  for (const std::string& line : lines) {
    ASSERT_EQ(IsIngredientHalf(line), PlainIngredientHalf(line)) << "[" << line << "]";
    ASSERT_EQ(IsTwoColumnLine(line), PlainTwoColumnLine(line)) << "[" << line << "]";
    ASSERT_EQ(IsIngredientLine(line), PlainIngredientLine(line)) << "[" << line << "]";
    ASSERT_EQ(LeftHalf(line), PlainLeftHalf(line)) << "[" << line << "]";
    ingredients += PlainIngredientHalf(line);
    two_columns += PlainTwoColumnLine(line);
  }
  // Both answers come often enough to mean something.
  EXPECT_GT(ingredients, 3000);
  EXPECT_GT(two_columns, 3000);
}

}  // namespace
