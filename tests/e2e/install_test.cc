// The installation and the Debian package: what they hold and where, and
// that the installed program converts the installed sample.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

// Every file an installation holds, relative to its prefix: the manual page
// compressed and the copyright file in the package's documentation folder,
// as a Debian package has them.
const std::set<std::string> kInstalledFiles = {
    "bin/recxlate",
    "share/doc/recxlate/copyright",
    "share/man/man1/recxlate.1.gz",
    "share/recxlate/COOKBOOK.TXT",
    "share/recxlate/INGRLIST.TXT",
    "share/recxlate/MEASLIST.TXT",
};

// What the program says after splitting the sample: its 23 recipes by format.
const char kSampleSummary[] =
    "\nEOF\n"
    "iFlagLD is 0\n"
    "There were 4 Larderly Recipes\n"
    "There were 4 MealMaster Recipes\n"
    "There were 3 CompuChef Recipes\n"
    "There were 3 MRS Recipes\n"
    "There were 3 Tabulet Recipes\n"
    "There were 3 Vittles Recipes\n"
    "There were 3 Other Recipes\n";

// A command's standard output and standard error.
ShellResult RunCommand(const std::string& command) { return RunShell(command + " 2>&1"); }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The installed manual page as man reads it, and whether it was compressed
// without a name or time in its header, so that a package built again holds
// the same bytes.
std::string Uncompressed(const std::string& gz) {
  return RunShell("gzip -dc " + Quoted(gz)).output;
}

bool HeaderHoldsNoNameOrTime(const std::string& gz) {
  std::string bytes = ReadFile(gz);
  const char kFlagName = 0x08;  // FNAME in the flag byte
  return bytes.size() > 10 && (bytes[3] & kFlagName) == 0 &&
         bytes.substr(4, 4) == std::string(4, '\0');
}

// The build tree of the program under test, and a command it was configured with.
std::string BuildDir() { return fs::path(RECXLATE_BINARY).parent_path().string(); }

std::string CacheEntry(const std::string& name) {
  std::ifstream cache(BuildDir() + "/CMakeCache.txt");
  std::string line;
  while (std::getline(cache, line)) {
    if (line.starts_with(name + ":")) return line.substr(line.find('=') + 1);
  }
  return std::string();
}

std::set<std::string> FilesUnder(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  }
  return files;
}

// Installs the build tree into a fresh prefix.
class Install : public testing::Test {
 protected:
  void SetUp() override {
    std::string cmake = CacheEntry("CMAKE_COMMAND");
    ASSERT_FALSE(cmake.empty()) << "no CMakeCache.txt in " << BuildDir();
    ShellResult install = RunCommand(Quoted(cmake) + " --install " + Quoted(BuildDir()) +
                                   " --prefix " + Quoted(prefix.path()));
    ASSERT_EQ(install.exit_code, 0) << install.output;
  }
  ScratchDir prefix;
};

TEST_F(Install, PutsTheProgramManualPageListsAndSampleUnderThePrefix) {
  EXPECT_EQ(FilesUnder(prefix.path()), kInstalledFiles);
  EXPECT_EQ(::access(prefix.File("bin/recxlate").c_str(), X_OK), 0);
  EXPECT_EQ(Uncompressed(prefix.File("share/man/man1/recxlate.1.gz")),
            ReadFile(SourcePath("man/recxlate.1")));
  EXPECT_TRUE(HeaderHoldsNoNameOrTime(prefix.File("share/man/man1/recxlate.1.gz")));
  EXPECT_EQ(ReadFile(prefix.File("share/doc/recxlate/copyright")),
            ReadFile(SourcePath("packaging/copyright")));
  for (const char* list : {"MEASLIST.TXT", "INGRLIST.TXT"}) {
    EXPECT_EQ(ReadFile(prefix.File(std::string("share/recxlate/") + list)),
              ReadFile(SourcePath(std::string("data/") + list)))
        << list;
  }
  EXPECT_EQ(ReadFile(prefix.File("share/recxlate/COOKBOOK.TXT")),
            ReadFile(SourcePath("examples/COOKBOOK.TXT")));
}

