// Two runs in one folder: the one that comes second while the first writes
// its split files stops at once with "Another run is using this folder!"
// and exit code 5, and changes nothing. The lock file RECXLATE.LCK is the
// run's own and goes when the run ends, however it ends.
#include <map>
#include <string>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_run.h"
#include "running_child.h"
#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

constexpr char kLockFile[] = "RECXLATE.LCK";

// Every file of the folder with its bytes and the time of its last change.
using Snapshot = std::map<std::string, std::pair<std::string, long>>;
Snapshot Take(const std::string& dir) {
  Snapshot files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    struct stat st;
    ::lstat(entry.path().c_str(), &st);
    long changed = st.st_mtim.tv_sec * 1000000000L + st.st_mtim.tv_nsec;
    files[entry.path().filename().string()] = {ReadFile(entry.path().string()), changed};
  }
  return files;
}

const std::string kRecipeA =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\nTitle: Tea\n-End Recipe Export-\n";
const std::string kRecipeB =
    "-Begin Recipe Export- Larderly version 0.96 Beta A\nTitle: Cocoa\n-End Recipe Export-\n";

TEST(FolderLock, SecondRunWhileTheFirstScansStopsAtOnceAndChangesNothing) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  // The first run shows 200,000 progress lines on a terminal that is not
  // read meanwhile, so it waits in its scan, holding the folder.
  std::string first = Dos(kRecipeA);
  for (int i = 0; i < 200000; ++i) first += "x\r\n";
  WriteFile(dir.File("IN.TXT"), first);
  WriteFile(dir.File("BOOK.TXT"), Dos(kRecipeB));
  RunningChild::Options options;
  options.typed = "IN.TXT\n";
  options.on_terminal = true;
  RunningChild running(dir.path(), options);
  ASSERT_TRUE(running.started());
  ASSERT_TRUE(running.WaitForOutput("Input File Line # "));

  const Snapshot before = Take(dir.path());
  ASSERT_EQ(before.count(kLockFile), 1u);
  ChildOptions second;
  second.typed = "BOOK.TXT\n";
  ChildResult run = RunChild(dir.path(), second);
  EXPECT_EQ(run.exit_code, 5);
  EXPECT_TRUE(run.output.ends_with("Input File Name: Another run is using this folder!\n"))
      << run.output;
  EXPECT_NE(run.errors.find("recxlate: the lock file RECXLATE.LCK is held by another run"),
            std::string::npos)
      << run.errors;
  EXPECT_TRUE(Take(dir.path()) == before) << "the second run changed the folder";

  ChildResult ended = running.Wait();
  EXPECT_EQ(ended.exit_code, 0);
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(kRecipeA));
  EXPECT_FALSE(FileExists(dir.File(kLockFile)));
}

// A lock file outlives a run killed outright (SIGKILL), but its lock does
// not: the next run takes it over. A file of that name that holds something
// is no lock file of a run, and stays as it is.
TEST(FolderLock, LockFileLeftBehindDoesNotStopTheNextRun) {
  struct Case {
    const char* what;
    std::string content;
    bool kept;
  };
  const Case cases[] = {
      {"left by a killed run", "", false},
      {"someone's file of that name", "notes\r\n", true},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    InstallReferenceLists(dir.path());
    WriteFile(dir.File("IN.TXT"), Dos(kRecipeA));
    WriteFile(dir.File(kLockFile), c.content);
    RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, 0) << c.what;
    EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(kRecipeA)) << c.what;
    EXPECT_EQ(FileExists(dir.File(kLockFile)), c.kept) << c.what;
    if (c.kept) {
      EXPECT_EQ(ReadFile(dir.File(kLockFile)), c.content) << c.what;
    }
  }
}

TEST(FolderLock, LockFileThatIsALinkStopsTheRunWithExitCode2BeforeAnySplitFile) {
  ScratchDir dir, outside;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.TXT"), Dos(kRecipeA));
  ::symlink(outside.File("NEW").c_str(), dir.File(kLockFile).c_str());
  ChildOptions options;
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.output.ends_with("Input File Name: Unable to open files!\n")) << run.output;
  EXPECT_NE(run.errors.find("recxlate: RECXLATE.LCK: is a symbolic link"), std::string::npos)
      << run.errors;
  EXPECT_FALSE(FileExists(outside.File("NEW")));
  EXPECT_FALSE(FileExists(dir.File("LARDERLY")));
}

// A user who may write the split files of a folder but not make new files
// in it ran there before there was a lock; the run still goes on.
TEST(FolderLock, FolderWhereNoLockFileCanBeMadeIsStillWrittenAndTold) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.TXT"), Dos(kRecipeA));
  for (const char* name : {"LARDERLY", "MEALMAST", "MRS-MAST", "COMPCHEF", "TABULET",
                           "VITTLES", "OTHER"}) {
    WriteFile(dir.File(name), "");
    ::chmod(dir.File(name).c_str(), 0666);
  }
  ::chmod(dir.path().c_str(), 0755);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  options.uid = 65534;
  ChildResult run = RunChild(dir.path(), options);
  if (run.exit_code == kChildSetUpFailed || run.exit_code == kChildExecFailed) {
    GTEST_SKIP() << "cannot run as another user here";
  }
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(kRecipeA));
  EXPECT_NE(run.errors.find("recxlate: cannot make the lock file RECXLATE.LCK ("),
            std::string::npos)
      << run.errors;
  EXPECT_FALSE(FileExists(dir.File(kLockFile)));
}

TEST(FolderLock, NoLockFileIsLeftWhetherTheRunEndsOrStops) {
  struct Case {
    const char* what;
    const char* keyword;
    const char* folder_in_the_way;  // a split file or TEMPBOOK taken by a folder
    int exit_code;
  };
  const Case cases[] = {
      {"a run that ends", "MM", nullptr, 0},
      {"a run stopped by a split file it cannot create", "", "OTHER", 2},
      {"a run stopped by a work file it cannot create", "MM", "TEMPBOOK", 3},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    InstallReferenceLists(dir.path());
    WriteFile(dir.File("IN.TXT"), Dos(kRecipeA + Split("OTHER").recipe));
    if (c.folder_in_the_way) ::mkdir(dir.File(c.folder_in_the_way).c_str(), 0755);
    std::vector<std::string> args;
    if (*c.keyword) args.push_back(c.keyword);
    RunResult run = RunRecxlate(dir.path(), args, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_FALSE(FileExists(dir.File(kLockFile))) << c.what;
  }
}

}  // namespace
