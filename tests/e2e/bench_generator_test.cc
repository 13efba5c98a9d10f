// A smoke run of the benchmark's cookbook generator: a small cookbook must
// still come out at the size asked, the same for the same seed, with both
// line ends and overlong lines, and with recipes of all seven formats that
// the program finds.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// Writes a cookbook of `kilobytes` into `dir`; true when the generator ran.
bool Generate(const std::string& dir, int kilobytes) {
  std::string command = "python3 " + SourcePath("bench/gen_cookbook.py") + " --out '" + dir +
                        "' --size-kb " + std::to_string(kilobytes) + " --lists '" +
                        SourcePath("data") + "' > /dev/null";
  return std::system(command.c_str()) == 0;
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

TEST(BenchGenerator, ProgramFindsRecipesOfAllSevenFormats) {
  ScratchDir dir;
  ASSERT_TRUE(Generate(dir.path(), 300));
  RunResult run = RunRecxlate(dir.path(), {}, "COOKBOOK.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  std::string summary = FromSummary(run.output);
  for (const char* format :
       {"Larderly", "MealMaster", "CompuChef", "MRS", "Tabulet", "Vittles", "Other"}) {
    std::smatch found;
    std::string pattern = std::string("There were (\\d+) ") + format + " Recipes";
    ASSERT_TRUE(std::regex_search(summary, found, std::regex(pattern))) << format;
    EXPECT_GT(std::stoi(found[1]), 10) << format;
  }
}

}  // namespace
