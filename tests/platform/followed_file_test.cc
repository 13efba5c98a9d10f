// A file read as it is written: the reader on another thread gets the lines
// a reader of the finished file gets, however the writer's blocks fall, and
// meets the end only when the writer is closed or lets it go. And a file
// written taken back to an earlier place.
#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dos_file.h"
#include "support/test_support.h"

namespace {

// Lines of many lengths with lone carriage returns, some past the limit of
// a whole-line read, and a last line without a line end.
std::string MixedText(size_t size) {
  std::string text;
  for (int i = 0; text.size() < size; ++i) {
    std::string body(i % 89 == 0 ? 70000 + i : i % 211, static_cast<char>('a' + i % 26));
    if (i % 5 == 0) body += '\r';
    text += body + "\n";
  }
  return text + "last";
}

std::vector<std::string> WholeLines(DosFile& file) {
  std::vector<std::string> lines;
  std::string spare;
  std::string_view view;
  while (file.ReadWholeLineView(view, spare)) lines.emplace_back(view);
  return lines;
}

TEST(FollowedFile, ReaderGetsTheLinesOfTheFinishedFileWhileTheyAreWritten) {
  ScratchDir dir;
  const std::string text = MixedText(3u << 20);
  std::unique_ptr<DosFile> writer = DosFile::CreateNew(dir.File("WORK"));
  ASSERT_TRUE(writer);
  std::unique_ptr<DosFile> follower = writer->OpenFollower();
  ASSERT_TRUE(follower);
  std::vector<std::string> followed;
  std::thread reader([&] { followed = WholeLines(*follower); });
  // Pieces of many sizes, and a flush now and then, so the bytes saved end
  // at many places: inside a line, between a carriage return and its line
  // feed, right after a line end.
  for (size_t at = 0, step = 1; at < text.size(); at += step, step = step * 7 % 100003 + 1) {
    writer->Write(std::string_view(text).substr(at, step));
    if (step % 3 == 0) writer->Flush();
  }
  ASSERT_TRUE(writer->Close());
  reader.join();
  std::unique_ptr<DosFile> finished = DosFile::OpenForReading(dir.File("WORK"));
  ASSERT_TRUE(finished);
  EXPECT_EQ(followed, WholeLines(*finished));
  EXPECT_TRUE(follower->AtEnd());
}

TEST(FollowedFile, CtrlZEndsTheFollowedFileAsItEndsTheFinishedOne) {
  ScratchDir dir;
  std::unique_ptr<DosFile> writer = DosFile::CreateNew(dir.File("WORK"));
  std::unique_ptr<DosFile> follower = writer->OpenFollower();
  writer->Write("one\nt\x1Awo\nthree\n");
  writer->Flush();
  // The reader stops at the Ctrl-Z without waiting for the writer's close.
  EXPECT_EQ(WholeLines(*follower), (std::vector<std::string>{"one\n", "t"}));
  EXPECT_TRUE(writer->Close());
}

TEST(FollowedFile, EndFollowingEndsTheReaderAtTheBytesSaved) {
  ScratchDir dir;
  std::unique_ptr<DosFile> writer = DosFile::CreateNew(dir.File("WORK"));
  std::unique_ptr<DosFile> follower = writer->OpenFollower();
  writer->Write("saved\n");
  writer->Flush();
  writer->Write("still in the block\n");
  writer->EndFollowing();
  EXPECT_EQ(WholeLines(*follower), std::vector<std::string>{"saved\n"});
  EXPECT_TRUE(writer->Close());
}

TEST(FollowedFile, NameThatLeadsElsewhereIsRefused) {
  ScratchDir dir;
  std::unique_ptr<DosFile> writer = DosFile::CreateNew(dir.File("WORK"));
  ASSERT_EQ(std::rename(dir.File("WORK").c_str(), dir.File("MOVED").c_str()), 0);
  WriteFile(dir.File("WORK"), "someone else's\r\n");
  EXPECT_FALSE(writer->OpenFollower());
  EXPECT_NE(LastOpenFailure().find("is no longer the file being written"), std::string::npos)
      << LastOpenFailure();
  ASSERT_EQ(std::remove(dir.File("WORK").c_str()), 0);
  EXPECT_FALSE(writer->OpenFollower());
  EXPECT_TRUE(writer->Close());
}

TEST(DosWrite, GoBackToTakesBackEverythingWrittenSince) {
  ScratchDir dir;
  // Written over an older, longer file.
  WriteFile(dir.File("OUT"), std::string(1u << 20, 'o'));
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  file->Write("kept\n");
  DosFile::Place place = file->SavePlace();
  EXPECT_EQ(ReadFile(dir.File("OUT")), "kept\r\n");
  file->Write(std::string(700000, 'x') + "\n");
  file->GoBackTo(place);
  EXPECT_EQ(ReadFile(dir.File("OUT")), "kept\r\n");
  file->Write("next\n");
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("OUT")), "kept\r\nnext\r\n");
}

TEST(DosWrite, GoBackToForgetsAWriteThatFailedSince) {
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting("/dev/full");
  ASSERT_TRUE(file);
  DosFile::Place place = file->SavePlace();
  file->Write("recipe\n");
  file->SavePlace();
  EXPECT_EQ(file->write_error(), ENOSPC);
  file->GoBackTo(place);
  EXPECT_EQ(file->write_error(), 0);
  EXPECT_TRUE(file->Close());
}

}  // namespace
