// The guide and the manual page tell the truth about the command line and
// standard error, and the set-up tells what a fresh machine needs: every
// block of README.md marked "<!-- checked: standard error -->" is what the
// run writes there, the manual page shows the options, the exit code 64 and
// the lines on standard error, and the program configures without
// GoogleTest.
//
// A "checked: standard error" block begins with the command, either
// "$ recxlate ARGS" (nothing on standard input) or
// "$ echo NAME | recxlate ARGS" (NAME, in double quotes if it holds a
// blank, typed at the prompt); the lines after it are standard error.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/error_run.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

// A final line feed does not produce an empty last line, but empty lines in between are kept:
// "a\n\nb\n" gives "a", "", "b". Empty text gives no lines, which is how a block without error
// output compares equal to a silent run.
Lines SplitLines(const std::string& text) {
  Lines lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// Splits at blanks alone and skips runs of them; quotes have no meaning here, so an argument in a
// checked block cannot hold a blank.
Lines Words(const std::string& text) {
  Lines words;
  size_t start = text.find_first_not_of(' ');
  while (start != std::string::npos) {
    size_t end = text.find(' ', start);
    // For the last word end is npos, and the huge count that results makes substr take everything
    // up to the end of the text.
    words.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? end : text.find_first_not_of(' ', end);
  }
  return words;
}

// The line number serves failure messages only. An empty typed means nothing on standard input,
// while a name carries the line feed that echo adds.
struct ErrorBlock {
  int line_number;  // of the mark
  Lines args;
  std::string typed;
  Lines errors;
};

// Parses the command line of a block; false when it has neither form.
bool ParseCommand(const std::string& command, ErrorBlock& block) {
  // Collects what follows the program's name. For "$ echo IN.TXT | recxlate MM" typed becomes
  // "IN.TXT\n", rest becomes " MM" and args holds "MM".
  std::string rest;
  if (command.starts_with("$ echo ")) {
    // 7 is the length of "$ echo "; in the same way 11 below is that of " | recxlate" and 10 that
    // of "$ recxlate". A changed prefix needs its number changed too.
    std::string name = command.substr(7);
    if (name.starts_with('"')) {
      size_t close = name.find('"', 1);
      if (close == std::string::npos) return false;
      block.typed = name.substr(1, close - 1) + "\n";
      rest = name.substr(close + 1);
    } else {
      block.typed = name.substr(0, name.find(' ')) + "\n";
      rest = name.substr(name.find(' '));
    }
    if (!rest.starts_with(" | recxlate")) return false;
    rest = rest.substr(11);
  } else if (command.starts_with("$ recxlate")) {
    rest = command.substr(10);
  } else {
    return false;
  }
  block.args = Words(rest);
  return true;
}

// Uses EXPECT and not ASSERT because GoogleTest's fatal assertions need a function that returns
// void.
std::vector<ErrorBlock> ErrorBlocks() {
  const std::string kMark = "<!-- checked: standard error -->";
  Lines readme = SplitLines(ReadFile(SourcePath("README.md")));
  std::vector<ErrorBlock> blocks;
  for (size_t i = 0; i < readme.size(); ++i) {
    // The mark has to fill the whole line; one that is indented or stands inside a sentence is
    // passed over.
    if (readme[i] != kMark) continue;
    ErrorBlock block;
    block.line_number = static_cast<int>(i) + 1;
    EXPECT_TRUE(i + 2 < readme.size() && readme[i + 1].starts_with("```"))
        << "README.md line " << block.line_number << ": no fenced block after the mark";
    EXPECT_TRUE(ParseCommand(readme[i + 2], block))
        << "README.md line " << block.line_number << ": no command: " << readme[i + 2];
    // The mark is at i, the opening fence at i + 1 and the command at i + 2, so the error lines
    // begin at i + 3 and run to a line that is exactly the closing fence.
    size_t j = i + 3;
    for (; j < readme.size() && readme[j] != "```"; ++j) block.errors.push_back(readme[j]);
    blocks.push_back(block);
    // Goes on after the closing fence, so the text of a block is not searched for further marks.
    i = j;
  }
  return blocks;
}

TEST(ReadmeStandardError, EveryCheckedBlockIsWhatTheRunWritesThere) {
  std::vector<ErrorBlock> blocks = ErrorBlocks();
  // Without a lower bound the loop would pass over an empty list and the test would succeed if the
  // mark were ever respelled in the guide.
  EXPECT_GE(blocks.size(), 4u);
  for (const ErrorBlock& block : blocks) {
    SCOPED_TRACE("README.md line " + std::to_string(block.line_number));
    // Each block gets its own folder, because a run leaves split files behind that could change
    // what the next one reports.
    SteadyFolder folder;
    InstallReferenceLists(folder.path());
    WriteFile(folder.File("COOKBOOK.TXT"), ReadFile(SourcePath("examples/COOKBOOK.TXT")));
    ErrorRun run = RunKeepingErrors(folder.path(), block.args, block.typed);
    // Compares the complete lists in order, so a block has to show every line of the run and may
    // not shorten it.
    EXPECT_EQ(ErrorLines(run.errors), block.errors) << "The run wrote:\n" << run.errors;
  }
}

// The manual page as plain text, one word after the other.
std::string RenderedWords() {
  // The -P options tell groff's terminal driver to leave out colour sequences and the overstriking
  // for bold and underline, which would otherwise stand between the letters. The long line length
  // keeps most phrases unbroken and unhyphenated.
  ShellResult page = RunShell("groff -man -Tascii -P-cbou -rLL=200n '" +
                              SourcePath("man/recxlate.1") + "' 2>/dev/null");
  std::string words;
  for (char c : page.output) {
    bool blank = c == ' ' || c == '\n' || c == '\t';
    // Turns each run of blanks, tabs and line ends into one blank and drops those at the start, so
    // a phrase that the page breaks across lines can still be found as one string.
    if (blank && (words.empty() || words.back() == ' ')) continue;
    words += blank ? ' ' : c;
  }
  return words;
}

// The result includes from but not to: " A x B y" between " A " and " B " gives " A x". Without
// from it is empty, so a search for a phrase in a section that has vanished fails; without to it
// runs to the end of the text.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  size_t start = text.find(from);
  if (start == std::string::npos) return std::string();
  size_t end = text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool HaveGroff() { return RunShell("command -v groff >/dev/null 2>&1").exit_code == 0; }

TEST(ManualPage, ShowsTheOptionsAndTheirExitCode) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  std::string words = RenderedWords();
  EXPECT_NE(Between(words, " SYNOPSIS ", " DESCRIPTION ").find("recxlate --help | -h | --version"),
            std::string::npos);
  // Searching inside one section keeps a phrase that stands elsewhere on the page from satisfying
  // the check.
  std::string options = Between(words, " OPTIONS ", " KEYWORDS ");
  for (const char* part : {"--help, -h", "--version", "standard output", "exits with status 0",
                           "is not an option; usage: recxlate [--help | --version | LD | MM | "
                           "CC | VT | TB]",
                           "exit status 64"}) {
    EXPECT_NE(options.find(part), std::string::npos) << part;
  }
  EXPECT_NE(Between(words, " EXIT STATUS ", " DIAGNOSTICS ").find(" 64 "), std::string::npos);
}

