// The scan's quick tests (the start tests decided at the first character,
// the anchored start test, Contains) give the answers of plain versions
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
  for (int n = 0; n < 20; ++n) lines.push_back(std::string(n, ' '));
  std::vector<std::string> markers = kMarkers;
  for (const char* extra : {"", " ", "   ", " x", "x", "  a  "}) markers.push_back(extra);
  for (const std::string& line : lines) {
    for (const std::string& marker : markers) {
      ASSERT_EQ(Contains(line, marker), PlainContains(line, marker))
          << "[" << marker << "] in [" << line << "]";
    }
  }
}

}  // namespace
