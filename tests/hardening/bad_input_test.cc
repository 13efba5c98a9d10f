// Runs of the program on input that is not what the user meant: no file, a
// directory, a file the run itself would empty, random bytes, NUL bytes.
// Each ends with its message and exit code, and the input is never changed.
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../../fuzz/checks/dos_text.h"
#include "../../fuzz/checks/scan_model.h"
#include "child_run.h"
#include "support/test_support.h"

namespace {

using namespace std::string_literals;

// Used both to look for files a run should not have made and, in the refusal test, as the input
// names to try. A name missing here would go unchecked in both.
const char* const kSplitFiles[] = {"LARDERLY", "MEALMAST", "MRS-MAST", "COMPCHEF",
                                   "TABULET",  "VITTLES",  "OTHER"};

// GoogleTest builds a new fixture for each test, so each starts in its own folder with only the
// reference lists in it. The lists must be there because the program loads them before it asks for
// a name, and without them it stops earlier with another exit code.
class BadInput : public testing::Test {
 protected:
  void SetUp() override { InstallReferenceLists(dir.path()); }
  // One file is enough for true; a refused run must leave this false.
  bool AnySplitFileExists() {
    for (const char* name : kSplitFiles) {
      if (FileExists(dir.File(name))) return true;
    }
    return false;
  }
  ScratchDir dir;
};

TEST_F(BadInput, NameThatOpensNoFileStopsWithExitCode1BeforeAnySplitFile) {
  ::mkdir(dir.File("FOLDER").c_str(), 0755);
  struct Case {
    const char* what;
    std::string typed;
    bool close_stdin;
  };
  // The cases share one folder, which works because none of them may create a split file. The two
  // with nothing typed differ in descriptor 0: open but at its end, or not open at all.
  const Case cases[] = {
      {"a name that is not there", "ABSENT.TXT\n", false},
      {"an empty name", "\n", false},
      {"standard input at its end", "", false},
      {"standard input closed", "", true},
      {"a directory", "FOLDER\n", false},
  };
  for (const Case& c : cases) {
    ChildOptions options;
    options.typed = c.typed;
    options.close_stdin = c.close_stdin;
    // RunChild is used here because its options can close standard input.
    ChildResult run = RunChild(dir.path(), options);
    EXPECT_EQ(run.exit_code, 1) << c.what;
    EXPECT_TRUE(run.output.ends_with("Input File Name: No such file!\n")) << c.what;
    EXPECT_FALSE(AnySplitFileExists()) << c.what;
  }
}

TEST_F(BadInput, PipedNameIsNotTakenByTheListingOfALargeFolder) {
  // ".", "..", the two lists, IN.TXT and 20 more make 25 entries, past the
  // 22 after which the listing pauses at a terminal.
  for (int i = 0; i < 20; ++i) WriteFile(dir.File("F" + std::to_string(100 + i)), "");
  WriteFile(dir.File("IN.TXT"), "---Begin\r\n---End\r\n");
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  EXPECT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(run.output.find("Press Return"), std::string::npos);
  // The recipe arriving in OTHER proves that the typed line reached the name prompt. A pause in
  // the listing would have read that line as its Return and left no name.
  EXPECT_EQ(ReadFile(dir.File("OTHER")), "---Begin\r\n---End\r\n");
}

TEST_F(BadInput, SplitFileAsInputIsRefusedAndKeptUnchanged) {
  // The file has content, so a run that emptied it before refusing would show in the comparison
  // below.
  const std::string recipes = Dos("---Begin\nbody\n---End\n");
  for (const char* name : kSplitFiles) {
    // A fresh folder for each name keeps the file and links of one round from counting as files
    // made by the run in the next.
    ScratchDir here;
    InstallReferenceLists(here.path());
    WriteFile(here.File(name), recipes);
    // The same file under another name, through a link, is refused too.
    ASSERT_EQ(::symlink(name, here.File("BOOK.TXT").c_str()), 0);
    // A hard link has no target to follow and no name in common with the split file, so comparing
    // paths cannot find it; the two share only their identity as one file.
    ASSERT_EQ(::link(here.File(name).c_str(), here.File("COPY.TXT").c_str()), 0);
    for (const std::string& typed : {std::string(name), "./"s + name, "BOOK.TXT"s, "COPY.TXT"s}) {
      RunResult run = RunRecxlate(here.path(), {"MM"}, typed + "\n");
      EXPECT_EQ(run.exit_code, 1) << typed;
      EXPECT_TRUE(run.output.ends_with("Input File Name: Input file is the split file "s + name +
                                       "; rename it first!\n"))
          << typed << ": " << run.output;
      EXPECT_EQ(ReadFile(here.File(name)), recipes) << typed;
    }
    for (const char* other : kSplitFiles) {
      // The split file under test exists because the test wrote it; the other six must not.
      // Wrapping one side in std::string compares the characters, not the pointers.
      if (std::string(other) == name) continue;
      EXPECT_FALSE(FileExists(here.File(other))) << other;
    }
  }
}

TEST_F(BadInput, WorkFileAsInputIsRefusedOnlyByTheTwoPassKeywords) {
  const std::string recipes = Dos("-Begin Recipe Export-\nTitle: Tea\n-End Recipe Export-\n");
  WriteFile(dir.File("TEMPBOOK"), recipes);
  for (const char* keyword : {"MM", "CC"}) {
    RunResult run = RunRecxlate(dir.path(), {keyword}, "TEMPBOOK\n");
    EXPECT_EQ(run.exit_code, 1) << keyword;
    EXPECT_TRUE(run.output.ends_with(
        "Input File Name: Input file is the work file TEMPBOOK; rename it first!\n"))
        << run.output;
    EXPECT_FALSE(AnySplitFileExists());
    EXPECT_EQ(ReadFile(dir.File("TEMPBOOK")), recipes);
  }
  // With no keyword, or with LD, VT or TB, TEMPBOOK is an input like any other: the run succeeds
  // and leaves it in place with its bytes unchanged.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"LD"}, {"VT"}, {"TB"}}) {
    RunResult run = RunRecxlate(dir.path(), args, "TEMPBOOK\n");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(ReadFile(dir.File("TEMPBOOK")), recipes);
  }
}

