// Runs ended from outside by SIGINT (Ctrl-C), SIGTERM or SIGHUP: at the
// prompt, in the middle of the scan, and in the middle of each conversion
// through TEMPBOOK. The run removes TEMPBOOK and its lock file, says on
// standard error which split files it leaves incomplete, and ends with exit
// status 128 + the signal's number.
#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "running_child.h"
#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

const char* const kSplitFileNames[] = {"LARDERLY", "MEALMAST", "MRS-MAST", "COMPCHEF",
                                       "TABULET",  "VITTLES",  "OTHER"};

std::string Stopped(const char* signal_name, const std::string& incomplete) {
  return std::string("recxlate: stopped by ") + signal_name +
         (incomplete.empty() ? "; no split file is left incomplete\n"
                             : "; incomplete split files: " + incomplete + "\n");
}

TEST(Interrupt, SignalAtThePromptEndsTheRunBeforeAnyFileIsMade) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  RunningChild::Options options;
  options.keep_stdin_open = true;  // nothing typed: the run waits for the name
  RunningChild running(dir.path(), options);
  ASSERT_TRUE(running.WaitForOutput("Input File Name: "));
  running.Signal(SIGHUP);
  ChildResult run = running.Wait();
  EXPECT_EQ(run.exit_code, 128 + SIGHUP);
  EXPECT_EQ(run.errors, Stopped("SIGHUP", ""));
  for (const char* name : kSplitFileNames) EXPECT_FALSE(FileExists(dir.File(name))) << name;
  EXPECT_FALSE(FileExists(dir.File("RECXLATE.LCK")));
}

// A split file as an earlier run left it, larger than what the runs of
// these tests write into it before they are stopped.
std::string OldText() {
  std::string text;
  while (text.size() < (1u << 20)) text += "OLD TEXT OF AN EARLIER RUN\r\n";
  return text;
}

// The scan shows 200,000 progress lines on a terminal that is not read
// meanwhile, so the signal finds the run inside its scan.
ChildResult SignalDuringTheScan(const ScratchDir& dir, int signal_number) {
  InstallReferenceLists(dir.path());
  std::string input = Dos(Split("OTHER").recipe);
  for (int i = 0; i < 200000; ++i) input += "x\r\n";
  WriteFile(dir.File("IN.TXT"), input);
  RunningChild::Options options;
  options.args = {"MM"};
  options.typed = "IN.TXT\n";
  options.on_terminal = true;
  RunningChild running(dir.path(), options);
  EXPECT_TRUE(running.WaitForOutput("Input File Line # "));
  running.Signal(signal_number);
  return running.Wait();
}

TEST(Interrupt, SignalDuringTheScanLeavesEverySplitFileIncomplete) {
  struct Case {
    int number;
    const char* name;
  };
  for (const Case& signal : {Case{SIGINT, "SIGINT"}, Case{SIGTERM, "SIGTERM"},
                             Case{SIGHUP, "SIGHUP"}}) {
    ScratchDir dir;
    ChildResult run = SignalDuringTheScan(dir, signal.number);
    EXPECT_EQ(run.exit_code, 128 + signal.number) << signal.name;
    EXPECT_EQ(run.errors, Stopped(signal.name,
                                  "LARDERLY MEALMAST MRS-MAST COMPCHEF TABULET VITTLES OTHER"));
    EXPECT_FALSE(FileExists(dir.File("RECXLATE.LCK"))) << signal.name;
    EXPECT_FALSE(FileExists(dir.File("TEMPBOOK"))) << signal.name;
  }
}

// Split files of an earlier run, larger than anything this one writes, are
// written over: a stop leaves in them no byte of the earlier text.
TEST(Interrupt, SignalDuringTheScanLeavesNoTextOfAnEarlierRun) {
  ScratchDir dir;
  for (const char* name : kSplitFileNames) WriteFile(dir.File(name), OldText());
  ChildResult run = SignalDuringTheScan(dir, SIGTERM);
  EXPECT_EQ(run.exit_code, 128 + SIGTERM);
  for (const char* name : kSplitFileNames) {
    EXPECT_EQ(ReadFile(dir.File(name)).find("OLD TEXT"), std::string::npos) << name;
  }
}

