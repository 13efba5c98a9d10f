// Held lines keep every line, in order, whether in memory or spilled.
#include "recipe/held_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

std::vector<std::string> Collect(const HeldLines& held) {
  std::vector<std::string> lines;
  held.ForEach([&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(HeldLines, KeepsEveryLineInOrderPastWhatMemoryHolds) {
  ScratchDir dir(true);
  HeldLines held("MEALMAST");
  std::vector<std::string> added;
  for (int i = 0; i < 10000; ++i) {
    std::string line = "line " + std::to_string(i) + std::string(i % 70, 'x');
    if (i % 3 == 0) line += '\n';
    if (i == 5000) line = std::string("\0\n", 2);  // any byte is data
    added.push_back(line);
    held.Add(line);
  }
  EXPECT_EQ(Collect(held), added);
  // Lines added after a visit follow the earlier ones.
  held.Add("late\n");
  added.push_back("late\n");
  EXPECT_EQ(Collect(held), added);
}

TEST(HeldLines, ClearEmptiesMemoryAndSpill) {
  ScratchDir dir(true);
  HeldLines held("MEALMAST");
  for (int i = 0; i < 5000; ++i) held.Add("x\n");
  held.Clear();
  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(Collect(held).empty());
  held.Add("again\n");
  EXPECT_EQ(Collect(held), std::vector<std::string>{"again\n"});
}

}  // namespace
