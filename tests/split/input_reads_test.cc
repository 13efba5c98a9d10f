// The input read that hands out a view gives what the read into the line
// buffer gives, read for read, with the same counts, and the two can take
// turns on one input: over lines of every length around the read's 79
// characters, CR LF, LF, bare CR and CR CR LF line ends, NUL bytes, bytes
// above 127, a missing last line end, a Ctrl-Z, and lines that straddle the
// blocks in which the input is read.
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "split/recipe_formats.h"
#include "support/test_support.h"

namespace {

struct Read {
  bool delivered;
  std::string text;
  int64_t line;
  int64_t whole_line;
  int continues;
  int line_open;

  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& r, std::ostream* os) {
  *os << (r.delivered ? "[" + r.text + "]" : "(end)") << " read " << r.line << " line "
      << r.whole_line << " continues " << r.continues << " open " << r.line_open;
}

// Reads the whole input; `view_at` says which reads take the view.
std::vector<Read> ReadAll(const std::string& name, const std::vector<bool>& view_at) {
  fpInput = DosFile::OpenForReading(name);
  StartInputScan();
  std::vector<Read> reads;
  for (size_t i = 0;; ++i) {
    Read r;
    if (i < view_at.size() && view_at[i]) {
      std::string_view text;
      r.delivered = ReadInputView(&text);
      if (r.delivered) r.text = std::string(text);
    } else {
      Line line;
      r.delivered = ReadInputLine(&line);
      if (r.delivered) r.text = std::string(line.view());
    }
    r.line = iInputLine;
    r.whole_line = iInputWholeLine;
    r.continues = iInputContinues;
    r.line_open = iInputLineOpen;
    reads.push_back(r);
    if (!r.delivered) break;
  }
  fpInput.reset();
  return reads;
}

std::string Input(unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> ends = {"\r\n", "\r\n", "\r\n", "\n", "\n", "\r", "\r\r\n", ""};
  const std::string bytes = std::string("abc -*%=M\0\xe9\xff\t", 14);
  std::string input;
  while (input.size() < 5 * 65536) {
    size_t length = std::uniform_int_distribution<size_t>(0, 4)(random) == 0
                        ? std::uniform_int_distribution<size_t>(0, 400)(random)
                        : std::uniform_int_distribution<size_t>(75, 82)(random);
    if (std::uniform_int_distribution<int>(0, 300)(random) == 0) length = 70000;
    std::string line;
    for (size_t i = 0; i < length; ++i) {
      line += bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)];
    }
    input += line + ends[std::uniform_int_distribution<size_t>(0, ends.size() - 1)(random)];
  }
  // Every place of a CR LF pair around a block's end.
  for (int shift = 0; shift < 4; ++shift) {
    input.resize(input.size() + (65536 - input.size() % 65536) - 2 + shift, 'x');
    input += "\r\n";
  }
  if (seed % 2 == 0) input += "last line without its end";
  // Ctrl-Z ends the text, whatever follows it.
  if (seed == 3) input += "\x1a and what follows it\r\n";
  return input;
}

TEST(InputReads, TheViewReadIsTheBufferReadReadForRead) {
  ScratchDir dir(true);
  for (unsigned seed = 1; seed <= 4; ++seed) {
    WriteFile("IN", Input(seed));
    std::vector<Read> buffered = ReadAll("IN", {});
    std::vector<Read> viewed = ReadAll("IN", std::vector<bool>(buffered.size() + 1, true));
    ASSERT_EQ(viewed.size(), buffered.size()) << "seed " << seed;
    for (size_t i = 0; i < buffered.size(); ++i) {
      ASSERT_EQ(viewed[i], buffered[i]) << "seed " << seed << ", read " << i;
    }
    std::mt19937 random(seed);
    std::vector<bool> turns(buffered.size() + 1);
    for (size_t i = 0; i < turns.size(); ++i) turns[i] = random() % 2 == 0;
    std::vector<Read> mixed = ReadAll("IN", turns);
    ASSERT_EQ(mixed.size(), buffered.size()) << "seed " << seed;
    for (size_t i = 0; i < buffered.size(); ++i) {
      ASSERT_EQ(mixed[i], buffered[i]) << "seed " << seed << ", read " << i;
    }
  }
}

TEST(InputReads, AnEmptyInputEndsBothReadsAtOnce) {
  ScratchDir dir(true);
  WriteFile("IN", "");
  EXPECT_EQ(ReadAll("IN", {true}), ReadAll("IN", {}));
  EXPECT_EQ(ReadAll("IN", {}).size(), 1u);
}

}  // namespace
