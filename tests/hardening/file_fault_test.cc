// Runs of the program where the files around it fail: a split file or
// TEMPBOOK name taken by a directory, a full disk or a file size limit, a directory
// that cannot be listed, standard output closed. Each ends with its message
// and exit code; nothing written is lost silently.
#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_run.h"
#include "small_disk.h"
#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

// A Larderly recipe of about `lines` times 57 bytes.
std::string BigLarderlyRecipe(int lines) {
  std::string recipe = "-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Bread\r\n"
                       "Keywords: Bread\r\n\r\n";
  for (int i = 0; i < lines; ++i) {
    recipe += std::to_string(i % 9 + 1) + " cups of flour, sifted twice, for dough " +
              std::to_string(100000 + i) + "\r\n";
  }
  return recipe + "-End Recipe Export-\r\n";
}

class FileFault : public testing::Test {
 protected:
  void SetUp() override { InstallReferenceLists(dir.path()); }
  RunResult Run(const std::string& input, const std::vector<std::string>& args = {}) {
    WriteFile(dir.File("IN.TXT"), input);
    RunResult run = RunRecxlate(dir.path(), args, "IN.TXT\n");
    EXPECT_EQ(ReadFile(dir.File("IN.TXT")), input) << "the input was changed";
    return run;
  }
  void LinkToFullDevice(const char* name) {
    ASSERT_EQ(::symlink("/dev/full", dir.File(name).c_str()), 0) << name;
  }
  ScratchDir dir;
};

TEST_F(FileFault, SplitFileNameTakenByADirectoryStopsWithExitCode2) {
  for (size_t taken = 0; taken < std::size(kSplitFiles); ++taken) {
    ScratchDir here;
    InstallReferenceLists(here.path());
    WriteFile(here.File("IN.TXT"), Dos(kSplitFiles[taken].recipe));
    ::mkdir(here.File(kSplitFiles[taken].name).c_str(), 0755);
    RunResult run = RunRecxlate(here.path(), {}, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, 2) << kSplitFiles[taken].name;
    EXPECT_TRUE(run.output.ends_with(std::string("Input File Name: ") +
                                     kSplitFiles[taken].cannot_create))
        << run.output;
    // The files created before it stay, empty; the later ones are not made.
    for (size_t i = 0; i < std::size(kSplitFiles); ++i) {
      if (i < taken) {
        EXPECT_EQ(ReadFile(here.File(kSplitFiles[i].name)), "");
      } else if (i > taken) {
        EXPECT_FALSE(FileExists(here.File(kSplitFiles[i].name)));
      }
    }
  }
}

TEST_F(FileFault, WorkFileNameTakenByADirectoryStopsTheTwoPassConversionsWithExitCode3) {
  ::mkdir(dir.File("TEMPBOOK").c_str(), 0755);
  const std::string larderly = Dos(Split("LARDERLY").recipe);
  for (const char* keyword : {"MM", "CC"}) {
    RunResult run = Run(larderly, {keyword});
    EXPECT_EQ(run.exit_code, 3) << keyword;
    EXPECT_TRUE(run.output.ends_with("Unable to open translate files!\n")) << run.output;
  }
  // The conversions into Larderly need no work file.
  RunResult run = Run(Dos(Split("OTHER").recipe), {"LD"});
  EXPECT_EQ(run.exit_code, 0) << run.output;
}

// Split files fail to be written here under a file size limit (ulimit -f):
// a link to a failing device in their place is refused before anything is
// written (planted_link_test.cc).
TEST_F(FileFault, SplitFilePastTheFileSizeLimitIsReportedWithExitCode4) {
  for (const SplitFile& file : kSplitFiles) {
    ScratchDir here;
    InstallReferenceLists(here.path());
    WriteFile(here.File("IN.TXT"), Dos(Padded(file.recipe, 200)));  // about 12 KiB
    ChildOptions options;
    options.typed = "IN.TXT\n";
    options.file_size_limit = 8 * 1024;
    ChildResult run = RunChild(here.path(), options);
    EXPECT_EQ(run.exit_code, 4) << file.name;
    EXPECT_TRUE(run.output.ends_with(std::string("Unable to write ") + file.name + "!\n"))
        << run.output;
    EXPECT_NE(run.errors.find(std::string(file.name) + ": file too large; the file is incomplete"),
              std::string::npos)
        << run.errors;
  }
}

