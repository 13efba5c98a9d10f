// Runs of the program on the real Meal-Master sample and on pieces cut from
// it: today's headers are found and framed in MEALMAST, LD turns every one
// into a Larderly recipe, and what the scan finds wrong goes to standard
// error, one line each, while standard output keeps its text.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/error_run.h"
#include "support/test_support.h"

namespace {

// The two streams are kept apart so that a test can show a diagnostic on standard error without
// any trace of it on standard output.
struct Outcome {
  int exit_code = -1;
  std::string output;          // standard output
  std::string standard_error;  // what the run told on standard error
};

// Runs the program in `dir` on the file `name` with `args`, the file name
// typed at the prompt, and collects both output streams.
Outcome RunOn(const ScratchDir& dir, const std::string& name, const std::string& args = "") {
  ScratchDir aside;  // outside `dir`, so its listing shows only the run's files
  WriteFile(aside.File("TYPED"), name + "\n");
  // `args` stands unquoted, so the shell splits it into words and an empty string passes no
  // argument at all. The typed name comes from a file on standard input, and the `cd` lets the
  // program find its input and leave its results in `dir`.
  ShellResult shell = RunShell("cd '" + dir.path() + "' && '" + RECXLATE_BINARY + "' " + args +
                               " < '" + aside.File("TYPED") + "' 2> '" + aside.File("ERR") + "'");
  // The members are filled by position, so this order must match `Outcome`. ERR has to be read
  // here, while `aside` still exists. The run summary is taken out so that tests can compare the
  // remaining diagnostics as exact text.
  return {shell.exit_code, shell.output, WithoutRunSummary(ReadFile(aside.File("ERR")))};
}

std::string SampleFile(const std::string& relative) {
  return ReadFile(SourcePath("tests/fixtures/" + relative));
}

// A final newline adds no empty last line, but empty lines inside the text are kept: "a\n\nb\n"
// gives "a", "" and "b". Carriage returns are not removed, so DOS text has to go through `FromDos`
// first, as `Split` does.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// The header line that MEALMAST gives a recipe, without its newline. The tests also use its length
// to step back from a title to the start of that recipe's frame.
const std::string kHeader =
    "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------";
const std::string kEnd(77, '-');

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder
// holding just the reference lists. Runs within one test share that folder and its split files.
class RealSample : public testing::Test {
 protected:
  void SetUp() override { InstallReferenceLists(dir.path()); }
  Outcome RunOnFixture(const std::string& fixture, const std::string& args = "") {
    WriteFile(dir.File("IN.MMF"), SampleFile(fixture));
    return RunOn(dir, "IN.MMF", args);
  }
  // Reads what the latest run left in `dir`, so call it after `RunOn`. Line ends are converted to
  // plain newlines to match the expected texts.
  std::string Split(const char* name) { return FromDos(ReadFile(dir.File(name))); }
  ScratchDir dir;
};

TEST_F(RealSample, FourteenHeadersGiveFourteenRecipesInTheFrameOfMealmast) {
  Outcome run = RunOnFixture("real/mmf-sample/input.mmf");
  ASSERT_EQ(run.exit_code, 0) << run.standard_error;
  // The first argument is the LD flag; the counts follow in the order the console prints them,
  // Larderly first and MealMaster second.
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 0, 14, 0, 0, 0, 0, 0));
  // 269 lines, one of 80 characters read as two pieces, and the last read.
  EXPECT_NE(run.output.find("Input File Line # 271\r\nEOF"), std::string::npos);
  // Diagnostics begin with "recxlate:", so finding that here would mean one had reached standard
  // output.
  EXPECT_EQ(run.output.find("recxlate:"), std::string::npos);
  EXPECT_EQ(Split("MEALMAST"), SampleFile("mmf-sample-expected/MEALMAST"));
  // The recipe that lost its header, and the one whose end line is missing.
  EXPECT_EQ(run.standard_error,
            "recxlate: input line 91 holds a title outside every recipe: a recipe without its "
            "header line, not split\n"
            "recxlate: MealMaster recipe of input line 110 has no end line: the MealMaster start "
            "line at input line 129 ends it\n");
}