TEST(ManualPage, ShowsTheWarningsTheReasonsOfAStopAndTheSummary) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  std::string words = RenderedWords();
  std::string keywords = Between(words, " KEYWORDS ", " RECIPE FORMATS ");
  // One warning for each way to miss a keyword: an unknown word, small letters, extra characters
  // after a valid keyword, and more than one argument. Only the third still converts.
  for (const char* warning :
       {"recxlate: \"XX\" is not a keyword (LD, MM, CC, VT, TB); splitting only",
        "recxlate: \"mm\" is not a keyword (LD, MM, CC, VT, TB); splitting only; keywords are "
        "written in capitals: MM",
        "recxlate: \"MMX\" is not a keyword (LD, MM, CC, VT, TB); read as MM",
        "recxlate: \"LD\" is ignored, and so is \"MM\": a keyword is taken only as the one "
        "argument; splitting only"}) {
    EXPECT_NE(keywords.find(warning), std::string::npos) << warning;
  }
  std::string diagnostics = Between(words, " DIAGNOSTICS ", " EXAMPLES ");
  for (const char* line : {"standard error", "recxlate: sub: is a directory",
                           "recxlate: cookbook.txt: no such file (did you mean COOKBOOK.TXT?)",
                           "no recipe found; the split files are now empty",
                           "recxlate: MEALMAST holds 23 recipes (4 split, 19 converted)",
                           "recxlate: 0 warnings in this run"}) {
    EXPECT_NE(diagnostics.find(line), std::string::npos) << line;
  }
}

