// What a stop finds: the files being filled, by name, and the run's own
// files, removed.
#include "platform/stop_cleanup.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/dos_file.h"
#include "support/test_support.h"

namespace {

// Follows written files through opening, marking, closing and removal, and checks what a stop
// would find at each point. The names come as one text with a blank after each, and the returned
// length sets the string's length, so no terminator is needed. The functions share state outside
// the tests, so each test's files must be closed before the next one looks.
std::string NamesBeingFilled() {
  char names[256];
  return std::string(names, NamesOfFilesBeingFilled(names, sizeof names));
}

TEST(StopCleanup, FilesOpenForWritingAreBeingFilledUntilMarkedOrClosed) {
  ScratchDir dir(true);
  std::unique_ptr<DosFile> first = DosFile::OpenForWriting("FIRST");
  std::unique_ptr<DosFile> second = DosFile::OpenForWriting("SECOND");
  std::unique_ptr<DosFile> read = DosFile::OpenForReading("FIRST");
  EXPECT_EQ(NamesBeingFilled(), "FIRST SECOND ");
  EXPECT_EQ(OpenWrittenFiles().size(), 2u);
  MarkFilled(first.get());
  EXPECT_EQ(NamesBeingFilled(), "SECOND ");
  EXPECT_EQ(OpenWrittenFiles().size(), 2u);
  second->Close();
  EXPECT_EQ(NamesBeingFilled(), "");
  first.reset();
  EXPECT_TRUE(OpenWrittenFiles().empty());
}

TEST(StopCleanup, NamesThatDoNotFitAreLeftOut) {
  ScratchDir dir(true);
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting("LARDERLY");
  // Eight bytes hold the name but not the blank after it, so nothing is written.
  char names[8];
  EXPECT_EQ(NamesOfFilesBeingFilled(names, sizeof names), 0u);
}

TEST(StopCleanup, FilesOfTheRunAreRemovedByAStopAndNotNamed) {
  ScratchDir dir(true);
  std::unique_ptr<DosFile> work = DosFile::OpenForWriting("WORK");
  RemoveAtStop("WORK");
  EXPECT_TRUE(IsRemovedAtStop("WORK"));
  EXPECT_EQ(NamesBeingFilled(), "");
  // WORK is still open here, and its removal also forgets the name.
  RemoveFilesOfTheRun();
  EXPECT_FALSE(FileExists(dir.File("WORK")));
  EXPECT_FALSE(IsRemovedAtStop("WORK"));
  work->Close();

  WriteFile(dir.File("KEPT"), "kept");
  RemoveAtStop("KEPT");
  KeepAtStop("KEPT");
  RemoveFilesOfTheRun();
  EXPECT_EQ(ReadFile(dir.File("KEPT")), "kept");
}

}  // namespace