TEST_F(FileFault, ConvertedRecipesPastTheFileSizeLimitAreReportedWithExitCode4) {
  struct Case {
    const char* keyword;
    const char* target;    // holds 300 recipes of its own from the scan
    const char* source;    // 100 small recipes, converted into the target
    const char* too_big;   // the file that passes the limit
  };
  const Case cases[] = {
      {"LD", "LARDERLY", "OTHER", "LARDERLY"},    // a single-pass conversion
      {"MM", "MEALMAST", "TABULET", "MEALMAST"},  // a two-pass conversion
      {"CC", "COMPCHEF", "LARDERLY", "COMPCHEF"},  // the conversion to CompuChef
  };
  for (const Case& c : cases) {
    ScratchDir here;
    InstallReferenceLists(here.path());
    std::string input;
    for (int i = 0; i < 300; ++i) input += Split(c.target).recipe;
    for (int i = 0; i < 100; ++i) input += Split(c.source).recipe;
    WriteFile(here.File("IN.TXT"), Dos(input));
    // The limit lets the target hold what the scan copied, and a little more
    // than every other file of the run needs, but not the converted recipes.
    ASSERT_EQ(RunRecxlate(here.path(), {}, "IN.TXT\n").exit_code, 0);
    size_t copied = ReadFile(here.File(c.target)).size();
    ChildOptions options;
    options.args = {c.keyword};
    options.typed = "IN.TXT\n";
    options.file_size_limit = copied + 64;
    ChildResult run = RunChild(here.path(), options);
    EXPECT_EQ(run.exit_code, 4) << c.keyword;
    EXPECT_TRUE(run.output.ends_with(std::string("Unable to write ") + c.too_big + "!\n"))
        << c.keyword << ": " << run.output.substr(run.output.rfind("EOF"));
    EXPECT_FALSE(FileExists(here.File("TEMPBOOK"))) << c.keyword;
  }
}

TEST_F(FileFault, SourcePastTheFileSizeLimitIsReportedBeforeItIsReadBack) {
  WriteFile(dir.File("IN.TXT"), Dos(Padded(Split("MRS-MAST").recipe, 200)));
  ChildOptions options;
  options.args = {"LD"};
  options.typed = "IN.TXT\n";
  options.file_size_limit = 8 * 1024;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_TRUE(run.output.ends_with("There were 0 Other Recipes\nUnable to write MRS-MAST!\n"))
      << run.output.substr(run.output.rfind("EOF"));
}

TEST_F(FileFault, SplitFileOnAFullDiskIsReportedWithExitCode4) {
  ScratchDir outside;
  SmallDisk disk(dir.path());
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  InstallReferenceLists(dir.path());
  // The input lies elsewhere; the split file does not fit what is left.
  const std::string input = BigLarderlyRecipe(1500);
  WriteFile(outside.File("BOOK.TXT"), input);
  ASSERT_EQ(::symlink(outside.File("BOOK.TXT").c_str(), dir.File("IN.TXT").c_str()), 0);
  RunResult run = RunRecxlate(dir.path(), {}, "IN.TXT\n");
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_TRUE(run.output.ends_with("Unable to write LARDERLY!\n")) << run.output;
  EXPECT_EQ(ReadFile(outside.File("BOOK.TXT")), input);
}

TEST_F(FileFault, WorkFileOnAFullDiskIsReportedAndRemoved) {
  ScratchDir outside;
  SmallDisk disk(dir.path());
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  InstallReferenceLists(dir.path());
  // LARDERLY fits; its conversion's work file does not.
  WriteFile(outside.File("BOOK.TXT"), BigLarderlyRecipe(700));
  ASSERT_EQ(::symlink(outside.File("BOOK.TXT").c_str(), dir.File("IN.TXT").c_str()), 0);
  for (const char* keyword : {"MM", "CC"}) {
    RunResult run = RunRecxlate(dir.path(), {keyword}, "IN.TXT\n");
    EXPECT_EQ(run.exit_code, 4) << keyword;
    EXPECT_TRUE(run.output.ends_with("Unable to write TEMPBOOK!\n")) << run.output;
    EXPECT_FALSE(FileExists(dir.File("TEMPBOOK"))) << keyword;
    ::unlink(dir.File("TEMPBOOK").c_str());
  }
}

