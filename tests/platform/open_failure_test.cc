// Why a file could not be opened or written, in the words a message line
// shows: the system's reason with a small first letter, what a name is when
// it is no regular file, and names and arguments quoted where a blank or a
// control byte would hide.
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

#include "platform/dos_file.h"
#include "platform/message_text.h"
#include "support/test_support.h"

namespace {

TEST(SystemReason, IsTheSystemsTextWithASmallFirstLetter) {
  EXPECT_EQ(SystemReason(EISDIR), "is a directory");
  EXPECT_EQ(SystemReason(EACCES), "permission denied");
  EXPECT_EQ(SystemReason(ENOSPC), "no space left on device");
  // Only files are opened by name, so a missing one is "no such file".
  EXPECT_EQ(SystemReason(ENOENT), "no such file");
}

TEST(KindReason, SaysWhatANameIsThatIsNoRegularFile) {
  EXPECT_EQ(KindReason(S_IFDIR), "is a directory");
  EXPECT_EQ(KindReason(S_IFCHR), "is a character device, not a regular file");
  EXPECT_EQ(KindReason(S_IFBLK), "is a block device, not a regular file");
  EXPECT_EQ(KindReason(S_IFIFO), "is a named pipe, not a regular file");
  EXPECT_EQ(KindReason(S_IFSOCK), "is a socket, not a regular file");
}

TEST(ShownName, IsBareWhenPlainAndQuotedWhenSomethingWouldHide) {
  struct Case {
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"COOKBOOK.TXT", "COOKBOOK.TXT"},
      {"MY BOOK.TXT", "MY BOOK.TXT"},
      {"sub/in.txt", "sub/in.txt"},
      {"", "\"\""},
      {"BOOK ", "\"BOOK \""},
      {" BOOK", "\" BOOK\""},
      {"A\tB", "\"A\\x09B\""},
      {"A\nB", "\"A\\x0AB\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      // UTF-8 characters are shown; bytes that are none, and the C1 controls
      // that a terminal would act on, are written out.
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE2\x80\x94"
       "dash",
       "\xE2\x80\x94"
       "dash"},
      {"bad\xFF", "\"bad\\xFF\""},
      {"\xC0\xAF", "\"\\xC0\\xAF\""},
      {"csi\xC2\x9B", "\"csi\\xC2\\x9B\""},
      {"cut\xC3", "\"cut\\xC3\""},
      {"\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
      {std::string(201, 'n'), "\"" + std::string(200, 'n') + "...\""},
      {std::string(203, 'n'), "\"" + std::string(200, 'n') + "...\""},
      {std::string(200, 'n'), std::string(200, 'n')},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownName(c.name), c.shown) << c.name;
}

TEST(OpenFailure, NamesTheFileAndTheReason) {
  ScratchDir dir(true);
  ::mkdir("FOLDER", 0755);
  ::mkfifo("PIPE", 0644);
  ::symlink("/dev/zero", "ZERO");
  struct Case {
    const char* name;
    const char* failure;
  };
  const Case cases[] = {
      {"ABSENT", "ABSENT: no such file"},
      {"FOLDER", "FOLDER: is a directory"},
      {"PIPE", "PIPE: is a named pipe, not a regular file"},
      {"ZERO", "ZERO: is a character device, not a regular file"},
      {"/dev/zero", "/dev/zero: is a character device, not a regular file"},
      {"", "\"\": no such file"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosFile::OpenForReading(c.name), nullptr) << c.name;
    EXPECT_EQ(LastOpenFailure(), c.failure);
  }
  // Writing: a folder or a pipe without a reader is refused too; a device is
  // written to.
  EXPECT_EQ(DosFile::OpenForWriting("FOLDER"), nullptr);
  EXPECT_EQ(LastOpenFailure(), "FOLDER: is a directory");
  EXPECT_EQ(DosFile::OpenForWriting("PIPE"), nullptr);
  EXPECT_EQ(LastOpenFailure(), "PIPE: is a named pipe, not a regular file");
  EXPECT_NE(DosFile::OpenForWriting("/dev/null"), nullptr);
}

TEST(OpenFailure, RegularFileAndALinkToOneAreRead) {
  ScratchDir dir(true);
  WriteFile("BOOK", "line\n");
  ::symlink("BOOK", "LINK");
  EXPECT_NE(DosFile::OpenForReading("BOOK"), nullptr);
  EXPECT_NE(DosFile::OpenForReading("LINK"), nullptr);
}

TEST(WriteFailure, NamesTheFileAndTheReasonOfTheFirstFailedWrite) {
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting("/dev/full");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Failure(), "");
  file->Write("lost\n");
  EXPECT_FALSE(file->Close());
  EXPECT_EQ(file->Failure(), "/dev/full: no space left on device");
}

}  // namespace
