// The leading number, which passes over a line's blanks sixteen at a time,
// reads what a walk over them one character at a time reads, line for line:
// over the lines of real, bundled and generated recipes, each also led by
// runs of blanks and tabs of every length around sixteen and cut short
// inside those runs.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "recipe/leading_number.h"
#include "recipe/line_corpus.h"

namespace {

LeadingNumber PlainReadLeadingNumber(std::string_view line) {
  LeadingNumber number;
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
  while (at < line.size() && line[at] == '0') ++at;
  size_t digits_at = at;
  long value = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
    if (value <= 32767) value = value * 10 + (line[at] - '0');
    ++at;
  }
  if (negative || value == 0 || value > 32767) return number;
  number.value = static_cast<int>(value);
  number.text_at = digits_at;
  number.text_end = at;
  return number;
}

bool PlainHasQuantity(std::string_view line) {
  LeadingNumber number = PlainReadLeadingNumber(line);
  if (number.value <= 0) return false;
  if (number.text_end >= line.size()) return true;
  return line[number.text_end] != '.' && line[number.text_end] != ')';
}

std::vector<std::string> LedLines() {
  std::vector<std::string> lines = line_corpus::Lines({"1 cup", "12)", "3.", "-4", "+5"});
  std::vector<std::string> led;
  for (size_t blanks = 0; blanks <= 40; ++blanks) {
    for (const char* lead : {"", "\t", " \t", "\t "}) {
      for (const char* rest : {"", "1", "1 cup flour\n", "0007/8 c", "32768 x", "-3", "+2", "2.",
                               "2)", "\t9", "x 1", "\x80"}) {
        std::string line = std::string(blanks, ' ') + lead + std::string(blanks / 3, ' ') + rest;
        led.push_back(line);
        // Cut inside the blanks, so a view ends where sixteen are not left.
        for (size_t cut = 1; cut <= 18 && cut <= line.size(); ++cut) {
          led.push_back(line.substr(0, line.size() - cut));
        }
      }
    }
  }
  for (size_t k = 0; k < lines.size(); k += 3) led.push_back(std::string(17, ' ') + lines[k]);
  lines.insert(lines.end(), led.begin(), led.end());
  return lines;
}

TEST(LeadingNumber, ReadsWhatAWalkOneCharacterAtATimeReads) {
  for (const std::string& line : LedLines()) {
    // The line is put in a longer buffer, so a read past its view would see
    // blanks and digits that are not its own.
    std::string buffer = line + std::string(32, ' ') + "7";
    std::string_view view(buffer.data(), line.size());
    LeadingNumber fast = ReadLeadingNumber(view);
    LeadingNumber plain = PlainReadLeadingNumber(view);
    EXPECT_EQ(fast.value, plain.value) << '"' << line << '"';
    EXPECT_EQ(fast.text_at, plain.text_at) << '"' << line << '"';
    EXPECT_EQ(fast.text_end, plain.text_end) << '"' << line << '"';
    EXPECT_EQ(HasQuantity(view), PlainHasQuantity(view)) << '"' << line << '"';
  }
}

// The look at the first character that lets the rewriters pass most text
// lines by: a line it sets aside has no leading number, and its text begins
// at its first character. Every byte value leads a line once.
TEST(LeadingNumber, LineSetAsideByItsFirstCharacterHasNoNumberAndNoLeadingBlank) {
  std::vector<std::string> lines = LedLines();
  for (int c = 0; c < 256; ++c) {
    for (const char* rest : {"", "1", "12 cups", " 3", "\t4", "-5", "+6"}) {
      lines.push_back(std::string(1, static_cast<char>(c)) + rest);
    }
  }
  for (const std::string& line : lines) {
    if (MayBeginWithNumber(line)) continue;
    EXPECT_EQ(PlainReadLeadingNumber(line).value, 0) << '"' << line << '"';
    EXPECT_TRUE(line[0] != ' ' && line[0] != '\t') << '"' << line << '"';
  }
  EXPECT_TRUE(MayBeginWithNumber(""));
}

TEST(LeadingNumber, PassesOverBlankRunsLongerThanSixteen) {
  EXPECT_EQ(ReadLeadingNumber(std::string(100, ' ') + "12 c").text_at, 100u);
  EXPECT_EQ(ReadLeadingNumber(std::string(33, ' ') + "\t" + std::string(20, ' ') + "5").value, 5);
  EXPECT_EQ(ReadLeadingNumber(std::string(70000, ' ')).value, 0);
}

}  // namespace