// One run of a two-pass conversion on a disk of each size from 40 to 240
// KiB, of a recipe of 6,000 text lines that a second pass may hold back
// (spilling past 4,096). Each size fills the disk at another write: the
// split file, TEMPBOOK, the spill of the held lines or the target.
struct TwoPassCase {
  const char* keyword;
  const char* target;
  std::string start;
  std::string end;
};
const TwoPassCase kTwoPassCases[] = {
    {"MM", "MEALMAST", "---Begin\r\n", "---End\r\n"},
    {"CC", "COMPCHEF", "-Begin Recipe Export- Larderly version 0.96 Beta A\r\nTitle: Stew\r\n",
     "-End Recipe Export-\r\n"},
};

struct FullDiskRun {
  int size_kb;
  int exit_code;
  std::string last_line;
  bool nothing_lost;  // the target as on a roomy disk
  bool work_file_left;
};

std::vector<FullDiskRun> RunOnDisksOfEverySize(const TwoPassCase& c) {
  ScratchDir outside, roomy;
  std::string input = c.start;
  for (int i = 0; i < 6000; ++i) input += "stir well\r\n";
  input += c.end;
  WriteFile(outside.File("BOOK.TXT"), input);
  InstallReferenceLists(roomy.path());
  ::symlink(outside.File("BOOK.TXT").c_str(), roomy.File("IN.TXT").c_str());
  if (RunRecxlate(roomy.path(), {c.keyword}, "IN.TXT\n").exit_code != 0) return {};
  const std::string converted = ReadFile(roomy.File(c.target));
  std::vector<FullDiskRun> runs;
  for (int size_kb = 40; size_kb <= 240; size_kb += 8) {
    ScratchDir here;
    SmallDisk disk(here.path(), size_kb);
    if (!disk.mounted()) return {};
    InstallReferenceLists(here.path());
    ::symlink(outside.File("BOOK.TXT").c_str(), here.File("IN.TXT").c_str());
    RunResult run = RunRecxlate(here.path(), {c.keyword}, "IN.TXT\n");
    runs.push_back({size_kb, run.exit_code,
                    run.output.substr(run.output.rfind('\n', run.output.size() - 2) + 1),
                    ReadFile(here.File(c.target)) == converted,
                    FileExists(here.File("TEMPBOOK"))});
  }
  return runs;
}

TEST_F(FileFault, DiskThatFillsAtAnyPointOfATwoPassConversionIsReported) {
  for (const TwoPassCase& c : kTwoPassCases) {
    std::vector<FullDiskRun> runs = RunOnDisksOfEverySize(c);
    if (runs.empty()) GTEST_SKIP() << "no permission to mount a small file system";
    // Whichever write fails, the run either loses nothing or names the file.
    for (const FullDiskRun& run : runs) {
      if (run.exit_code == 0) {
        EXPECT_TRUE(run.nothing_lost) << c.keyword << " " << run.size_kb << " KiB";
        continue;
      }
      EXPECT_EQ(run.exit_code, 4) << c.keyword << " " << run.size_kb << " KiB";
      EXPECT_TRUE(run.last_line.starts_with("Unable to write ") &&
                  run.last_line.ends_with("!\n"))
          << c.keyword << " " << run.size_kb << " KiB: " << run.last_line;
    }
  }
}

// TEMPBOOK belongs to the run: whichever write fills the disk, no stop leaves
// it behind.
TEST_F(FileFault, DiskThatFillsDuringTheSecondPassLeavesNoWorkFile) {
  for (const TwoPassCase& c : kTwoPassCases) {
    std::vector<FullDiskRun> runs = RunOnDisksOfEverySize(c);
    if (runs.empty()) GTEST_SKIP() << "no permission to mount a small file system";
    for (const FullDiskRun& run : runs) {
      EXPECT_FALSE(run.work_file_left)
          << c.keyword << " " << run.size_kb << " KiB: " << run.last_line;
    }
  }
}

