// The manual page renders without a warning and tells what a user looks it
// up for: the keywords, the files, the exit codes and the stop messages.
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/fatal.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"

namespace {

std::string ManualPage() { return "'" + SourcePath("man/recxlate.1") + "'"; }

bool HaveGroff() { return RunShell("command -v groff >/dev/null 2>&1").exit_code == 0; }

// The page as plain text, one word after the other: line breaks, hyphens
// put in by the formatter and runs of blanks do not split a phrase.
std::string RenderedWords() {
  ShellResult page = RunShell("groff -man -Tascii -P-cbou -rLL=200n " + ManualPage() + " 2>/dev/null");
  std::string words;
  for (char c : page.output) {
    bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (words.empty() || words.back() == ' ')) continue;
    words += blank ? ' ' : c;
  }
  return words;
}

// The text of one section: from its heading up to the next heading.
std::string Section(const std::string& words, const std::string& heading) {
  size_t start = words.find(" " + heading + " ");
  if (start == std::string::npos) return std::string();
  size_t end = std::string::npos;
  for (const char* next : {" NAME ", " SYNOPSIS ", " DESCRIPTION ", " KEYWORDS ",
                           " RECIPE FORMATS ", " FILES ", " EXIT STATUS ", " DIAGNOSTICS ",
                           " EXAMPLES "}) {
    size_t at = words.find(next, start + heading.size() + 2);
    if (at != std::string::npos && at < end) end = at;
  }
  return words.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ManualPage, RendersWithoutAWarning) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  ShellResult check = RunShell("groff -man -ww -z " + ManualPage() + " 2>&1");
  EXPECT_EQ(check.exit_code, 0);
  EXPECT_EQ(check.output, "");
}

TEST(ManualPage, HasTheSectionsOfAManualPage) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  std::string words = RenderedWords();
  for (const char* heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "KEYWORDS", "FILES",
                              "EXIT STATUS", "EXAMPLES"}) {
    EXPECT_FALSE(Section(words, heading).empty()) << heading;
  }
}

TEST(ManualPage, NamesEveryKeywordFileAndExitCode) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  std::string words = RenderedWords();
  std::string keywords = Section(words, "KEYWORDS");
  for (const char* keyword : {" LD ", " MM ", " CC ", " VT", " TB "}) {
    EXPECT_NE(keywords.find(keyword), std::string::npos) << keyword;
  }
  std::string files = Section(words, "FILES");
  for (const RecipeFormat& format : kRecipeFormats) {
    EXPECT_NE(files.find(std::string(format.split_file)), std::string::npos) << format.split_file;
  }
  for (const char* file : {"MEASLIST.TXT", "INGRLIST.TXT", "TEMPBOOK", "COOKBOOK.TXT"}) {
    EXPECT_NE(files.find(file), std::string::npos) << file;
  }
  std::string status = Section(words, "EXIT STATUS");
  for (int code : {0, kExitNoInput, kExitNoFiles, kExitNoTranslate, kExitWriteFailed}) {
    EXPECT_NE(status.find(" " + std::to_string(code) + " "), std::string::npos) << code;
  }
}

TEST(ManualPage, ListsEveryMessageThatStopsARun) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is missing";
  std::string diagnostics = Section(RenderedWords(), "DIAGNOSTICS");
  // The messages as the program prints them; NAME and N stand for a file name
  // and a line number.
  for (const char* message :
       {"No such file!", "Input file is the split file NAME; rename it first!",
        "Input file is the work file TEMPBOOK; rename it first!",
        "ERROR reading current drive - aborting program.", "Unable to open Measures File!",
        "Unable to open Ingredients File!", "Measures File has more than 300 lines!",
        "Measures File line N is longer than 39 characters!", "Unable to open files!",
        "Unable to open VITTLES file!", "Unable to open OTHER file!",
        "Unable to open translate files!", "Unable to write NAME!"}) {
    EXPECT_NE(diagnostics.find(message), std::string::npos) << message;
  }
}

}  // namespace
