// Runs of the program that only scan and split: the summary, the split files,
// the keyword, and the stops with their messages and exit codes.
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

const char* const kSplitFiles[] = {"LARDERLY", "MEALMAST", "MRS-MAST", "COMPCHEF",
                                   "TABULET",  "VITTLES",  "OTHER"};

// All parameters are plain ints, so the compiler does not notice two swapped counts: the order is
// LD, MM, CC, MRS, TB, VT, other. The leading 0 handed to SummaryText is the same for every
// caller; a test that expects another flag edits the finished text, as the keyword test does.
std::string Summary(int ld, int mm, int cc, int mrs, int tb, int vt, int other) {
  return SummaryText(0, ld, mm, cc, mrs, tb, vt, other);
}

// GoogleTest builds a new fixture object for each test, and dir with it. Several runs inside one
// test share that folder, so files left by one run are still there for the next.
class ScanRun : public testing::Test {
 protected:
  // Even runs that only split need both lists: without either of them the program stops with exit
  // code 2 before it asks for a file name.
  void SetUp() override { WriteReferenceLists(dir.path(), {"cups", "cup"}, {"water"}); }
  // Writes IN.TXT anew on each call and types its name at the prompt. The bytes go in as given, so
  // a caller that wants DOS line ends passes the text through Dos first. Tests that need another
  // file, or none, call RunRecxlate directly.
  RunResult Run(const std::string& input, const std::vector<std::string>& args = {}) {
    WriteFile(dir.File("IN.TXT"), input);
    return RunRecxlate(dir.path(), args, "IN.TXT\n");
  }
  // Gives the whole content, so that comparisons with it also catch surplus lines and wrong line
  // ends.
  std::string Split(const char* name) { return ReadFile(dir.File(name)); }
  ScratchDir dir;
};

// Holds one recipe of each format, and from the row of asterisks on they follow one another
// without a line between, so the end of one and the start of the next are tested together. The
// first line, "between" and the last line belong to no recipe. A line added or removed here
// changes the read count expected below.
const std::string kMixedInput =
    "Some mail header text\n"
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    "Title: Tea\n"
    "Keywords: Drinks\n"
    "\n"
    "1 cup water\n"
    "-End Recipe Export-\n"
    "between\n"
    "    **********\n"
    "* Toast *\n"
    "    *** Recipe Via Compu-Chef (tm) ***\n"
    "MRS: MASTER RECIPE SYSTEM\n"
    "Soup\n"
    "--- end\n"
    "=====< RECIPE Pie >=====\n"
    "pie body\n"
    "--- \n"
    "---Begin\n"
    "other body\n"
    "---End\n"
    "%%%%%%%%%%%%\n"
    "tab body\n"
    "--- \n"
    "MMMMM----- Recipe Extracted from Meal-Master\n"
    "\n"
    "     Title: Stew\n"
    "Categories: Main\n"
    "  Servings: 4\n"
    "\n"
    "   2 c  beef\n"
    "----Sauce----\n"
    "   1 T  salt\n"
    "\n"
    "Cook it.\n" +
    std::string(77, '-') + "\n" +
    "trailing text without line end";

TEST_F(ScanRun, MixedInputIsSplitIntoTheSevenFilesAndCounted) {
  RunResult run = Run(Dos(kMixedInput));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), Summary(1, 1, 1, 1, 1, 1, 1));
  // 36 lines, the last without a line end, and the read that met the end.
  EXPECT_NE(run.output.find("Input File Line # 37\r\nEOF"), std::string::npos);
  // The counter has to stop at 36 + 1 = 37; a further read after the end would show up as 38.
  EXPECT_EQ(run.output.find("Input File Line # 38"), std::string::npos);

  // The mail header before this recipe and "between" after it are in no expected text, so the
  // exact comparisons also show that lines outside recipes are dropped.
  EXPECT_EQ(Split("LARDERLY"), Dos("-Begin Recipe Export- Larderly version 0.96 Beta A\n"
                                   "Title: Tea\nKeywords: Drinks\n\n1 cup water\n"
                                   "-End Recipe Export-\n"));
  // The empty line at the end is not in the input: the next input line is already the MRS start
  // line. The program adds it after the closing line of this format.
  EXPECT_EQ(Split("COMPCHEF"),
            Dos("    **********\n* Toast *\n    *** Recipe Via Compu-Chef (tm) ***\n\n"));
  EXPECT_EQ(Split("MRS-MAST"), Dos("MRS: MASTER RECIPE SYSTEM\nSoup\n--- end\n"));
  EXPECT_EQ(Split("VITTLES"), Dos("=====< RECIPE Pie >=====\npie body\n--- \n"));
  EXPECT_EQ(Split("OTHER"), Dos("---Begin\nother body\n---End\n"));
  EXPECT_EQ(Split("TABULET"), Dos("%%%%%%%%%%%%\ntab body\n--- \n"));
  // This format is not copied byte for byte. The start line is replaced by a full header,
  // "Servings: 4" gets a second blank before the number, and the 4 dashes before "Sauce" become 36
  // while the 4 after it stay. The closing row of 77 dashes is kept.
  EXPECT_EQ(Split("MEALMAST"),
            Dos("------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------"
                "\n"
                "\n"
                "     Title: Stew\n"
                "Categories: Main\n"
                "  Servings:  4\n"
                "\n"
                "   2 c  beef\n" +
                std::string(36, '-') + "Sauce----\n" +
                "   1 T  salt\n"
                "\n"
                "Cook it.\n" +
                std::string(77, '-') + "\n"));
}

