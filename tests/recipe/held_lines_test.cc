// Held lines come out whole, in order, each indented and ended with a line
// end, lines that hold only their line end left out, whether they stayed in
// memory or went through the spill.
#include "recipe/held_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// The bytes WriteTo gives a file.
std::string WrittenOut(const HeldLines& held) {
  {
    std::unique_ptr<DosFile> out = DosFile::OpenForWriting("OUT");
    held.WriteTo(*out);
    EXPECT_TRUE(out->Close());
  }
  return ReadFile("OUT");
}

// What the held lines become in the file: two blanks, the line with its
// line feeds as carriage return and line feed, and a line end for a line
// that had none; a line of only its line end stays out.
std::string Expected(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    if (line.starts_with('\n')) continue;
    out += "  " + Dos(line);
    if (!line.ends_with('\n')) out += "\r\n";
  }
  return out;
}

TEST(HeldLines, WritesEachLineIndentedWithALineEndAndLeavesOutEmptyLines) {
  ScratchDir dir(true);
  HeldLines held("MEALMAST");
  EXPECT_TRUE(held.empty());
  held.Add("Orig- Servings: 4\n");
  held.Add("\n");
  held.Add("no line end");
  held.Add("\n");
  held.Add("last");
  // An empty line held still counts: the block has held lines.
  EXPECT_FALSE(held.empty());
  EXPECT_EQ(WrittenOut(held), "  Orig- Servings: 4\r\n  no line end\r\n  last\r\n");
}

TEST(HeldLines, KeepsEveryLineInOrderPastWhatMemoryHolds) {
  ScratchDir dir(true);
  HeldLines held("MEALMAST");
  std::vector<std::string> added;
  for (int i = 0; i < 10000; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(i % 70, 'x');
    if (i % 3 == 0) line += '\n';
    if (i == 5000) line = std::string("\0\r\n", 3);  // any byte is data
    if (i % 11 == 0) line = "\n";
    added.push_back(line);
    held.Add(line);
  }
  EXPECT_EQ(WrittenOut(held), Expected(added));
  // Lines added after a writing out follow the earlier ones.
  held.Add("late\n");
  added.push_back("late\n");
  EXPECT_EQ(WrittenOut(held), Expected(added));
}

// A million lines, far past what memory holds, come back whole and in order,
// twice, and a line added after the first writing out follows them.
TEST(HeldLines, KeepsAMillionLinesInOrder) {
  ScratchDir dir(true);
  HeldLines held("COMPCHEF");
  std::vector<std::string> added;
  for (int i = 0; i < 1000000; ++i) {
    added.push_back("held line " + std::to_string(i) + "\n");
    held.Add(added.back());
  }
  EXPECT_EQ(WrittenOut(held), Expected(added));
  held.Add("one more\n");
  added.push_back("one more\n");
  EXPECT_EQ(WrittenOut(held), Expected(added));
}

TEST(HeldLines, ClearEmptiesMemoryAndSpill) {
  ScratchDir dir(true);
  HeldLines held("MEALMAST");
  for (int i = 0; i < 50000; ++i) held.Add("x\n");
  held.Add("open");
  held.Clear();
  EXPECT_TRUE(held.empty());
  EXPECT_EQ(WrittenOut(held), "");
  held.Add("again\n");
  EXPECT_EQ(WrittenOut(held), "  again\r\n");
}

TEST(HeldLines, KeepsLinesOfAnyLengthWholeAndRestsWithTheirLine) {
  ScratchDir dir(true);
  HeldLines held("COMPCHEF");
  std::vector<std::string> added;
  // Far more text than memory holds, in lines of up to 300,000 characters,
  // some of them in pieces; a rest of a line left out stays out too.
  for (int i = 0; i < 40; ++i) {
    std::string line = std::to_string(i) + std::string(7500 * i + 500 * (i % 3), 'w') + "\n";
    if (i % 9 == 4) line = "\n";
    if (i % 4 == 1) {
      size_t third = line.size() / 3;
      held.Add(std::string_view(line).substr(0, third));
      held.AddRest(std::string_view(line).substr(third, third));
      held.AddRest(std::string_view(line).substr(2 * third));
    } else {
      held.Add(line);
    }
    added.push_back(line);
  }
  EXPECT_EQ(WrittenOut(held), Expected(added));
}

}  // namespace
