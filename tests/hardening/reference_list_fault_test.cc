// Reference lists that are missing, empty, too long, with lines too long for
// an entry, or without a final line end. A list that cannot be loaded whole
// stops the run before anything else with exit code 2, since a measure's
// line number is its meaning; an empty list or a last line without line end
// loads like any other.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "lists/reference_lists.h"
#include "support/test_support.h"

namespace {

std::string Lines(int count, const std::string& text) {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += text + "\r\n";
  return lines;
}

const char kAbsent[] = "(absent)";

struct ListCase {
  const char* what;
  std::string measures;
  std::string ingredients;
  int exit_code;
  std::string output;  // the whole console output of a run that stops
};

TEST(ReferenceListFault, ListThatCannotBeLoadedWholeStopsTheRunWithExitCode2) {
  const ListCase cases[] = {
      {"no MEASLIST.TXT", kAbsent, "flour\r\n", 2, "Unable to open Measures File!\n"},
      {"no INGRLIST.TXT", "cup\r\n", kAbsent, 2, "Unable to open Ingredients File!\n"},
      {"neither list", kAbsent, kAbsent, 2, "Unable to open Measures File!\n"},
      {"301 measures", Lines(301, "cup"), "flour\r\n", 2,
       "Measures File has more than 300 lines!\n"},
      {"301 ingredients", "cup\r\n", Lines(301, "flour"), 2,
       "Ingredients File has more than 300 lines!\n"},
      {"a measure of 40 characters", Lines(4, "cup") + std::string(40, 'm') + "\r\n",
       "flour\r\n", 2, "Measures File line 5 is longer than 39 characters!\n"},
      {"an ingredient of 39 characters", "cup\r\n", "flour\r\n" + std::string(39, 'i') + "\r\n",
       2, "Ingredients File line 2 is longer than 38 characters!\n"},
      {"a measure line longer than a read", "cup\r\ncups\r\n" + std::string(100, 'm') + "\r\n",
       "flour\r\n", 2, "Measures File line 3 is longer than 39 characters!\n"},
      {"a long last ingredient without line end", "cup\r\n", std::string(50, 'i'), 2,
       "Ingredients File line 1 is longer than 38 characters!\n"},
  };
  for (const ListCase& c : cases) {
    ScratchDir dir;
    if (c.measures != kAbsent) WriteFile(dir.File("MEASLIST.TXT"), c.measures);
    if (c.ingredients != kAbsent) WriteFile(dir.File("INGRLIST.TXT"), c.ingredients);
    WriteFile(dir.File("IN.TXT"), "---Begin\r\n---End\r\n");
    RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_EQ(run.output, c.output) << c.what;
    EXPECT_FALSE(FileExists(dir.File("OTHER"))) << c.what;
  }
}

TEST(ReferenceListFault, ListsAtTheirLimitsOrEmptyOrUnendedLetTheRunGoOn) {
  const ListCase cases[] = {
      {"300 lines of 39 and 38 characters", Lines(300, std::string(39, 'm')),
       Lines(300, std::string(38, 'i')), 0, ""},
      {"two empty lists", "", "", 0, ""},
      {"last lines without line end", "cups\r\ncup", "flour\r\nsugar", 0, ""},
      {"a list that a Ctrl-Z ends", "cup\r\n\x1a" + std::string(60, 'm'), "flour\r\n", 0, ""},
  };
  for (const ListCase& c : cases) {
    ScratchDir dir;
    WriteFile(dir.File("MEASLIST.TXT"), c.measures);
    WriteFile(dir.File("INGRLIST.TXT"), c.ingredients);
    WriteFile(dir.File("IN.TXT"), "---Begin\r\n---End\r\n");
    RunResult run = RunRecxlate(dir.path(), {"MM"}, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.output;
    EXPECT_NE(run.output.find("There were 1 Other Recipes\n"), std::string::npos) << c.what;
  }
}

TEST(ReferenceListFault, ListThatIsADirectoryCannotBeOpened) {
  ScratchDir dir;
  ::mkdir(dir.File("MEASLIST.TXT").c_str(), 0755);
  WriteFile(dir.File("INGRLIST.TXT"), "flour\r\n");
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.output, "Unable to open Measures File!\n");
}

TEST(ReferenceListFault, LastLineWithoutLineEndIsLoadedLikeTheOthers) {
  ScratchDir dir(true);
  WriteFile("MEASLIST.TXT", "cups\r\ncup");
  WriteFile("INGRLIST.TXT", "flour\nsugar");
  ClearReferenceLists();
  ASSERT_EQ(LoadReferenceLists(), 0);
  ASSERT_EQ(iNumMeasures, 2);
  EXPECT_EQ(MeasureEntry(0), "cups");
  EXPECT_EQ(MeasureEntry(1), "cup");
  ASSERT_EQ(iNumIngredients, 2);
  EXPECT_EQ(IngredientEntry(0), "flour\n");
  // An ingredient matches only at the end of a line, so it gets its line end.
  EXPECT_EQ(IngredientEntry(1), "sugar\n");
  ClearReferenceLists();
}

}  // namespace
