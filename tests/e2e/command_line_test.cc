// The command line as a new user tries it: --help and --version answer and
// touch nothing, any other option is refused before anything is read or
// written, an argument that is not exactly one keyword is warned about, and
// every finished run ends with a summary on standard error. Standard output
// stays, byte for byte, what the same run prints without the new behaviour.
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/error_run.h"
#include "support/test_support.h"

namespace {

using Lines = std::vector<std::string>;

// One Larderly and one Meal-Master recipe: MM and LD each convert one.
const std::string kTwoRecipes =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\n"
    "Title: Tea\n"
    "Keywords: Drinks\n"
    "\n"
    "1 cup water\n"
    "-End Recipe Export-\n"
    "MMMMM----- Recipe Extracted from Meal-Master\n"
    "     Title: Stew\n"
    "  Servings: 4\n"
    "   2 c  beef\n" +
    std::string(77, '-') + "\n";

// The refusal tests compare the whole error line, so a change to the program's wording must be
// repeated here. The line leaves out -h, which the help test still accepts.
const char kUsageLine[] = "usage: recxlate [--help | --version | LD | MM | CC | VT | TB]";

// What the split files hold after a run that only split kTwoRecipes.
const Lines kSplitOnlySummary = {
    "recxlate: LARDERLY holds 1 recipe",  "recxlate: MEALMAST holds 1 recipe",
    "recxlate: COMPCHEF holds 0 recipes", "recxlate: MRS-MAST holds 0 recipes",
    "recxlate: TABULET holds 0 recipes",  "recxlate: VITTLES holds 0 recipes",
    "recxlate: OTHER holds 0 recipes"};

// `first` is taken by value, so a shared constant such as kSplitOnlySummary can be passed and
// stays as it was.
Lines Joined(Lines first, const Lines& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A run in a fresh folder, with what the folder held before and after it.
struct Outcome {
  ErrorRun run;
  std::string listing;  // the listing the run must print of the folder
  // Both are read through the same Contents call, so comparing them for equality is how the tests
  // show that a run left the folder alone.
  Lines before, after;
};

using Prepare = std::function<void(const SteadyFolder&)>;

// The folder holds small reference lists and IN.TXT with kTwoRecipes, and
// whatever `prepare` adds; the name typed is IN.TXT unless told.
Outcome RunFresh(const Lines& args, const std::string& typed = "IN.TXT\n",
                 const Prepare& prepare = nullptr) {
  // Each call gets its own folder, so two runs in one test cannot see each other's split files.
  SteadyFolder folder;
  WriteReferenceLists(folder.path(), {"cups", "cup"}, {"water"});
  WriteFile(folder.File("IN.TXT"), Dos(kTwoRecipes));
  // An empty std::function throws when called, hence the test for the default. It runs after the
  // lists and IN.TXT are written, so a test can replace or remove them as well as add files.
  if (prepare) prepare(folder);
  // This has to follow the last write, those of `prepare` included, and come before the listing
  // and the contents are taken, so that both describe the folder the program will meet.
  folder.Settle();
  Outcome outcome;
  outcome.listing = folder.Listing();
  outcome.before = folder.Contents();
  outcome.run = RunKeepingErrors(folder.path(), args, typed);
  outcome.after = folder.Contents();
  return outcome;
}

// The brackets keep an empty argument visible in a failure message: {""} gives "recxlate []",
// while no argument gives "recxlate".
std::string Shown(const Lines& args) {
  std::string text = "recxlate";
  for (const std::string& a : args) text += " [" + a + "]";
  return text;
}

// The line ends are dropped, and a final line end opens no further line: "a\nb\n" and "a\nb" both
// give "a" and "b", and an empty text gives no lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // Without a further line end `end` is npos, and the length passed is then far too large;
    // substr cuts it down to what is left of the text. The next line needs its own test for npos,
    // since npos + 1 wraps to 0 and the loop would start over.
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST(HelpOption, PrintsTheUsageOnStandardOutputAndLeavesTheFolderAlone) {
  // An old result in the folder must survive, and the typed name is not read.
  Prepare old_result = [](const SteadyFolder& f) { WriteFile(f.File("LARDERLY"), "kept"); };
  // The third case puts a keyword before the option: help must win over the conversion that MM
  // alone would start.
  for (const Lines& args : {Lines{"--help"}, Lines{"-h"}, Lines{"MM", "--help"}}) {
    SCOPED_TRACE(Shown(args));
    Outcome outcome = RunFresh(args, "IN.TXT\n", old_result);
    EXPECT_EQ(outcome.run.exit_code, 0);
    EXPECT_EQ(outcome.run.errors, "");
    EXPECT_EQ(outcome.after, outcome.before);
    const std::string& help = outcome.run.output;
    // Tested at the very start of the output, so nothing may be printed ahead of the usage.
    EXPECT_TRUE(
        help.starts_with("Usage: recxlate [LD | MM | CC | VT | TB]\n"
                         "       recxlate --help | -h | --version\n"))
        << help;
    // What a user looks it up for: the keywords, what the run writes, the
    // exit codes, where to read more.
    for (const char* part :
         {"\n  (none)  split and count only\n", "\n  LD      ", "\n  MM      ", "\n  CC      ",
          "\n  VT, TB  ", "LARDERLY, MEALMAST, MRS-MAST,\nCOMPCHEF, TABULET, VITTLES and OTHER",
          "TEMPBOOK", "MEASLIST.TXT and INGRLIST.TXT", "Exit status: 0 done; 1 ",
          "; 2 a\nreference list", "; 3 a conversion", "; 4 a file", "64 an unknown option",
          "standard error", "man recxlate", "README.md"}) {
      EXPECT_NE(help.find(part), std::string::npos) << part;
    }
    // 79 characters leave a line short of the edge of an 80-column terminal, so none of the help
    // wraps there.
    for (const std::string& line : LinesOf(help)) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(help.find("FILE           SIZE"), std::string::npos) << "the folder was listed";
  }
}

TEST(HelpOption, NeedsNoReferenceListsSinceItReadsNothing) {
  SteadyFolder empty;
  // Neither reference lists nor a typed name are supplied here, so a run that asked for either
  // could not end with exit code 0 and an empty error text.
  ErrorRun run = RunKeepingErrors(empty.path(), {"--help"}, "");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.output.starts_with("Usage: recxlate ")) << run.output;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(empty.Contents(), Lines{});
}

TEST(VersionOption, PrintsTheProjectVersionAndTouchesNothing) {
  Outcome outcome = RunFresh({"--version"});
  EXPECT_EQ(outcome.run.exit_code, 0);
  // The number comes from the macro, so raising the version needs no edit in this test.
  EXPECT_EQ(outcome.run.output, std::string("recxlate ") + RECXLATE_VERSION + "\n");
  EXPECT_EQ(outcome.run.errors, "");
  EXPECT_EQ(outcome.after, outcome.before);
}

TEST(UnknownOption, IsRefusedWithAUsageLineAndExitCode64BeforeAnythingElse) {
  struct Case {
    Lines args;
    // The argument in its quotes, with a control byte written as visible text: the escape byte in
    // the last case must come back as the four characters \x1B, so that the terminal does not act
    // on it.
    std::string refused;  // as the line shows it
  };
  // A lone "-" and "--" count as options too, and case matters: -H and --HELP are refused although
  // -h and --help answer. With MM before it, -v is still refused and no conversion starts.
  const Case cases[] = {
      {{"-x"}, "\"-x\""},
      {{"--verbose"}, "\"--verbose\""},
      {{"-"}, "\"-\""},
      {{"--"}, "\"--\""},
      {{"-H"}, "\"-H\""},
      {{"--HELP"}, "\"--HELP\""},
      {{"MM", "-v"}, "\"-v\""},
      // The first option decides: a refused one before --help is refused.
      {{"--bogus", "--help"}, "\"--bogus\""},
      {{"-\x1b[2J"}, "\"-\\x1B[2J\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    Outcome outcome = RunFresh(c.args);
    EXPECT_EQ(outcome.run.exit_code, 64);
    EXPECT_EQ(outcome.run.output, "");
    // The list must hold exactly this one line, so a refused run may not add the summary that
    // finished runs print.
    EXPECT_EQ(ErrorLines(outcome.run.errors),
              Lines{"recxlate: " + c.refused + " is not an option; " + kUsageLine});
    EXPECT_EQ(outcome.after, outcome.before);
  }
  // The help before a refused option still answers.
  EXPECT_EQ(RunFresh({"--help", "--bogus"}).run.exit_code, 0);
}

TEST(UnknownOption, IsRefusedEvenWhereTheReferenceListsAreMissing) {
  // The command line is read before the lists: exit 64, not the lists' 2.
  SteadyFolder empty;
  ErrorRun run = RunKeepingErrors(empty.path(), {"-x"}, "IN.TXT\n");
  EXPECT_EQ(run.exit_code, 64);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(ErrorLines(run.errors),
            Lines{std::string("recxlate: \"-x\" is not an option; ") + kUsageLine});
  EXPECT_EQ(empty.Contents(), Lines{});
}

TEST(KeywordWarning, ArgumentThatIsNotExactlyAKeywordRunsAsBeforeAndIsNamed) {
  struct Case {
    Lines args;
    // Empty where the argument leads to splitting only; {"MM"} for "MMX", because that run must
    // convert just as MM does.
    Lines same_output_as;  // the arguments of the run whose console text it gives
    std::string warning;
  };
  const std::string not_a_keyword = " is not a keyword (LD, MM, CC, VT, TB); ";
  // The cases pin down how an argument is read: its first two characters decide, and only in
  // capitals. "MMX" therefore runs as MM, while "mmx" only splits and gets a hint, and "M" is too
  // short for either. With several arguments even a valid keyword is ignored. The warning names
  // the second argument first, counts those after it, and then names the first: A B C D gives "B",
  // 2 more, and "A".
  const Case cases[] = {
      {{"XX"}, {}, "\"XX\"" + not_a_keyword + "splitting only"},
      {{"M"}, {}, "\"M\"" + not_a_keyword + "splitting only"},
      {{""}, {}, "\"\"" + not_a_keyword + "splitting only"},
      {{"M\tM"}, {}, "\"M\\x09M\"" + not_a_keyword + "splitting only"},
      {{"mm"},
       {},
       "\"mm\"" + not_a_keyword + "splitting only; keywords are written in capitals: MM"},
      {{"Ld"},
       {},
       "\"Ld\"" + not_a_keyword + "splitting only; keywords are written in capitals: LD"},
      {{"mmx"},
       {},
       "\"mmx\"" + not_a_keyword + "splitting only; keywords are written in capitals: MM"},
      {{"MMX"}, {"MM"}, "\"MMX\"" + not_a_keyword + "read as MM"},
      {{"LDx"}, {"LD"}, "\"LDx\"" + not_a_keyword + "read as LD"},
      {{"TB2"}, {"TB"}, "\"TB2\"" + not_a_keyword + "read as TB"},
      {{"MM", "LD"},
       {},
       "\"LD\" is ignored, and so is \"MM\": a keyword is taken only as the one argument; "
       "splitting only"},
      {{"XX", "YY", "ZZ"},
       {},
       "\"YY\" and 1 more argument are ignored, and so is \"XX\": a keyword is taken only as "
       "the one argument; splitting only"},
      {{"A", "B", "C", "D"},
       {},
       "\"B\" and 2 more arguments are ignored, and so is \"A\": a keyword is taken only as "
       "the one argument; splitting only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    Outcome warned = RunFresh(c.args);
    // The reference run uses another new folder, so the comparison of the two outputs also relies
    // on both folders being listed alike.
    Outcome plain = RunFresh(c.same_output_as);
    EXPECT_EQ(warned.run.exit_code, 0);
    EXPECT_EQ(warned.run.output, plain.run.output);
    EXPECT_TRUE(warned.run.output.starts_with(warned.listing + "Input File Name: "));
    Lines errors = ErrorLines(warned.run.errors);
    // The lines below read the first and last elements, which an empty vector does not have;
    // ASSERT ends the test here instead.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], "recxlate: " + c.warning);
    EXPECT_EQ(errors.back(), "recxlate: 1 warning in this run");
    // Only the warning sets the two runs apart on standard error.
    Lines plain_errors = ErrorLines(plain.run.errors);
    ASSERT_FALSE(plain_errors.empty());
    // The plain run closes with a count of 0 warnings. With that line replaced and the warning put
    // in front, its error text must equal that of the warned run, line for line.
    plain_errors.back() = "recxlate: 1 warning in this run";
    EXPECT_EQ(errors, Joined({"recxlate: " + c.warning}, plain_errors));
  }
}

TEST(KeywordWarning, ExactKeywordOrNoArgumentGivesNone) {
  for (const Lines& args :
       {Lines{}, Lines{"LD"}, Lines{"MM"}, Lines{"CC"}, Lines{"VT"}, Lines{"TB"}}) {
    SCOPED_TRACE(Shown(args));
    Outcome outcome = RunFresh(args);
    EXPECT_EQ(outcome.run.exit_code, 0);
    Lines errors = ErrorLines(outcome.run.errors);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "recxlate: 0 warnings in this run");
    // Seven lines for the split files and one for the warning count; an eighth split file or a new
    // kind of summary line changes this number.
    EXPECT_EQ(errors.size(), 8u) << outcome.run.errors;
  }
}

TEST(RunSummary, TellsWhatEachSplitFileHoldsAfterTheRunAndTheWarnings) {
  struct Case {
    Lines args;
    // Matched byte for byte, and the wording differs by target: "conversions" for MM and LD,
    // "Conversions" for CC and VT.
    std::string closing;  // the console text's last line
    Lines summary;
  };
  // The brackets appear for the file that a conversion wrote to: MM adds the Larderly recipe to
  // the one already split, 1 + 1 = 2, and CC fills a file that the split left empty, 0 + 1 = 1. VT
  // prints its closing line, yet its summary is that of a run that only split.
  const Case cases[] = {
      {{},
       "There were 0 Other Recipes\n",
       Joined(kSplitOnlySummary, {"recxlate: 0 warnings in this run"})},
      {{"MM"},
       "\n\nEnd of conversions to MealMaster\n",
       {"recxlate: LARDERLY holds 1 recipe",
        "recxlate: MEALMAST holds 2 recipes (1 split, 1 converted)",
        "recxlate: COMPCHEF holds 0 recipes", "recxlate: MRS-MAST holds 0 recipes",
        "recxlate: TABULET holds 0 recipes", "recxlate: VITTLES holds 0 recipes",
        "recxlate: OTHER holds 0 recipes", "recxlate: 0 warnings in this run"}},
      {{"LD"},
       "\n\nEnd of conversions to Larderly\n",
       {"recxlate: LARDERLY holds 2 recipes (1 split, 1 converted)",
        "recxlate: MEALMAST holds 1 recipe", "recxlate: COMPCHEF holds 0 recipes",
        "recxlate: MRS-MAST holds 0 recipes", "recxlate: TABULET holds 0 recipes",
        "recxlate: VITTLES holds 0 recipes", "recxlate: OTHER holds 0 recipes",
        "recxlate: 0 warnings in this run"}},
      {{"CC"},
       "\n\nEnd of Conversions to CompuChef\n",
       {"recxlate: LARDERLY holds 1 recipe", "recxlate: MEALMAST holds 1 recipe",
        "recxlate: COMPCHEF holds 1 recipe (0 split, 1 converted)",
        "recxlate: MRS-MAST holds 0 recipes", "recxlate: TABULET holds 0 recipes",
        "recxlate: VITTLES holds 0 recipes", "recxlate: OTHER holds 0 recipes",
        "recxlate: 0 warnings in this run"}},
      {{"VT"},
       "\n\nEnd of Conversions to Vittles\n",
       Joined(kSplitOnlySummary, {"recxlate: 0 warnings in this run"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.args));
    Outcome outcome = RunFresh(c.args);
    EXPECT_EQ(outcome.run.exit_code, 0);
    EXPECT_TRUE(outcome.run.output.ends_with(c.closing)) << outcome.run.output;
    EXPECT_EQ(ErrorLines(outcome.run.errors), c.summary);
  }
}

TEST(RunSummary, CountsAreWhatTheSplitFilesOfTheSampleHold) {
  // The sample's 23 recipes: after MM, MEALMAST holds its own 4 and the 19
  // converted ones, each opened by the Meal-Master header line.
  SteadyFolder folder;
  // Installed before the run in place of the few words RunFresh writes, since this test converts
  // the full sample and not kTwoRecipes.
  InstallReferenceLists(folder.path());
  WriteFile(folder.File("COOKBOOK.TXT"), ReadFile(SourcePath("examples/COOKBOOK.TXT")));
  ErrorRun run = RunKeepingErrors(folder.path(), {"MM"}, "COOKBOOK.TXT\n");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(ErrorLines(run.errors),
            (Lines{"recxlate: LARDERLY holds 4 recipes",
                   "recxlate: MEALMAST holds 23 recipes (4 split, 19 converted)",
                   "recxlate: COMPCHEF holds 3 recipes", "recxlate: MRS-MAST holds 3 recipes",
                   "recxlate: TABULET holds 3 recipes", "recxlate: VITTLES holds 3 recipes",
                   "recxlate: OTHER holds 3 recipes", "recxlate: 0 warnings in this run"}));
  std::string mealmast = ReadFile(folder.File("MEALMAST"));
  // Counted from the file itself, as a check on the summary that does not depend on the program's
  // own figures. The 19 converted recipes are the 4 of Larderly and 3 from each of the other five
  // formats; with the 4 split ones that makes 23.
  size_t headers = 0;
  for (size_t at = mealmast.find("Recipe Extracted from Meal-Master"); at != std::string::npos;
       at = mealmast.find("Recipe Extracted from Meal-Master", at + 1)) {
    ++headers;
  }
  EXPECT_EQ(headers, 23u);
}

TEST(RunSummary, InputWithoutRecipesIsWarnedAboutSinceEverySplitFileIsNowEmpty) {
  // IN.TXT is overwritten with nothing, so the two cases differ: an input without a byte, and one
  // with text but no start line.
  Prepare empty_input = [](const SteadyFolder& f) {
    WriteFile(f.File("IN.TXT"), "");
    WriteFile(f.File("NOTES.TXT"), Dos("just some mail\nno recipe here\n"));
  };
  // MEALMAST keeps its brackets even at 0 split and 0 converted, because MM was asked for.
  const Lines empty_summary = {"recxlate: LARDERLY holds 0 recipes",
                               "recxlate: MEALMAST holds 0 recipes (0 split, 0 converted)",
                               "recxlate: COMPCHEF holds 0 recipes",
                               "recxlate: MRS-MAST holds 0 recipes",
                               "recxlate: TABULET holds 0 recipes",
                               "recxlate: VITTLES holds 0 recipes",
                               "recxlate: OTHER holds 0 recipes",
                               "recxlate: 1 warning in this run"};
  struct Case {
    const char* name;
    std::string warning;
  };
  // The warning for a file with text also gives its number of lines, 2 for NOTES.TXT, so changing
  // that text means changing the number too.
  for (const Case& c :
       {Case{"IN.TXT", "recxlate: IN.TXT: no recipe found; the split files are now empty"},
        Case{"NOTES.TXT", "recxlate: NOTES.TXT holds no recipe: none of its 2 lines starts one "
                          "of the seven formats; the split files are now empty"}}) {
    SCOPED_TRACE(c.name);
    Outcome outcome = RunFresh({"MM"}, std::string(c.name) + "\n", empty_input);
    // An input without recipes is a warning and not a failure, so the conversion still runs to its
    // closing line.
    EXPECT_EQ(outcome.run.exit_code, 0);
    EXPECT_EQ(FromSummary(outcome.run.output),
              SummaryText(0, 0, 0, 0, 0, 0, 0, 0) + "\n\nEnd of conversions to MealMaster\n");
    EXPECT_EQ(ErrorLines(outcome.run.errors), Joined({c.warning}, empty_summary));
  }
}

TEST(RegularFilesOnly, InputThatIsNoRegularFileIsNoSuchFileAndReadsNothing) {
  struct Case {
    const char* typed;
    std::string reason;
  };
  // ZERO is a link, so that the device is also met under an ordinary name in the folder; the
  // message must show the name typed, not the link's target.
  Prepare specials = [](const SteadyFolder& f) {
    ::symlink("/dev/zero", f.File("ZERO").c_str());
    ::mkfifo(f.File("PIPE").c_str(), 0644);
    ::mkdir(f.File("FOLDER").c_str(), 0755);
  };
  // Reading /dev/zero never ends, and an ordinary open of a pipe without a writer waits, so the
  // kind of file has to be found out before any reading; otherwise this test would hang rather
  // than fail.
  const Case cases[] = {
      {"ZERO", "ZERO: is a character device, not a regular file"},
      {"/dev/zero", "/dev/zero: is a character device, not a regular file"},
      {"/dev/null", "/dev/null: is a character device, not a regular file"},
      {"PIPE", "PIPE: is a named pipe, not a regular file"},
      {"FOLDER", "FOLDER: is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Outcome outcome = RunFresh({"MM"}, std::string(c.typed) + "\n", specials);
    EXPECT_EQ(outcome.run.exit_code, 1);
    // The console gives the same short answer for every kind of file; the actual reason goes to
    // standard error only.
    EXPECT_EQ(outcome.run.output, outcome.listing + "Input File Name: No such file!\n");
    EXPECT_EQ(ErrorLines(outcome.run.errors), Lines{"recxlate: " + c.reason});
    // The run must stop before the split files are created or emptied, so a wrong name costs no
    // earlier results.
    EXPECT_EQ(outcome.after, outcome.before);
  }
}

TEST(RegularFilesOnly, ReferenceListThatIsADeviceStopsTheRunAtOnce) {
  // RunFresh has already written MEASLIST.TXT, and symlink fails on a name that exists, so the
  // list is removed first.
  Prepare endless_list = [](const SteadyFolder& f) {
    ::unlink(f.File("MEASLIST.TXT").c_str());
    ::symlink("/dev/zero", f.File("MEASLIST.TXT").c_str());
  };
  Outcome outcome = RunFresh({}, "IN.TXT\n", endless_list);
  EXPECT_EQ(outcome.run.exit_code, 2);
  // Neither the folder listing nor the prompt comes before this message: the lists are opened
  // ahead of both, and the typed name plays no part.
  EXPECT_EQ(outcome.run.output, "Unable to open Measures File!\n");
  EXPECT_EQ(ErrorLines(outcome.run.errors),
            Lines{"recxlate: MEASLIST.TXT: is a character device, not a regular file"});
}

}  // namespace