TEST(ManualPage, CarriesTheVersionThatTheProgramPrints) {
  std::string page = ReadFile(SourcePath("man/recxlate.1"));
  // Looks in the page's source, where the version stands in quotes, so this test needs no groff.
  // Page and program are both held against the version the build defines.
  EXPECT_NE(page.find(std::string("\"recxlate ") + RECXLATE_VERSION + "\""), std::string::npos);
  SteadyFolder folder;
  EXPECT_EQ(RunKeepingErrors(folder.path(), {"--version"}, "").output,
            std::string("recxlate ") + RECXLATE_VERSION + "\n");
}

std::string BuildDir() { return fs::path(RECXLATE_BINARY).parent_path().string(); }

// Cache lines have the form NAME:TYPE=VALUE. The colon in the comparison keeps CMAKE_CXX_COMPILER
// from matching longer names that begin the same way, and the value starts after the first equals
// sign. An entry that is not found gives an empty string.
std::string CacheEntry(const std::string& name) {
  std::ifstream cache(BuildDir() + "/CMakeCache.txt");
  std::string line;
  while (std::getline(cache, line)) {
    if (line.starts_with(name + ":")) return line.substr(line.find('=') + 1);
  }
  return std::string();
}

TEST(SetUp, GuideAndTheCiScriptNameEveryToolTheCommandsNeed) {
  std::string readme = ReadFile(SourcePath("README.md"));
  // Only the part before "### Your own file" counts, so a tool named further down in the guide
  // does not make up for one left out of the set-up.
  std::string set_up = Between(readme, "## Quick start", "### Your own file");
  for (const char* tool : {"`cmake`", "`make`", "`g++`", "`gzip`", "GoogleTest", "`libgtest-dev`",
                           "`python3`", "`groff`", "`dpkg-deb`", "`clang`", "`libclang-rt-dev`"}) {
    EXPECT_NE(set_up.find(tool), std::string::npos) << tool;
  }
  std::string ci = ReadFile(SourcePath(".ci/run"));
  for (const char* package : {"cmake", "g++", "make", "gzip", "python3", "libgtest-dev",
                              "groff-base", "clang", "libclang-rt-dev"}) {
    // The closing bracket makes the name exact: a line for "clang" is not satisfied by a package
    // whose name merely starts with it. It also means that the script has to add each package in a
    // statement of its own.
    EXPECT_NE(ci.find(std::string("need+=(") + package + ")"), std::string::npos) << package;
  }
}

TEST(SetUp, ProgramConfiguresWithoutGoogleTestAndLeavesTheTestsOut) {
  // Takes CMake and the compiler from the cache of the build under test, so the second
  // configuration differs from it in the missing GoogleTest and not in the tools.
  std::string cmake = CacheEntry("CMAKE_COMMAND");
  ASSERT_FALSE(cmake.empty()) << "no CMakeCache.txt in " << BuildDir();
  ScratchDir build;
  // As on a machine without GoogleTest: the search for it finds nothing.
  ShellResult configure =
      RunShell("'" + cmake + "' -S '" + SourcePath("") + "' -B '" + build.path() +
               "' -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_CXX_COMPILER='" +
               CacheEntry("CMAKE_CXX_COMPILER") + "' 2>&1");
  ASSERT_EQ(configure.exit_code, 0) << configure.output;
  EXPECT_NE(configure.output.find("GoogleTest not found: the tests are not built"),
            std::string::npos)
      << configure.output;
  // The tests directory would appear in the build folder if the tests had been configured. Listing
  // the targets then shows that the program is still offered, without the time it takes to compile
  // it.
  EXPECT_FALSE(FileExists(build.File("tests")));
  ShellResult targets =
      RunShell("'" + cmake + "' --build '" + build.path() + "' --target help 2>&1");
  EXPECT_NE(targets.output.find("recxlate"), std::string::npos) << targets.output;
}

}  // namespace
