// Runs that cannot save several files whole: every file the disk could not
// take is named, one "Unable to write NAME!" line each in the order of the
// closing (LARDERLY, MEALMAST, COMPCHEF, MRS-MAST, TABULET, VITTLES, OTHER),
// the reason of each on standard error, and the run ends with exit code 4
// (a stop for another reason keeps its own code and names them after its
// message).
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_run.h"
#include "small_disk.h"
#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

std::string Named(const std::vector<std::string>& files) {
  std::string lines;
  for (const std::string& file : files) lines += "Unable to write " + file + "!\n";
  return lines;
}

// Recipes of 200 body lines, about 13 KiB each, in the split files given.
std::string BigRecipes(const std::vector<std::string>& files) {
  std::string input;
  for (const std::string& file : files) input += Padded(Split(file).recipe, 200);
  return Dos(input);
}

TEST(DamagedFiles, EveryFilePastTheFileSizeLimitIsNamed) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  // In the order of the input, not of the closing.
  WriteFile(dir.File("IN.TXT"), BigRecipes({"OTHER", "LARDERLY", "TABULET", "MRS-MAST"}) +
                                    Dos(Split("VITTLES").recipe));
  ChildOptions options;
  options.typed = "IN.TXT\n";
  options.file_size_limit = 8 * 1024;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 1, 0, 0, 1, 1, 1, 1) +
                                         Named({"LARDERLY", "MRS-MAST", "TABULET", "OTHER"}));
  for (const char* file : {"LARDERLY", "MRS-MAST", "TABULET", "OTHER"}) {
    EXPECT_NE(run.errors.find(std::string("recxlate: ") + file + ": file too large; the file is incomplete\n"),
              std::string::npos)
        << file << ": " << run.errors;
  }
  // The small one is whole.
  EXPECT_EQ(ReadFile(dir.File("VITTLES")), Dos(Split("VITTLES").recipe));
}

// The conversion to CompuChef reads LARDERLY back and appends to COMPCHEF;
// the split files it does not touch are closed only at the end, and each of
// them is named there too.
TEST(DamagedFiles, FilesLeftOpenUntilTheEndOfAConversionAreNamedToo) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.TXT"), Dos(Split("LARDERLY").recipe) +
                                    BigRecipes({"MRS-MAST", "TABULET", "VITTLES", "OTHER"}));
  ChildOptions options;
  options.args = {"CC"};
  options.typed = "IN.TXT\n";
  options.file_size_limit = 8 * 1024;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_TRUE(run.output.ends_with("\n\nEnd of Conversions to CompuChef\n" +
                                   Named({"MRS-MAST", "TABULET", "VITTLES", "OTHER"})))
      << run.output.substr(run.output.rfind("EOF"));
}

// A stop for another reason still closes every file it leaves open, names
// each one it could not save after its own message, and keeps its own exit
// code.
TEST(DamagedFiles, StopForAnotherReasonNamesTheFilesItCouldNotSave) {
  ScratchDir dir;
  InstallReferenceLists(dir.path());
  WriteFile(dir.File("IN.TXT"), Dos(Split("LARDERLY").recipe) + BigRecipes({"OTHER"}));
  ::mkdir(dir.File("TEMPBOOK").c_str(), 0755);  // the first conversion cannot make it
  ChildOptions options;
  options.args = {"MM"};
  options.typed = "IN.TXT\n";
  options.file_size_limit = 8 * 1024;
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 3);
  EXPECT_EQ(FromSummary(run.output), SummaryText(0, 1, 0, 0, 0, 0, 0, 1) +
                                         "Unable to open translate files!\n" + Named({"OTHER"}));
  EXPECT_NE(run.errors.find("recxlate: TEMPBOOK: is a directory\n"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("recxlate: incomplete split files: MEALMAST\n"), std::string::npos)
      << run.errors;
}

TEST(DamagedFiles, EveryFileThatDoesNotFitOnAFullDiskIsNamed) {
  ScratchDir outside, dir;
  SmallDisk disk(dir.path());
  if (!disk.mounted()) GTEST_SKIP() << "no permission to mount a small file system";
  InstallReferenceLists(dir.path());
  // LARDERLY alone, at about 110 KiB, is more than the disk of 64 KiB holds;
  // nothing is left for MRS-MAST and OTHER, saved after it.
  WriteFile(outside.File("BOOK.TXT"),
            Dos(Padded(Split("LARDERLY").recipe, 1800)) + BigRecipes({"OTHER"}) +
                Dos(Split("MRS-MAST").recipe));
  ASSERT_EQ(::symlink(outside.File("BOOK.TXT").c_str(), dir.File("IN.TXT").c_str()), 0);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(dir.path(), options);
  EXPECT_EQ(run.exit_code, 4);
  EXPECT_EQ(FromSummary(run.output),
            SummaryText(0, 1, 0, 0, 1, 0, 0, 1) + Named({"LARDERLY", "MRS-MAST", "OTHER"}))
      << run.errors;
}

}  // namespace