TEST_F(Install, InstalledProgramConvertsTheInstalledSample) {
  ScratchDir work;
  for (const char* file : {"COOKBOOK.TXT", "MEASLIST.TXT", "INGRLIST.TXT"}) {
    fs::copy_file(prefix.File(std::string("share/recxlate/") + file), work.File(file));
  }
  // Standard output only: the run's summary on standard error is no console text.
  ShellResult run = RunShell("cd " + Quoted(work.path()) + " && echo COOKBOOK.TXT | " +
                             Quoted(prefix.File("bin/recxlate")) + " MM");
  ASSERT_EQ(run.exit_code, 0) << run.output;
  std::string summary = FromSummary(run.output);
  EXPECT_TRUE(summary.starts_with(kSampleSummary)) << summary;
  EXPECT_TRUE(summary.ends_with("\n\nEnd of conversions to MealMaster\n")) << summary;
  EXPECT_FALSE(FileExists(work.File("TEMPBOOK")));

  // The installed program is the one built here: the same input gives the
  // same Meal-Master file.
  ScratchDir built;
  InstallReferenceLists(built.path());
  fs::copy_file(SourcePath("examples/COOKBOOK.TXT"), built.File("COOKBOOK.TXT"));
  ASSERT_EQ(RunRecxlate(built.path(), {"MM"}, "COOKBOOK.TXT\n").exit_code, 0);
  EXPECT_FALSE(ReadFile(work.File("MEALMAST")).empty());
  EXPECT_EQ(ReadFile(work.File("MEALMAST")), ReadFile(built.File("MEALMAST")));
}

TEST(DebianPackage, HoldsTheInstalledFilesUnderUsrAndItsProgramRuns) {
  std::string cpack = CacheEntry("CMAKE_CPACK_COMMAND");
  if (cpack.empty() || RunCommand("command -v dpkg-deb").exit_code != 0) {
    GTEST_SKIP() << "cpack or dpkg-deb is missing";
  }
  ScratchDir out;
  ShellResult pack = RunCommand(Quoted(cpack) + " -G DEB --config " +
                              Quoted(BuildDir() + "/CPackConfig.cmake") + " -B " +
                              Quoted(out.path()));
  ASSERT_EQ(pack.exit_code, 0) << pack.output;
  std::string deb;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    if (entry.path().extension() == ".deb") deb = entry.path().string();
  }
  ASSERT_FALSE(deb.empty()) << pack.output;

  ShellResult name = RunCommand("dpkg-deb -f " + Quoted(deb) + " Package");
  EXPECT_EQ(name.output, "recxlate\n");

  ScratchDir unpacked;
  ShellResult extract = RunCommand("dpkg-deb -x " + Quoted(deb) + " " + Quoted(unpacked.path()));
  ASSERT_EQ(extract.exit_code, 0) << extract.output;
  std::set<std::string> expected;
  for (const std::string& file : kInstalledFiles) expected.insert("usr/" + file);
  EXPECT_EQ(FilesUnder(unpacked.path()), expected);
  EXPECT_EQ(Uncompressed(unpacked.File("usr/share/man/man1/recxlate.1.gz")),
            ReadFile(SourcePath("man/recxlate.1")));

  ScratchDir work;
  for (const char* file : {"COOKBOOK.TXT", "MEASLIST.TXT", "INGRLIST.TXT"}) {
    fs::copy_file(unpacked.File(std::string("usr/share/recxlate/") + file), work.File(file));
  }
  ShellResult run = RunShell("cd " + Quoted(work.path()) + " && echo COOKBOOK.TXT | " +
                             Quoted(unpacked.File("usr/bin/recxlate")));
  ASSERT_EQ(run.exit_code, 0) << run.output;
  EXPECT_EQ(FromSummary(run.output), kSampleSummary);
}

}  // namespace