TEST_F(RealSample, LdGivesFourteenLarderlyRecipesWithAllTheirLines) {
  Outcome run = RunOnFixture("real/mmf-sample/input.mmf", "LD");
  ASSERT_EQ(run.exit_code, 0) << run.standard_error;
  // The flag is now 1, yet the Larderly count stays 0: it counts recipes found in the input, not
  // those the conversion makes.
  EXPECT_EQ(FromSummary(run.output), SummaryText(1, 0, 14, 0, 0, 0, 0, 0) +
                                         "\nEnd of MealMaster Translation\n"
                                         "\n\nEnd of conversions to Larderly\n");
  std::vector<std::string> larderly = Lines(Split("LARDERLY"));
  // The expected lines come from the stored file, which the test before this one compares with the
  // program's own MEALMAST.
  std::vector<std::string> mealmast = Lines(SampleFile("mmf-sample-expected/MEALMAST"));
  int begins = 0;
  int ends = 0;
  for (const std::string& line : larderly) {
    // Each comparison adds 1 when the whole line matches, and 0 otherwise.
    begins += line == "-Begin Recipe Export- Larderly version 0.96 Beta A";
    ends += line == "-End Recipe Export-";
  }
  EXPECT_EQ(begins, 14);
  EXPECT_EQ(ends, 13);  // the recipe cut off at line 129 has none
  // Every other line of the frame comes through in its order: servings,
  // ingredients of both columns, sub-headings, directions and empty lines.
  size_t at = 0;
  for (const std::string& line : mealmast) {
    // These frame lines are rewritten by the conversion, so they cannot be looked for unchanged: "
    // Title: Recipe 10" becomes " Title: Recipe 10", and "Categories: " becomes "Keywords: ". The
    // header is matched by its start because one in the sample has a trailing blank.
    if (line.starts_with(kHeader) || line == kEnd || line.starts_with("     Title: ") ||
        line.starts_with("Categories: ")) {
      continue;
    }
    while (at < larderly.size() && larderly[at] != line) ++at;
    // `at` moves forward only and steps past each match, so two equal lines need two separate
    // lines in LARDERLY. Additional lines there are skipped over. A lost or misplaced line drives
    // `at` to the end and fails here.
    ASSERT_LT(at, larderly.size()) << "not in LARDERLY in order: " << line;
    ++at;
  }
  EXPECT_NE(std::find(larderly.begin(), larderly.end(), " Title: Recipe 10"), larderly.end());
  EXPECT_NE(std::find(larderly.begin(), larderly.end(), "Keywords: Casserole, Potato"),
            larderly.end());
  EXPECT_NE(std::find(larderly.begin(), larderly.end(), "Keywords: Soup/stew, Vegetarian"),
            larderly.end());
  EXPECT_NE(std::find(larderly.begin(), larderly.end(), "Keywords: Dips, Appetizers"),
            larderly.end());
}

TEST_F(RealSample, TwoColumnsAndBothSubHeadingFormsComeOutOneIngredientALine) {
  Outcome run = RunOnFixture("mmf-cuts/two-columns.mmf");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
  const std::string dashes36(36, '-');
  // The whole file is compared, so column order, the placing of continuation lines under their
  // ingredient and the blanks that align amounts all count.
  EXPECT_EQ(Split("MEALMAST"), kHeader +
                                   "\n"
                                   "\n"
                                   "     Title: Recipe 10\n"
                                   "Categories: Soup/stew, Vegetarian\n"
                                   "  Servings:  6\n"
                                   " \n"
                                   "      4 tb Butter\n"
                                   "      7 c  Water\n"
                                   "      3 md Leeks; the white parts only\n"
                                   "           - chopped or cut\n"
                                   "           - into 1/4-inch rounds\n"
                                   "    1/2 ts Salt (to taste)\n"
                                   "  1 1/2 lb Red potatoes; quartered\n"
                                   "           - lengthwise & thinly sliced\n"
                                   "           Freshly ground pepper\n"
                                   "           Creme fraiche\n" +
                                   dashes36 + "TOPPING-------------------------------\n" +
                                   "      6 c  Loosely packed sorrel leaves\n"
                                   "           -the stems removed and\n"
                                   "           - leaves roughly chopped\n"
                                   "      1 tb Chives\n"
                                   "           - thinly sliced or snipped\n" +
                                   dashes36 + "HEADING-------------------------------\n" +
                                   " \n"
                                   "  This is a rather rustic soup. For a more refined version, "
                                   "pass it\n"
                                   "  through a food mill before serving.\n"
                                   " \n" +
                                   kEnd + "\n");
}

