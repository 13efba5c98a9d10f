// A UTF-8 byte-order mark, as editors put it before the first line of a
// file, is skipped at the very start of the input: the first recipe is
// found, and the mark is copied nowhere. Anywhere else those bytes are data
// like any other.
#include <string>

#include <gtest/gtest.h>

#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

class ByteOrderMark : public testing::Test {
 protected:
  void SetUp() override { InstallReferenceLists(dir.path()); }
  RunResult Run(const std::string& input) {
    WriteFile(dir.File("IN.TXT"), input);
    return RunRecxlate(dir.path(), {}, "IN.TXT\n");
  }
  ScratchDir dir;
};

TEST_F(ByteOrderMark, MarkBeforeTheFirstStartLineIsSkippedAndTheRecipeFound) {
  RunResult run = Run(kByteOrderMark + Dos(Split("LARDERLY").recipe + Split("OTHER").recipe));
  ASSERT_EQ(run.exit_code, 0);
  // Six lines, seven reads: the mark takes no read of its own.
  EXPECT_NE(run.output.find("Input File Line # 7\r" + SummaryText(0, 1, 0, 0, 0, 0, 0, 1)),
            std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(Split("LARDERLY").recipe));
  EXPECT_EQ(ReadFile(dir.File("OTHER")), Dos(Split("OTHER").recipe));
}

TEST_F(ByteOrderMark, MarkAloneMakesAnEmptyInput) {
  RunResult run = Run(kByteOrderMark);
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("Input File Line # 1\r" + SummaryText(0, 0, 0, 0, 0, 0, 0, 0)),
            std::string::npos)
      << run.output;
}

TEST_F(ByteOrderMark, TheSameBytesElsewhereOrOnlyInPartAreData) {
  struct Case {
    const char* what;
    std::string input;
    int larderly;           // recipes found
    std::string in_other;   // what OTHER holds
  };
  const Case cases[] = {
      {"a mark before a later line",
       Dos("mail text\n") + kByteOrderMark + Dos(Split("LARDERLY").recipe), 0, ""},
      {"two bytes of the mark", "\xEF\xBB" + Dos(Split("LARDERLY").recipe), 0, ""},
      {"a mark inside a recipe", Dos("---Begin\n") + kByteOrderMark + Dos("Oats\n---End\n"), 0,
       Dos("---Begin\n") + kByteOrderMark + Dos("Oats\n---End\n")},
  };
  for (const Case& c : cases) {
    RunResult run = Run(c.input);
    ASSERT_EQ(run.exit_code, 0) << c.what;
    EXPECT_NE(run.output.find("There were " + std::to_string(c.larderly) + " Larderly Recipes\n"),
              std::string::npos)
        << c.what;
    EXPECT_EQ(ReadFile(dir.File("OTHER")), c.in_other) << c.what;
  }
}

}  // namespace
