// Standard output redirected to a file or a pipe gets, of the progress
// lines of the scan, only the last one, right before "\nEOF"; everything
// else it gets is what a terminal gets, byte for byte.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

constexpr std::string_view kProgress = "Input File Line # ";

// A Larderly recipe, a line between, an Other recipe: seven lines, read by
// the scan and its splitters in eight reads (the last meets the end).
const std::string kInput = Dos(Split("LARDERLY").recipe + "between\n" + Split("OTHER").recipe);

// The console text from the prompt on, which is where the scan begins.
std::string FromPrompt(const std::string& output) {
  size_t at = output.find("Input File Name: ");
  return at == std::string::npos ? std::string() : output.substr(at);
}

// A terminal's text as the program wrote it: every CR LF the terminal made
// of a line feed turned back into the line feed.
std::string AsWritten(const std::string& terminal) {
  std::string text;
  for (size_t i = 0; i < terminal.size(); ++i) {
    if (terminal[i] == '\r' && i + 1 < terminal.size() && terminal[i + 1] == '\n') continue;
    text += terminal[i];
  }
  return text;
}

// The text without the progress lines that another progress line follows.
std::string WithLastProgressLinesOnly(const std::string& text) {
  std::string kept;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\r', at);
    if (text.compare(at, kProgress.size(), kProgress) == 0 && end != std::string::npos &&
        text.compare(end + 1, kProgress.size(), kProgress) == 0) {
      at = end + 1;
      continue;
    }
    kept += text[at++];
  }
  return kept;
}

size_t Count(const std::string& text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(RedirectedOutput, OnlyTheLastProgressLineOfTheScanIsWritten) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.TXT"), kInput);
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromPrompt(run.output),
            "Input File Name: Input File Line # 8\r" + SummaryText(0, 1, 0, 0, 0, 0, 0, 1));
}

TEST(RedirectedOutput, ScanOfManyLinesWritesOneProgressLine) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  std::string input;
  for (int i = 0; i < 100000; ++i) input += "no recipe here\r\n";
  WriteFile(dir.File("IN.TXT"), input);
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(Count(run.output, kProgress), 1u);
  EXPECT_NE(run.output.find("Input File Line # 100001\r\nEOF\n"), std::string::npos);
}

TEST(RedirectedOutput, DiffersFromATerminalRunOnlyByTheDroppedProgressLines) {
  for (const char* keyword : {"", "MM", "LD", "CC"}) {
    ScratchDir at_terminal, redirected;
    for (const ScratchDir* dir : {&at_terminal, &redirected}) {
      InstallReferenceLists(dir->path());
      WriteFile(dir->File("IN.TXT"), kInput);
    }
    std::vector<std::string> args;
    if (*keyword) args.push_back(keyword);
    RunResult terminal = RunRecxlateOnTerminal(at_terminal.path(), args, "IN.TXT\n");
    RunResult file = RunRecxlate(redirected.path(), args, "IN.TXT\n");
    ASSERT_EQ(terminal.exit_code, 0) << keyword;
    ASSERT_EQ(file.exit_code, 0) << keyword;
    // A terminal still shows every progress line, one per read.
    std::string shown = AsWritten(FromPrompt(terminal.output));
    EXPECT_EQ(Count(shown, kProgress), 8u) << keyword;
    for (int n = 1; n <= 8; ++n) {
      EXPECT_NE(shown.find("Input File Line # " + std::to_string(n) + "\r"), std::string::npos)
          << keyword << " " << n;
    }
    EXPECT_EQ(FromPrompt(file.output), WithLastProgressLinesOnly(shown)) << keyword;
  }
}

}  // namespace