// The input has bare line feeds but the expected text goes through Dos, so line ends are written
// in one form whatever came in. The missing end after "---End" stays missing: none is added.
TEST_F(ScanRun, LastLineWithoutLineEndIsCopiedWithItsRecipe) {
  RunResult run = Run("---Begin\nbody\n---End");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Split("OTHER"), Dos("---Begin\nbody\n---End"));
}

TEST_F(ScanRun, EndLineThatIsAlsoAStartLineAtTheEndOfTheInputCountsOnce) {
  // The recipe's end line begins with "-Begin"; after it the read that meets
  // the end delivers nothing, and that line is not tested a second time.
  RunResult run = Run("-Begin one\nbody\n-Begin two -End Rec\n");
  // The first line opens the recipe and the third closes it, which makes one. Testing the third
  // line again as a start line would raise the first count to 2.
  EXPECT_EQ(FromSummary(run.output), Summary(1, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Split("LARDERLY"), Dos("-Begin one\nbody\n-Begin two -End Rec\n"));
}

TEST_F(ScanRun, EmptyInputCountsOneReadAndNothingElse) {
  // MM is given to show that the conversion step still runs and prints its closing line when there
  // is no recipe to convert.
  RunResult run = Run("", {"MM"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.output.find("Input File Line # 1\r\nEOF"), std::string::npos);
  EXPECT_EQ(FromSummary(run.output),
            Summary(0, 0, 0, 0, 0, 0, 0) + "\n\nEnd of conversions to MealMaster\n");
  for (const char* name : kSplitFiles) EXPECT_EQ(Split(name), "") << name;
}

TEST_F(ScanRun, TenLinesWithoutRecipesShowElevenReads) {
  std::string input;
  for (int i = 0; i < 10; ++i) input += "no recipe here\r\n";
  RunResult run = Run(input);
  // Ten lines and the read that meets the end make 10 + 1 = 11. The line end after the tenth line
  // does not open an eleventh line, so the rule is the same as for a last line without one.
  EXPECT_NE(run.output.find("Input File Line # 11\r\nEOF"), std::string::npos);
}

TEST_F(ScanRun, KeywordIsTakenFromTheFirstTwoCharactersOfTheOnlyArgument) {
  struct Case {
    std::vector<std::string> args;
    std::string closing;
  };
  // The match is exact in case and needs two characters, so "mm" and "M" select nothing, while
  // "MMX" counts as MM. Two arguments select nothing even if both are keywords. The closing lines
  // differ in the capital of "Conversions", and the comparison is exact.
  const Case cases[] = {
      {{}, ""},
      {{"MMX"}, "\n\nEnd of conversions to MealMaster\n"},
      {{"mm"}, ""},
      {{"M"}, ""},
      {{"MM", "LD"}, ""},
      {{"LD"}, "\n\nEnd of conversions to Larderly\n"},
      {{"CC"}, "\n\nEnd of Conversions to CompuChef\n"},
      {{"VT"}, "\n\nEnd of Conversions to Vittles\n"},
      {{"TB"}, "\n\nEnd of Conversions to Tabulet\n"},
  };
  for (const Case& c : cases) {
    RunResult run = Run("nothing\n", c.args);
    // Only LD as the sole argument sets this flag; the other keywords leave it at 0 although they
    // start a conversion too.
    std::string flag = c.args.size() == 1 && c.args[0] == "LD" ? "1" : "0";
    std::string expected = Summary(0, 0, 0, 0, 0, 0, 0);
    // 12 is the length of "iFlagLD is 0". Should the summary lose that wording, find returns npos
    // and replace throws, so the test fails instead of comparing an unchanged text.
    expected.replace(expected.find("iFlagLD is 0"), 12, "iFlagLD is " + flag);
    EXPECT_EQ(FromSummary(run.output), expected + c.closing)
        << (c.args.empty() ? "(none)" : c.args[0]);
  }
}

TEST_F(ScanRun, MissingInputStopsAfterThePromptWithoutTouchingSplitFiles) {
  WriteFile(dir.File("LARDERLY"), "kept from an earlier run");
  // The three inputs are a name that does not exist, an empty line, and an end of input before
  // anything is typed. All take the same way out.
  for (const std::string& typed : {std::string("ABSENT.TXT\n"), std::string("\n"),
                                   std::string("")}) {
    RunResult run = RunRecxlate(dir.path(), {}, typed);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_TRUE(run.output.ends_with("Input File Name: No such file!\n")) << run.output;
  }
  // Split files are emptied only once the input has been found, so a mistyped name costs nothing
  // of an earlier result.
  EXPECT_EQ(Split("LARDERLY"), "kept from an earlier run");
  EXPECT_FALSE(FileExists(dir.File("MEALMAST")));
}

// A directory exists under the typed name, so a mere test for existence would let it through; it
// has to end like a missing file.
TEST_F(ScanRun, InputThatIsADirectoryIsNoFile) {
  ::mkdir(dir.File("FOLDER").c_str(), 0755);
  RunResult run = RunRecxlate(dir.path(), {}, "FOLDER\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.output.ends_with("No such file!\n"));
}

// Creating the split files would empty OTHER before it could be read. The refusal therefore has to
// come before the first of them is created, which the absent LARDERLY shows.
TEST_F(ScanRun, InputThatIsASplitFileIsRefusedAndKept) {
  const std::string recipes = Dos("---Begin\nbody\n---End\n");
  WriteFile(dir.File("OTHER"), recipes);
  RunResult run = RunRecxlate(dir.path(), {}, "OTHER\n");
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(run.output.ends_with("Input file is the split file OTHER; rename it first!\n"))
      << run.output;
  EXPECT_EQ(Split("OTHER"), recipes);
  EXPECT_FALSE(FileExists(dir.File("LARDERLY")));
}

TEST_F(ScanRun, LongFileNameIsUsedWhole) {
  // 120 characters are far more than a DOS name has. A name cut short would not be found, and the
  // run would end with exit code 1.
  std::string name(120, 'n');
  WriteFile(dir.File(name), "---Begin\n---End\n");
  RunResult run = RunRecxlate(dir.path(), {}, name + "\n");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 0, 0, 0, 1));
}

TEST_F(ScanRun, MissingReferenceListStopsBeforeTheListing) {
  ::unlink(dir.File("MEASLIST.TXT").c_str());
  RunResult run = Run("x\n");
  EXPECT_EQ(run.exit_code, 2);
  // The whole output is compared, so not even the first line of the listing may come before the
  // message.
  EXPECT_EQ(run.output, "Unable to open Measures File!\n");

  // Writes the measures list back, so that in the second half the ingredients list is the only one
  // absent.
  WriteReferenceLists(dir.path(), {"cup"}, {});
  ::unlink(dir.File("INGRLIST.TXT").c_str());
  run = Run("x\n");
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.output, "Unable to open Ingredients File!\n");
}