TEST_F(RealSample, LostHeaderAndMissingEndLineAreNamedWithTheirLines) {
  // Lines 74 to 158 of the sample: line 1 here is line 74 there.
  Outcome run = RunOnFixture("mmf-cuts/lost-header-and-end.mmf");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 0, 4, 0, 0, 0, 0, 0));
  // The numbers are those of the whole sample less the 73 lines cut off before the piece: 91
  // becomes 18, 110 becomes 37 and 129 becomes 56.
  EXPECT_EQ(run.standard_error,
            "recxlate: input line 18 holds a title outside every recipe: a recipe without its "
            "header line, not split\n"
            "recxlate: MealMaster recipe of input line 37 has no end line: the MealMaster start "
            "line at input line 56 ends it\n");
  // Recipes 4, 6, 7 and 8 of the whole sample's MEALMAST, as they stand there.
  std::string whole = SampleFile("mmf-sample-expected/MEALMAST");
  // The frame starts one header and two newlines before the title: the header's own line end and
  // the empty line after it. The newline in the search text makes the whole title match. If the
  // title were absent, the position would lie far beyond the text and `substr` would throw.
  size_t from = whole.find("     Title: Recipe 4\n") - (kHeader.size() + 2);
  size_t to = whole.find("     Title: Recipe 9\n") - (kHeader.size() + 2);
  EXPECT_EQ(Split("MEALMAST"), whole.substr(from, to - from));
}

TEST_F(RealSample, ExtractedRecipeComesOutAsItAlwaysDid) {
  Outcome run = RunOnFixture("mmf-cuts/extracted.mmf");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.standard_error, "");
  std::string whole = SampleFile("mmf-sample-expected/MEALMAST");
  // The trailing blank after the header tells this recipe from those framed with the plain header.
  size_t from = whole.find(kHeader + " \n");
  // The piece stops where the next recipe's frame begins, found by stepping back from its title as
  // in the test above.
  size_t to = whole.find("     Title: Cheese-Stuffed Manicotti 1\n") - (kHeader.size() + 2);
  EXPECT_EQ(Split("MEALMAST"), whole.substr(from, to - from));
}

TEST_F(RealSample, MealMasterRecipeWithoutEndLineLeavesTheLarderlyRecipeAfterItWhole) {
  WriteFile(dir.File("IN.TXT"), Dos("MMMMM----- Recipe via Meal-Master (tm) v8.02\n"
                                    " \n"
                                    "      Title: Stew\n"
                                    "      2 c  Beef\n"
                                    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
                                    "Title: Tea\n"
                                    "-End Recipe Export-\n"));
  Outcome run = RunOn(dir, "IN.TXT");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 1, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(run.standard_error,
            "recxlate: MealMaster recipe of input line 1 has no end line: the Larderly start line "
            "at input line 5 ends it\n");
  EXPECT_EQ(
      Split("LARDERLY"),
      "-Begin Recipe Export- Larderly version 0.96 Beta A\nTitle: Tea\n-End Recipe Export-\n");
  // The MMMMM start line is replaced by the common header, and the title is indented by five
  // blanks instead of six. No closing dashes are added for the missing end line, so the frame
  // stays open.
  EXPECT_EQ(Split("MEALMAST"), kHeader + "\n\n     Title: Stew\n      2 c  Beef\n");
}

TEST_F(RealSample, FileWithoutRecipesSaysSoOnStandardErrorOnly) {
  WriteFile(dir.File("NOTES.TXT"), Dos("Shopping list\n\nmilk\n"));
  Outcome run = RunOn(dir, "NOTES.TXT");
  // Finding no recipe is reported but is not a failure: the exit code stays 0.
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 0, 0, 0, 0, 0, 0, 0));
  // The empty line counts as well, which makes three.
  EXPECT_EQ(run.standard_error,
            "recxlate: NOTES.TXT holds no recipe: none of its 3 lines starts one of the seven "
            "formats; the split files are now empty\n");
  // With no lines to count, an empty input gets a shorter message of its own. This second run
  // reuses the folder of the first.
  WriteFile(dir.File("EMPTY.TXT"), "");
  EXPECT_EQ(RunOn(dir, "EMPTY.TXT").standard_error,
            "recxlate: EMPTY.TXT: no recipe found; the split files are now empty\n");
}

}  // namespace
