// A smoke run of the benchmark's cookbook generator: a small cookbook must
// still come out at the size asked, the same for the same seed, with both
// line ends and overlong lines, with both Meal-Master layouts, and with
// recipes of all seven formats that the program finds, every one of them.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// Writes a cookbook of `kilobytes` into `dir`; true when the generator ran.
// `report` gets the generator's line with the recipes written per format.
bool Generate(const std::string& dir, int kilobytes, std::string* report = nullptr) {
  std::string command = "python3 " + SourcePath("bench/gen_cookbook.py") + " --out '" + dir +
                        "' --size-kb " + std::to_string(kilobytes) + " --lists '" +
                        SourcePath("data") + "'";
  ShellResult run = RunShell(command);
  if (report != nullptr) *report = run.output;
  return run.exit_code == 0;
}

// The number after the word `label` and a blank in `text`; -1 when there is none.
int CountAfter(const std::string& text, const std::string& label) {
  std::smatch found;
  if (!std::regex_search(text, found, std::regex("[(, ]" + label + " (\\d+)"))) return -1;
  return std::stoi(found[1]);
}

TEST(BenchGenerator, WritesTheSizeAskedAndTheSameBytesForTheSameSeed) {
  ScratchDir first, second;
  ASSERT_TRUE(Generate(first.path(), 300));
  ASSERT_TRUE(Generate(second.path(), 300));
  std::string book = ReadFile(first.File("COOKBOOK.TXT"));
  EXPECT_EQ(book.size(), 300000u);
  EXPECT_EQ(book, ReadFile(second.File("COOKBOOK.TXT")));
  EXPECT_TRUE(FileExists(first.File("MEASLIST.TXT")));
  EXPECT_TRUE(FileExists(first.File("INGRLIST.TXT")));
}

TEST(BenchGenerator, CookbookMixesLineEndsAndHasLinesLongerThanARead) {
  ScratchDir dir;
  ASSERT_TRUE(Generate(dir.path(), 300));
  std::string book = ReadFile(dir.File("COOKBOOK.TXT"));
  size_t crlf = 0, lf_only = 0, longest = 0, line_start = 0;
  for (size_t i = 0; i < book.size(); ++i) {
    if (book[i] != '\n') continue;
    (i > 0 && book[i - 1] == '\r' ? crlf : lf_only)++;
    longest = std::max(longest, i - line_start);
    line_start = i + 1;
  }
  EXPECT_GT(crlf, lf_only);
  EXPECT_GT(lf_only, 0u);
  EXPECT_GT(longest, 79u);
}

TEST(BenchGenerator, CookbookHoldsTodaysMealMasterLayoutBesideTheExtractedOne) {
  ScratchDir dir;
  ASSERT_TRUE(Generate(dir.path(), 300));
  std::string book = ReadFile(dir.File("COOKBOOK.TXT"));
  for (const char* line : {"\n---------- Recipe via Meal-Master (tm) v8.05",
                           "\nMMMMM----- Recipe via Meal-Master (tm) v8.02",
                           "\n Categories: ", "\nMMMMM\r\n", "\n-----\r\n",
                           "\n------------- Recipe Extracted from Meal-Master (tm) v6.14"}) {
    EXPECT_NE(book.find(line), std::string::npos) << line;
  }
  // Two ingredients side by side: the right one starts in column 41.
  EXPECT_TRUE(std::regex_search(book, std::regex("\n[ 0-9/]{7} [a-z ]{2} [^\r\n]{29} "
                                                 "[ 0-9/]{6}[0-9] [a-z ]{2} [a-z]")));
}

// The near-miss lines between recipes start none, and every recipe whose
// start line was written is found.
TEST(BenchGenerator, ProgramFindsEveryRecipeWrittenOfAllSevenFormats) {
  ScratchDir dir;
  std::string report;
  ASSERT_TRUE(Generate(dir.path(), 300, &report));
  RunResult run = RunRecxlate(dir.path(), {}, "COOKBOOK.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  std::string summary = FromSummary(run.output);
  const std::pair<const char*, const char*> formats[] = {
      {"Larderly", "LD"}, {"MealMaster", "MM"}, {"CompuChef", "CC"}, {"MRS", "MRS"},
      {"Tabulet", "TB"},  {"Vittles", "VT"},    {"Other", "OT"}};
  for (const auto& [name, generator_name] : formats) {
    int written = CountAfter(report, generator_name);
    EXPECT_GT(written, 10) << name;
    std::smatch found;
    std::string pattern = std::string("There were (\\d+) ") + name + " Recipes";
    ASSERT_TRUE(std::regex_search(summary, found, std::regex(pattern))) << name;
    EXPECT_EQ(std::stoi(found[1]), written) << name;
  }
}

}  // namespace