TEST_F(ScanRun, SplitFileThatCannotBeCreatedStopsWithItsMessage) {
  struct Case {
    const char* taken;
    const char* message;
  };
  const Case cases[] = {{"MEALMAST", "Unable to open files!\n"},
                        {"VITTLES", "Unable to open VITTLES file!\n"},
                        {"OTHER", "Unable to open OTHER file!\n"}};
  // A directory with the file's name blocks its creation even for root, whom missing permissions
  // would not stop. It is removed at the end of each round, so that one name at a time is blocked.
  for (const Case& c : cases) {
    ::mkdir(dir.File(c.taken).c_str(), 0755);
    RunResult run = Run("x\n");
    EXPECT_EQ(run.exit_code, 2) << c.taken;
    EXPECT_TRUE(run.output.ends_with(c.message)) << run.output;
    EXPECT_EQ(Split("LARDERLY"), "");
    ::rmdir(dir.File(c.taken).c_str());
  }
}

TEST_F(ScanRun, SplitFileThatCannotBeWrittenIsReportedNotPassedOver) {
  // A Tabulet recipe of 6,200 bytes against a file size limit of 4 KiB
  // (ulimit -f counts blocks of 512 bytes).
  std::string recipe = "%%%%%%%%%%%%\r\n";
  // 100 lines of 60 characters and a two-byte line end make 6,200 bytes, well past the limit of 8
  // x 512 = 4,096.
  for (int i = 0; i < 100; ++i) recipe += std::string(60, 'x') + "\r\n";
  recipe += "--- \r\n";
  WriteFile(dir.File("IN.TXT"), recipe);
  // The input is written before this shell starts, so the limit does not touch it. Passing the
  // limit raises SIGXFSZ, which by default kills a process; exit code 4 thus also shows that the
  // program lives on to report the failure.
  ShellResult run = RunShell("cd '" + dir.path() + "' && ulimit -f 8 && echo IN.TXT | '" +
                             RECXLATE_BINARY + "'");
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_TRUE(run.output.ends_with("Unable to write TABULET!\n")) << run.output;
}