// A conversion through TEMPBOOK, of a source with `count` recipes of 200
// ingredient lines each; the run is stopped and looked at again and again
// until TEMPBOOK is there, and then sent the signal. False when the run
// ended before it was caught with TEMPBOOK.
struct TwoPassCase {
  const char* keyword;
  const char* target;
  std::string start_line;
  std::string end_line;
  int signal_number;
  const char* signal_name;
};

bool InterruptTheWorkFilePass(const TwoPassCase& c, int count, ChildResult& run,
                              const std::string& dir) {
  std::string recipe = c.start_line;
  for (int i = 0; i < 200; ++i) recipe += std::to_string(i % 9 + 1) + " cups flour, sifted\r\n";
  recipe += c.end_line;
  std::string input;
  for (int i = 0; i < count; ++i) input += recipe;
  WriteFile(dir + "/IN.TXT", input);
  RunningChild::Options options;
  options.args = {c.keyword};
  options.typed = "IN.TXT\n";
  RunningChild running(dir, options);
  bool caught = false;
  while (!caught && running.Stop()) {
    caught = FileExists(dir + "/TEMPBOOK");
    if (caught) running.Signal(c.signal_number);
    running.Continue();
    if (!caught) ::usleep(200);
  }
  run = running.Wait();
  return caught;
}

TEST(Interrupt, SignalDuringEachConversionThroughTheWorkFileRemovesIt) {
  const TwoPassCase cases[] = {
      {"MM", "MEALMAST", "-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Bread\r\n",
       "-End Recipe Export-\r\n", SIGINT, "SIGINT"},
      {"MM", "MEALMAST", "MRS: MASTER RECIPE SYSTEM\r\nCard\r\nBread\r\nBaking\r\n", "--- \r\n",
       SIGTERM, "SIGTERM"},
      {"MM", "MEALMAST", "%%%%%%%%%%%%%%\r\nBread\r\n", "--- \r\n", SIGHUP, "SIGHUP"},
      {"MM", "MEALMAST", "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====\r\n", "--- \r\n",
       SIGINT, "SIGINT"},
      {"MM", "MEALMAST", "---Begin\r\nTitle: Bread\r\n", "---End\r\n", SIGTERM, "SIGTERM"},
      {"CC", "COMPCHEF", "-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Bread\r\n",
       "-End Recipe Export-\r\n", SIGHUP, "SIGHUP"},
  };
  for (const TwoPassCase& c : cases) {
    ChildResult run;
    bool caught = false;
    // About 5 MB first; a run that was quicker than the test gets more.
    for (int count = 1000; !caught && count <= 8000; count *= 2) {
      ScratchDir dir;
      InstallReferenceLists(dir.path());
      // Split files of an earlier run: the settled ones and the target
      // being filled alike keep none of it.
      for (const char* name : kSplitFileNames) WriteFile(dir.File(name), OldText());
      caught = InterruptTheWorkFilePass(c, count, run, dir.path());
      if (!caught) continue;
      EXPECT_EQ(run.exit_code, 128 + c.signal_number) << c.start_line;
      EXPECT_EQ(run.errors, Stopped(c.signal_name, c.target)) << c.start_line;
      EXPECT_FALSE(FileExists(dir.File("TEMPBOOK"))) << c.start_line;
      EXPECT_FALSE(FileExists(dir.File("RECXLATE.LCK"))) << c.start_line;
      for (const char* name : kSplitFileNames) {
        EXPECT_EQ(ReadFile(dir.File(name)).find("OLD TEXT"), std::string::npos)
            << c.start_line << name;
      }
    }
    EXPECT_TRUE(caught) << "never caught with TEMPBOOK: " << c.start_line;
  }
}

}  // namespace
