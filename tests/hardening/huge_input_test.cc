// Inputs far past what the program's counters and buffers were first sized
// for: one line of 100 MB without a line end, which must stream through in
// flat memory, and 100,000 recipes, which must be counted right.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "child_run.h"
#include "support/test_support.h"

namespace {

// True when the file holds `head` followed by `count` copies of `fill`.
bool HoldsHeadAndFill(const std::string& path, const std::string& head, char fill,
                      size_t count) {
  std::ifstream in(path, std::ios::binary);
  std::string start(head.size(), '\0');
  if (!in.read(start.data(), static_cast<std::streamsize>(start.size())) || start != head) {
    return false;
  }
  std::vector<char> block(1 << 20);
  size_t seen = 0;
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    for (std::streamsize i = 0; i < in.gcount(); ++i) {
      if (block[i] != fill) return false;
    }
    seen += static_cast<size_t>(in.gcount());
  }
  return seen == count;
}

void WriteHeadAndFill(const std::string& path, const std::string& head, char fill,
                      size_t count) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << head;
  std::string block(1 <<20, fill);
  for (size_t left = count; left > 0;) {
    size_t take = left < block.size() ? left : block.size();
    out.write(block.data(), static_cast<std::streamsize>(take));
    left -= take;
  }
}

// A run that streams needs a few MB whatever its input, 13 MB at most under
// the sanitizers; one that keeps a long line in memory needs several times
// the line. (The peak is sampled while the run goes on, so it can only be
// seen too low, never too high.)
constexpr long kFlatMemoryKb = 32 * 1024;

TEST(HugeInput, OneLineOf100MegabytesStreamsThroughInFlatMemory) {
  constexpr size_t kHuge = 100000000;
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteHeadAndFill(dir.File("IN.TXT"), "---Begin\r\n", 'x', kHuge);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(dir.path(), options);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_LT(run.max_rss_kb, kFlatMemoryKb);
  EXPECT_TRUE(HoldsHeadAndFill(dir.File("OTHER"), "---Begin\r\n", 'x', kHuge));
  EXPECT_TRUE(HoldsHeadAndFill(dir.File("IN.TXT"), "---Begin\r\n", 'x', kHuge));
  // The start line, 1,265,823 pieces of at most 79 characters, the
  // splitter's read at the end and the driver's.
  EXPECT_NE(run.output.find("Input File Line # 1265826\r\nEOF\n"), std::string::npos);
  EXPECT_NE(run.output.find("There were 1 Other Recipes\n"), std::string::npos);
}

// The start lines of the seven formats, each opening a recipe that the long
// line then fills.
struct LongRecipe {
  const char* format;
  const char* start;
};
const LongRecipe kLongRecipes[] = {
    {"Larderly", "-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Long\r\n"},
    {"CompuChef", "    **********\r\n"},
    {"MRS", "MRS: MASTER RECIPE SYSTEM\r\n"},
    {"Vittles", "=====< RECIPE Long >=====\r\n"},
    {"Other", "---Begin\r\n"},
    {"Tabulet", "%%%%%%%%%%%%\r\n"},
    {"MealMaster", "MMMMM----- Recipe Extracted from Meal-Master\r\n"},
};

// The peak memory of a conversion of a recipe that one line of 10 MB fills.
long PeakMemoryForALongLine(const LongRecipe& recipe, const char* keyword) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteHeadAndFill(dir.File("IN.TXT"), recipe.start, 'x', 10000000);
  ChildOptions options;
  options.args = {keyword};
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 0) << recipe.format << " " << keyword;
  EXPECT_FALSE(FileExists(dir.File("TEMPBOOK"))) << recipe.format << " " << keyword;
  return run.max_rss_kb;
}

TEST(HugeInput, LongLineIsConvertedInFlatMemory) {
  for (const LongRecipe& recipe : kLongRecipes) {
    for (const char* keyword : {"MM", "LD", "CC"}) {
      EXPECT_LT(PeakMemoryForALongLine(recipe, keyword), kFlatMemoryKb)
          << recipe.format << " " << keyword;
    }
  }
}

TEST(HugeInput, HundredThousandRecipesAreCountedPastEverySixteenBitLimit) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  const std::string tabulet = "%%%%%%%%%%%%\r\n1 cup rice\r\n--- \r\n";
  std::string input;
  input.reserve(tabulet.size() * 100000 + 32);
  for (int i = 0; i < 100000; ++i) input += tabulet;
  input += "---Begin\r\nOats\r\n---End\r\n";
  WriteFile(dir.File("IN.TXT"), input);

  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  // Three reads per recipe, and the read that met the end.
  EXPECT_NE(run.output.find("Input File Line # 300004\r\nEOF\n"), std::string::npos);
  EXPECT_EQ(FromSummary(run.output),
            "\nEOF\niFlagLD is 0\n"
            "There were 0 Larderly Recipes\nThere were 0 MealMaster Recipes\n"
            "There were 0 CompuChef Recipes\nThere were 0 MRS Recipes\n"
            "There were 100000 Tabulet Recipes\nThere were 0 Vittles Recipes\n"
            "There were 1 Other Recipes\n");
  EXPECT_EQ(ReadFile(dir.File("TABULET")), input.substr(0, tabulet.size() * 100000));
  EXPECT_EQ(ReadFile(dir.File("OTHER")), "---Begin\r\nOats\r\n---End\r\n");

  // Both conversions that take Tabulet recipes get through them all.
  for (const char* keyword : {"MM", "LD"}) {
    run = RunRecxlate(dir.path(), {keyword}, "IN.TXT\n");
    ASSERT_EQ(run.exit_code, 0) << keyword;
    EXPECT_NE(run.output.find("There were 100000 Tabulet Recipes\n"), std::string::npos);
    EXPECT_NE(run.output.find("\nEnd of Tabulet Translation\n"), std::string::npos) << keyword;
    EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
    EXPECT_EQ(ReadFile(dir.File("TABULET")), input.substr(0, tabulet.size() * 100000));
  }
}

}  // namespace