TEST_F(ScanRun, ListingAtATerminalPausesAfter22EntriesAndRepeatsItsHeader) {
  // "." and "..", the two lists and IN.TXT make 5; 17 more files make 22.
  for (int i = 0; i < 17; ++i) WriteFile(dir.File("F" + std::to_string(100 + i)), "");
  WriteFile(dir.File("IN.TXT"), "");
  // The first line end answers the pause, and the name after it answers the file name prompt.
  RunResult run = RunRecxlateOnTerminal(dir.path(), {}, "\nIN.TXT\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string header =
      "FILE           SIZE        TIME       DATE       KIND        RDO HID SYS ARC\r\n";
  std::string::size_type prompt = run.output.find("\r\nPress Return to continue ...\r\n");
  ASSERT_NE(prompt, std::string::npos) << run.output;
  EXPECT_TRUE(run.output.starts_with(header)) << run.output;
  // The prompt follows the 22nd entry; the repeated header, then the total.
  const size_t prompt_length = std::string("\r\nPress Return to continue ...\r\n").size();
  std::string after = run.output.substr(prompt + prompt_length);
  EXPECT_TRUE(after.starts_with(header + "Total               ")) << after;
  size_t entries = 0;
  // The line feed inside the prompt text lies after its starting position and is not counted. If
  // no line feed is left, find returns npos, which is larger than any position and ends the loop.
  for (size_t at = run.output.find('\n'); at < prompt; at = run.output.find('\n', at + 1)) {
    ++entries;
  }
  EXPECT_EQ(entries, 1u + 22u);  // the header line and 22 entries
  EXPECT_EQ(run.output.find("Press Return", prompt + prompt_length), std::string::npos);
}

TEST_F(ScanRun, ListingFromAPipeDoesNotPauseSoThePipedNameIsTheFileName) {
  // With ".", "..", the two lists and IN.TXT these make 45 entries, more than two pages of 22. A
  // pause would take the piped line as its Return and leave no file name.
  for (int i = 0; i < 40; ++i) WriteFile(dir.File("F" + std::to_string(100 + i)), "");
  WriteFile(dir.File("IN.TXT"), "---Begin\n---End\n");
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("Press Return"), std::string::npos);
  EXPECT_EQ(FromSummary(run.output), Summary(0, 0, 0, 0, 0, 0, 1));
}

TEST_F(ScanRun, ListingShowsEachEntryInItsColumns) {
  WriteFile(dir.File("IN.TXT"), "12345");
  ::chmod(dir.File("IN.TXT").c_str(), 0444);
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  // The line feed in front ties the match to the start of a line; the cut below then leaves it
  // out, so column 0 is the "I" of the name.
  std::string::size_type at = run.output.find("\nIN.TXT ");
  ASSERT_NE(at, std::string::npos);
  std::string line = run.output.substr(at + 1, run.output.find('\n', at + 1) - at - 1);
  EXPECT_EQ(line.substr(0, 23), "IN.TXT                5");
  EXPECT_EQ(line[29], ':');
  EXPECT_TRUE(line.substr(33, 2) == "am" || line.substr(33, 2) == "pm");
  // A date from 2000 on has 9 characters and moves the rest one column right.
  ASSERT_EQ(line.substr(38, 10).find_first_of(' '), 9u) << line;
  EXPECT_EQ(line.substr(50, 13), "File         ");
  // Compares up to the end of the line, so nothing may follow the last column. The first Y is the
  // read-only mark that the mode 0444 brings about.
  EXPECT_EQ(line.substr(63), "Y   N   N   Y");
  EXPECT_EQ(run.output.find("\nNo more"), std::string::npos);
}

}  // namespace