TEST_F(BadInput, RandomBytesEndEveryRunNormallyAndLeaveTheInputAsItWas) {
  // The fixed seed gives the same inputs on every run with the same standard library, so a failure
  // can be repeated from the input number in its message.
  std::mt19937 random(7);
  for (int i = 0; i < 12; ++i) {
    // The length may be anything from 0 to 40000, so an empty input is allowed too.
    std::string bytes(std::uniform_int_distribution<size_t>(0, 40000)(random), '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    WriteFile(dir.File("IN.BIN"), bytes);
    const hardening::ScanOutcome scan = hardening::ModelScan(bytes);
    for (const char* keyword : {"", "LD", "MM", "CC", "VT", "TB"}) {
      std::vector<std::string> args;
      // No keyword means no argument at all; passing "" on would give the program an empty one.
      if (*keyword) args.push_back(keyword);
      RunResult run = RunRecxlate(dir.path(), args, "IN.BIN\n");
      ASSERT_EQ(run.exit_code, 0) << "input " << i << " keyword " << keyword;
      EXPECT_NE(run.output.find("\nEOF\n"), std::string::npos);
      EXPECT_EQ(ReadFile(dir.File("IN.BIN")), bytes);
      // Matters most after MM and CC, which use TEMPBOOK as their work file and must delete it.
      EXPECT_FALSE(FileExists(dir.File("TEMPBOOK")));
      // The model predicts the scan alone, so its split files are compared only with those of the
      // run without a keyword.
      if (*keyword != '\0') continue;
      for (int f = 0; f < hardening::kModelFormats; ++f) {
        EXPECT_EQ(ReadFile(dir.File(hardening::kModelSplitFile[f])),
                  hardening::DosEncode(scan.split[f]))
            << hardening::kModelSplitFile[f];
      }
    }
  }
}

// A NUL in front of a marker makes the line plain data, so "\0---Begin" and "\0%%%%%%%%%%%%" start
// nothing. A NUL after the marker changes nothing: "---Begin\0" starts a recipe and "---End\0"
// ends it. That leaves one recipe for OTHER and one for TABULET.
TEST_F(BadInput, NulBytesAreCarriedAsDataAndHideNoMarker) {
  // The s at the end of the joined literal keeps its full length. Without it the text would end at
  // the first NUL, which is its first byte, and the input would be empty.
  const std::string input =
      "\0\0word-processor header\0\r\n"
      "\0---Begin\r\n"
      "---Begin\0\r\n"
      "body \0 with nul\r\n"
      "\0\r\n"
      "---End\0\r\n"
      "\0%%%%%%%%%%%%\r\n"
      "%%%%%%%%%%%%\r\n"
      "a\0b\r\n"
      "--- \0\r\n"s;
  WriteFile(dir.File("IN.DOC"), input);
  RunResult run = RunRecxlate(dir.path(), {}, "IN.DOC\n");
  ASSERT_EQ(run.exit_code, 0);
  EXPECT_EQ(FromSummary(run.output),
            "\nEOF\niFlagLD is 0\n"
            "There were 0 Larderly Recipes\nThere were 0 MealMaster Recipes\n"
            "There were 0 CompuChef Recipes\nThere were 0 MRS Recipes\n"
            "There were 1 Tabulet Recipes\nThere were 0 Vittles Recipes\n"
            "There were 1 Other Recipes\n");
  // Only the lines from the true start to the true end are copied, with each NUL in its place, the
  // line holding nothing else included.
  EXPECT_EQ(ReadFile(dir.File("OTHER")), "---Begin\0\r\nbody \0 with nul\r\n\0\r\n---End\0\r\n"s);
  EXPECT_EQ(ReadFile(dir.File("TABULET")), "%%%%%%%%%%%%\r\na\0b\r\n--- \0\r\n"s);
  EXPECT_EQ(ReadFile(dir.File("IN.DOC")), input);
}

}  // namespace