// The lines a second pass holds back past its first few thousand wait in a
// spill file; a full /tmp must neither lose them nor pass unreported.
TEST_F(FileFault, FullTemporaryFolderLosesNoLineQuietly) {
  // One line of 2 MB in an Other recipe: 25,317 pieces held by the second pass.
  std::string input = "---Begin\r\n" + std::string(2000000, 'x') + "\r\n---End\r\n";
  WriteFile(dir.File("IN.TXT"), input);
  ChildOptions options;
  options.args = {"MM"};
  options.typed = "IN.TXT\n";
  ChildResult roomy = RunChild(dir.path(), options);
  ASSERT_EQ(roomy.exit_code, 0);
  const std::string converted = ReadFile(dir.File("MEALMAST"));
  options.full_tmp = true;
  // The small /tmp hides whatever lies under /tmp, the program included.
  if (std::string_view(RECXLATE_BINARY).starts_with(
          std::filesystem::temp_directory_path().string() + "/")) {
    GTEST_SKIP() << "the program under test lies in the temporary folder";
  }
  ChildResult full = RunChild(dir.path(), options);
  if (full.exit_code == kChildSetUpFailed) GTEST_SKIP() << "no permission to mount a small /tmp";
  // Either every line arrives, or the run says which file is incomplete.
  if (full.exit_code == 0) {
    std::string got = ReadFile(dir.File("MEALMAST"));
    EXPECT_TRUE(got == converted) << "MEALMAST has " << got.size() << " bytes, not "
                                  << converted.size();
  } else {
    EXPECT_EQ(full.exit_code, 4);
    EXPECT_NE(full.output.substr(full.output.rfind('\n', full.output.size() - 2) + 1)
                  .find("Unable to write "),
              std::string::npos)
        << full.output.substr(full.output.rfind('\r') + 1);
  }
}

// A named pipe waits for a second process when it is opened: in the place of
// the input, a split file or TEMPBOOK it must stop the run, not hang it.
TEST_F(FileFault, NamedPipeInPlaceOfAFileStopsTheRunInsteadOfHanging) {
  struct Case {
    const char* pipe;
    const char* keyword;
    int exit_code;
    const char* message;
  };
  const Case cases[] = {
      {"IN.TXT", "", 1, "No such file!\n"},
      {"OTHER", "", 2, "Unable to open OTHER file!\n"},
      {"TEMPBOOK", "MM", 3, "Unable to open translate files!\n"},
  };
  for (const Case& c : cases) {
    ScratchDir here;
    InstallReferenceLists(here.path());
    WriteFile(here.File("IN.TXT"), Dos(Split("LARDERLY").recipe));
    ::unlink(here.File(c.pipe).c_str());
    ASSERT_EQ(::mkfifo(here.File(c.pipe).c_str(), 0644), 0);
    ChildOptions options;
    if (*c.keyword) options.args = {c.keyword};
    options.typed = "IN.TXT\n";
    options.time_limit = 10;
    ChildResult run = RunChild(here.path(), options);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.pipe << (run.exit_code == 128 + SIGALRM ? ": hangs" : "");
    EXPECT_TRUE(run.output.ends_with(c.message)) << c.pipe;
  }
}

// A file size limit (ulimit -f) must not end the run with SIGXFSZ before the
// checked close can report the file.
TEST_F(FileFault, FileSizeLimitIsReportedLikeAFullDisk) {
  // 6,600 lines of 80 characters: 528,000 bytes in OTHER, about 170,000 of
  // progress lines on the console, against a limit of 256 KiB.
  std::string input = "---Begin\r\n";
  for (int i = 0; i < 6600; ++i) input += std::string(78, 'x') + "\r\n";
  input += "---End\r\n";
  WriteFile(dir.File("IN.TXT"), input);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  options.file_size_limit = 256 * 1024;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_TRUE(run.output.ends_with("Unable to write OTHER!\n"))
      << run.output.substr(run.output.rfind('\r') + 1);
}

TEST_F(FileFault, DirectoryThatCannotBeListedStopsWithExitCode1BeforeThePrompt) {
  // Root reads any directory, so the run is made as an ordinary user.
  uid_t user = ::geteuid() == 0 ? 65534 : 0;
  ::chmod(dir.path().c_str(), 0333);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  options.uid = user;
  ChildResult run = RunChild(dir.path(), options);
  if (run.exit_code == kChildSetUpFailed) GTEST_SKIP() << "cannot run as another user here";
  if (run.exit_code == kChildExecFailed) {
    GTEST_SKIP() << "user " << user << " cannot start a copy of the program in "
                 << std::filesystem::temp_directory_path()
                 << " (not reachable by that user, or mounted without exec)";
  }
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.output, "\n  ERROR reading current drive - aborting program.\n");
}

TEST_F(FileFault, ClosedStandardOutputNeitherStopsTheRunNorEntersASplitFile) {
  const std::string input = Dos(Split("LARDERLY").recipe + Split("OTHER").recipe);
  WriteFile(dir.File("IN.TXT"), input);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  options.close_stdout = true;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(dir.File("LARDERLY")), Dos(Split("LARDERLY").recipe));
  EXPECT_EQ(ReadFile(dir.File("OTHER")), Dos(Split("OTHER").recipe));
  EXPECT_EQ(ReadFile(dir.File("IN.TXT")), input);
}

}  // namespace
