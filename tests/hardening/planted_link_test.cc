// Links planted in the folder where the run writes: nothing is written
// through a symbolic link. A split file that is a link, or a read-only split
// file, is refused like one that cannot be created; a TEMPBOOK that is a
// link or a leftover is removed (the link, not what it points to) and made
// anew.
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "child_run.h"
#include "split_file_recipes.h"
#include "support/test_support.h"

namespace {

const char kOutsideText[] = "a file outside the folder\r\n";

// A split file taken by `plant` is refused with its message and exit code 2,
// nothing having been written into it: the files created before it are
// there and empty, the later ones are not made.
void ExpectRefused(const char* what, void (*plant)(const std::string& path)) {
  for (size_t taken = 0; taken < std::size(kSplitFiles); ++taken) {
    const SplitFile& file = kSplitFiles[taken];
    ScratchDir here, outside;
    InstallReferenceLists(here.path());
    WriteFile(here.File("IN.TXT"), Dos(file.recipe));
    WriteFile(outside.File("TARGET"), kOutsideText);
    ::symlink(outside.File("TARGET").c_str(), here.File("OUTSIDE").c_str());
    plant(here.File(file.name));
    ChildOptions options;
    options.typed = "IN.TXT\n";
    ChildResult run = RunChild(here.path(), options);
    EXPECT_EQ(run.exit_code, 2) << what << " " << file.name;
    EXPECT_TRUE(run.output.ends_with(std::string("Input File Name: ") + file.cannot_create))
        << what << " " << file.name << ": " << run.output;
    EXPECT_NE(run.errors.find(std::string("recxlate: ") + file.name + ": is "), std::string::npos)
        << run.errors;
    EXPECT_EQ(ReadFile(outside.File("TARGET")), kOutsideText) << what << " " << file.name;
    for (size_t i = 0; i < std::size(kSplitFiles); ++i) {
      if (i < taken) {
        EXPECT_EQ(ReadFile(here.File(kSplitFiles[i].name)), "") << kSplitFiles[i].name;
      } else if (i > taken) {
        EXPECT_FALSE(FileExists(here.File(kSplitFiles[i].name))) << kSplitFiles[i].name;
      }
    }
  }
}

TEST(PlantedLink, SplitFileThatIsALinkIsRefusedWithExitCode2) {
  ExpectRefused("a link to a file outside", [](const std::string& path) {
    ::symlink(path.substr(0, path.rfind('/')).append("/OUTSIDE").c_str(), path.c_str());
  });
}

TEST(PlantedLink, SplitFileThatIsALinkToNothingIsNotCreatedThroughIt) {
  ScratchDir here, outside;
  InstallReferenceLists(here.path());
  WriteFile(here.File("IN.TXT"), Dos(Split("LARDERLY").recipe));
  ::symlink(outside.File("NEW").c_str(), here.File("LARDERLY").c_str());
  ChildOptions options;
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(here.path(), options);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_TRUE(run.output.ends_with("Input File Name: Unable to open files!\n")) << run.output;
  EXPECT_FALSE(FileExists(outside.File("NEW")));
}

// What the folder listing shows as read-only is refused whoever runs the
// program, root included, and keeps what it holds.
TEST(PlantedLink, ReadOnlySplitFileIsRefusedWithExitCode2AndKept) {
  ExpectRefused("a read-only file", [](const std::string& path) {
    WriteFile(path, "kept\r\n");
    ::chmod(path.c_str(), 0444);
  });
  ScratchDir here;
  InstallReferenceLists(here.path());
  WriteFile(here.File("IN.TXT"), Dos(Split("OTHER").recipe));
  WriteFile(here.File("OTHER"), "kept\r\n");
  ::chmod(here.File("OTHER").c_str(), 0444);
  ChildOptions options;
  options.typed = "IN.TXT\n";
  ChildResult run = RunChild(here.path(), options);
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(ReadFile(here.File("OTHER")), "kept\r\n");
  EXPECT_NE(run.errors.find("recxlate: OTHER: is read-only"), std::string::npos) << run.errors;
}

// The conversions through TEMPBOOK give the same target with a TEMPBOOK
// planted beforehand as without one; what a link pointed to is unchanged,
// and no TEMPBOOK is left.
TEST(PlantedLink, WorkFileThatIsALinkOrALeftoverIsRemovedAndMadeAnew) {
  struct Case {
    const char* what;
    void (*plant)(const std::string& path, const std::string& outside);
  };
  const Case plants[] = {
      {"a link to a file outside",
       [](const std::string& path, const std::string& outside) {
         ::symlink(outside.c_str(), path.c_str());
       }},
      {"a link to nothing",
       [](const std::string& path, const std::string& outside) {
         ::symlink((outside + ".new").c_str(), path.c_str());
       }},
      {"a read-only leftover of a stopped run",
       [](const std::string& path, const std::string&) {
         WriteFile(path, "old work\r\n");
         ::chmod(path.c_str(), 0444);
       }},
  };
  const std::string input = Dos(Split("LARDERLY").recipe + Split("OTHER").recipe);
  for (const char* keyword : {"MM", "CC"}) {
    ScratchDir clean;
    InstallReferenceLists(clean.path());
    WriteFile(clean.File("IN.TXT"), input);
    ASSERT_EQ(RunRecxlate(clean.path(), {keyword}, "IN.TXT\n").exit_code, 0);
    const char* target = std::string(keyword) == "MM" ? "MEALMAST" : "COMPCHEF";
    for (const Case& plant : plants) {
      ScratchDir here, outside;
      InstallReferenceLists(here.path());
      WriteFile(here.File("IN.TXT"), input);
      WriteFile(outside.File("TARGET"), kOutsideText);
      plant.plant(here.File("TEMPBOOK"), outside.File("TARGET"));
      RunResult run = RunRecxlate(here.path(), {keyword}, "IN.TXT\n");
      EXPECT_EQ(run.exit_code, 0) << keyword << " " << plant.what;
      EXPECT_EQ(ReadFile(here.File(target)), ReadFile(clean.File(target)))
          << keyword << " " << plant.what;
      EXPECT_EQ(ReadFile(outside.File("TARGET")), kOutsideText) << keyword << " " << plant.what;
      EXPECT_FALSE(FileExists(outside.File("TARGET.new"))) << keyword << " " << plant.what;
      EXPECT_FALSE(FileExists(here.File("TEMPBOOK"))) << keyword << " " << plant.what;
    }
  }
}

}  // namespace
