// Held lines keep every line whole, in order, whether in memory or spilled.
#include "recipe/held_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

// The held lines, each put together from its pieces.
std::vector<std::string> Collect(const HeldLines& held) {
  std::vector<std::string> lines;
  held.ForEach([&lines](std::string_view piece, bool starts_line) {
    if (starts_line || lines.empty()) lines.emplace_back();
    lines.back() += piece;
  });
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

// A million lines, far past what memory holds, come back whole and in order,
// and lines added after a visit follow them.
TEST(HeldLines, KeepsAMillionLinesInOrder) {
  ScratchDir dir(true);
  HeldLines held("COMPCHEF");
  auto line = [](int i) { return "held line " + std::to_string(i) + "\n"; };
  constexpr int kLines = 1000000;
  for (int i = 0; i < kLines; ++i) held.Add(line(i));
  for (int visit = 0; visit < 2; ++visit) {
    int next = 0;
    bool in_order = true;
    held.ForEach([&](std::string_view piece, bool starts_line) {
      in_order = in_order && starts_line && piece == line(next);
      ++next;
    });
    EXPECT_TRUE(in_order);
    EXPECT_EQ(next, kLines + visit);
    held.Add(line(kLines));
  }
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

TEST(HeldLines, KeepsLinesOfAnyLengthWholeAndRestsWithTheirLine) {
  ScratchDir dir(true);
  HeldLines held("COMPCHEF");
  std::vector<std::string> added;
  // Far more text than memory holds, in lines of up to 70,000 characters,
  // some of them in two pieces.
  for (int i = 0; i < 40; ++i) {
    std::string line = std::to_string(i) + std::string(1000 * i + 500 * (i % 3), 'w') + "\n";
    if (i % 4 == 1) {
      size_t half = line.size() / 2;
      held.Add(std::string_view(line).substr(0, half));
      held.AddRest(std::string_view(line).substr(half));
    } else {
      held.Add(line);
    }
    added.push_back(line);
  }
  EXPECT_EQ(Collect(held), added);
}

}  // namespace
