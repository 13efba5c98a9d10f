// The DOS text-mode reads and writes: line pieces of 79 characters, CR LF,
// Ctrl-Z, the last line without a line end, the read that meets the end, the
// byte-order mark; and the opens for writing that refuse what is in the way.
#include "platform/dos_file.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/block_transfer.h"
#include "support/test_support.h"

namespace {

// Every piece that successive reads deliver, until the read that meets the end.
std::vector<std::string> ReadPieces(const std::string& bytes) {
  ScratchDir dir;
  WriteFile(dir.File("IN"), bytes);
  std::unique_ptr<DosFile> file = DosFile::OpenForReading(dir.File("IN"));
  EXPECT_TRUE(file);
  std::vector<std::string> pieces;
  Line line;
  while (file->ReadLine(line)) pieces.emplace_back(line.view());
  EXPECT_TRUE(file->AtEnd());
  return pieces;
}

using Pieces = std::vector<std::string>;

TEST(DosRead, DropsCarriageReturnOnlyBeforeLineFeed) {
  EXPECT_EQ(ReadPieces("a\r\nb\n"), (Pieces{"a\n", "b\n"}));
  EXPECT_EQ(ReadPieces("a\rb\r\r\n"), (Pieces{"a\rb\r\n"}));
  EXPECT_EQ(ReadPieces("end\r"), (Pieces{"end\r"}));
}

TEST(DosRead, CtrlZEndsTheFile) {
  EXPECT_EQ(ReadPieces("one\r\ntw\x1Ao\r\nthree\r\n"), (Pieces{"one\n", "tw"}));
  EXPECT_EQ(ReadPieces("\x1A" "anything"), Pieces{});
}

// The block read is 64 KiB: a Ctrl-Z on either side of a block's end, or
// right after a carriage return held back at it, ends the file just there.
TEST(DosRead, CtrlZEndsTheFileWhereverTheBlocksEnd) {
  for (size_t at : {65534u, 65535u, 65536u, 65537u, 131072u, 200000u}) {
    for (bool after_cr : {false, true}) {
      std::string lines;
      while (lines.size() < at) lines += std::string(40, 'a' + lines.size() % 26) + "\r\n";
      lines.resize(at);
      if (after_cr) lines.back() = '\r';
      std::string bytes = lines + "\x1A" + "after\r\n";
      std::string expected = FromDos(lines);
      std::string read;
      for (const std::string& piece : ReadPieces(bytes)) read += piece;
      EXPECT_TRUE(read == expected) << at << (after_cr ? " after CR" : "");
    }
  }
}

TEST(DosRead, LineOf79CharactersLeavesItsLineEndToTheNextRead) {
  std::string seventy_nine(79, 'x');
  EXPECT_EQ(ReadPieces(seventy_nine + "\r\n"), (Pieces{seventy_nine, "\n"}));
  std::string seventy_eight(78, 'y');
  EXPECT_EQ(ReadPieces(seventy_eight + "\r\n"), (Pieces{seventy_eight + "\n"}));
}

TEST(DosRead, LongLineArrivesInPiecesOf79) {
  std::string line(79, 'a');
  line += std::string(79, 'b') + "cc";
  EXPECT_EQ(ReadPieces(line + "\n"),
            (Pieces{std::string(79, 'a'), std::string(79, 'b'), "cc\n"}));
}

TEST(DosRead, LastLineWithoutLineEndIsDelivered) {
  EXPECT_EQ(ReadPieces("first\r\nlast"), (Pieces{"first\n", "last"}));
}

// Whole-line reads of the same bytes, with a small limit where one is given.
std::vector<std::string> ReadWholeLines(const std::string& bytes,
                                        size_t limit = DosFile::kWholeLineLimit) {
  ScratchDir dir;
  WriteFile(dir.File("IN"), bytes);
  std::unique_ptr<DosFile> file = DosFile::OpenForReading(dir.File("IN"));
  EXPECT_TRUE(file);
  std::vector<std::string> lines;
  std::string line;
  while (file->ReadWholeLine(line, limit)) lines.push_back(line);
  EXPECT_TRUE(line.empty());
  return lines;
}

TEST(DosRead, WholeLineReadTakesALineOfAnyLengthWithItsLineEnd) {
  std::string long_line = std::string(79, 'a') + std::string(200, 'b');
  EXPECT_EQ(ReadWholeLines(long_line + "\r\nnext\r\nlast"),
            (Pieces{long_line + "\n", "next\n", "last"}));
  EXPECT_EQ(ReadWholeLines(std::string(79, 'x') + "\r\n"), (Pieces{std::string(79, 'x') + "\n"}));
  EXPECT_EQ(ReadWholeLines(""), Pieces{});
}

TEST(DosRead, WholeLineReadStopsAtItsLimit) {
  EXPECT_EQ(ReadWholeLines(std::string(250, 'z') + "\n", 100),
            (Pieces{std::string(100, 'z'), std::string(100, 'z'), std::string(50, 'z') + "\n"}));
}

TEST(DosRead, EmptyFileMeetsTheEndAtOnce) { EXPECT_EQ(ReadPieces(""), Pieces{}); }

TEST(DosRead, BytesOfAnyValuePassAsData) {
  std::string bytes("a\0b\xff\n", 5);
  EXPECT_EQ(ReadPieces(bytes), (Pieces{bytes}));
}

TEST(DosRead, ReadThatDeliversNothingLeavesTheLineAsItWas) {
  ScratchDir dir;
  WriteFile(dir.File("IN"), "only\n");
  std::unique_ptr<DosFile> file = DosFile::OpenForReading(dir.File("IN"));
  Line line;
  ASSERT_TRUE(file->ReadLine(line));
  EXPECT_FALSE(file->AtEnd());
  EXPECT_FALSE(file->ReadLine(line));
  EXPECT_TRUE(file->AtEnd());
  EXPECT_EQ(line.view(), "only\n");
}

TEST(DosRead, CarriageReturnAndLineFeedSplitAcrossBlocksStillPair) {
  // The internal block is 64 KiB; put a CR LF pair on every possible
  // boundary nearby by using lines of a length prime to it.
  std::string text;
  std::string expected;
  for (int i = 0; text.size() < (1u << 19); ++i) {
    std::string body(i % 70, static_cast<char>('a' + i % 26));
    text += body + "\r\n";
    expected += body + "\n";
  }
  std::string joined;
  for (const std::string& piece : ReadPieces(text)) joined += piece;
  EXPECT_EQ(joined, expected);
}

// Lines of every length from none to past two blocks, with CR LF and LF
// ends, lone carriage returns and a last line without a line end: the whole
// lines read and the views read are the lines of the text, each with its one
// line feed, however the blocks fall.
TEST(DosRead, WholeLinesAndViewsAreTheLinesWhereverTheBlocksEnd) {
  std::string bytes;
  std::vector<std::string> expected;
  for (int i = 0; bytes.size() < (1u << 20); ++i) {
    std::string body(i % 97 == 0 ? 150000 + i : i % 300, static_cast<char>('a' + i % 26));
    if (i % 7 == 0) body += '\r';  // a carriage return inside the line
    bool crlf = i % 3 != 0;
    bytes += body + (crlf ? "\r\n" : "\n");
    // Only the carriage return right before the line feed goes.
    if (!crlf && body.ends_with('\r')) body.pop_back();
    // A line past the limit arrives in pieces of the limit.
    for (size_t at = 0; at < body.size() + 1; at += DosFile::kWholeLineLimit) {
      expected.push_back((body + "\n").substr(at, DosFile::kWholeLineLimit));
    }
  }
  bytes += "last";
  expected.push_back("last");

  ScratchDir dir;
  WriteFile(dir.File("IN"), bytes);
  EXPECT_EQ(ReadWholeLines(bytes), expected);
  std::unique_ptr<DosFile> file = DosFile::OpenForReading(dir.File("IN"));
  ASSERT_TRUE(file);
  std::vector<std::string> views;
  std::string spare;
  std::string_view view;
  while (file->ReadWholeLineView(view, spare)) views.emplace_back(view);
  EXPECT_TRUE(file->AtEnd());
  EXPECT_EQ(views, expected);
}

TEST(DosOpen, MissingFileAndDirectoryCannotBeOpenedForReading) {
  ScratchDir dir;
  EXPECT_FALSE(DosFile::OpenForReading(dir.File("absent")));
  EXPECT_FALSE(DosFile::OpenForReading(dir.path()));
  EXPECT_FALSE(DosFile::OpenForReading(""));
}

TEST(DosWrite, EveryLineFeedBecomesCarriageReturnAndLineFeed) {
  ScratchDir dir;
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  file->Write("one\ntwo");
  file->Write("\n\nthree\r");
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("OUT")), "one\r\ntwo\r\n\r\nthree\r");
}

TEST(DosWrite, LargeWritesSurviveBlockBoundaries) {
  ScratchDir dir;
  std::string text;
  while (text.size() < (1u << 20)) text += "line of text\n\n";
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  file->Write(text);
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("OUT")), Dos(text));
}

// A line as a read delivered it, written whole: the same bytes as Write
// makes of it, also for lines that meet the end of a block or are longer
// than one.
TEST(DosWrite, WriteLineWritesALineAsWriteDoes) {
  ScratchDir dir;
  std::string text;
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  for (int i = 0; text.size() < (3u << 20); ++i) {
    std::string line(i % 101 == 0 ? 300000 + i : i % 200, static_cast<char>('A' + i % 26));
    if (i % 5 != 4) line += '\n';  // now and then a piece without its line end
    file->WriteLine(line);
    text += line;
  }
  file->WriteLine("");
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("OUT")), Dos(text));
}

TEST(DosWrite, OpenForWritingEmptiesAnExistingFile) {
  ScratchDir dir;
  WriteFile(dir.File("OUT"), "old contents");
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("OUT")), "");
}

// An existing file is written over from its start: whatever the sizes of
// the old and the new text, the file holds the new text alone once it is
// flushed or closed.
TEST(DosWrite, FileWrittenOverHoldsOnlyTheNewTextAfterFlushAndAfterClose) {
  struct Case {
    size_t old_size;
    size_t new_size;
  };
  for (const Case& c : {Case{10, 3}, Case{3, 10}, Case{1u << 20, 300000},
                        Case{300000, 1u << 20}, Case{500, 0}}) {
    ScratchDir dir;
    WriteFile(dir.File("OUT"), std::string(c.old_size, 'o'));
    std::string text;
    for (int i = 0; text.size() < c.new_size; ++i) text += std::string(i % 60, 'n') + "\n";
    std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
    ASSERT_TRUE(file);
    file->Write(text);
    file->Flush();
    EXPECT_EQ(ReadFile(dir.File("OUT")), Dos(text)) << c.old_size << " " << c.new_size;
    file->Write("after\n");
    EXPECT_TRUE(file->Close());
    EXPECT_EQ(ReadFile(dir.File("OUT")), Dos(text + "after\n")) << c.old_size;
  }
}

// Where no thread can be started the transfers are done by the file itself:
// the same bytes come out, read and written across many blocks.
TEST(DosFile, TransfersDoneInlineGiveTheSameBytes) {
  std::string text;
  for (int i = 0; text.size() < (1u << 20); ++i) text += std::string(i % 83, 'a' + i % 26) + "\n";
  for (bool inline_only : {true, false}) {
    DoTransfersInline(inline_only);
    ScratchDir dir;
    WriteFile(dir.File("OUT"), std::string(1u << 19, 'o'));
    std::unique_ptr<DosFile> out = DosFile::OpenForWriting(dir.File("OUT"));
    out->Write(text);
    EXPECT_TRUE(out->Close());
    std::unique_ptr<DosFile> in = DosFile::OpenForReading(dir.File("OUT"));
    std::string read;
    std::string line;
    while (in->ReadWholeLine(line)) read += line;
    EXPECT_EQ(read, text) << inline_only;
  }
  DoTransfersInline(false);
}

TEST(DosWrite, FailedWriteIsReportedAtClose) {
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting("/dev/full");
  ASSERT_TRUE(file);
  file->Write("recipe\n");
  EXPECT_FALSE(file->Close());
  EXPECT_EQ(file->write_error(), ENOSPC);
}

TEST(DosWrite, FlushWritesWhatIsBufferedBeforeTheClose) {
  ScratchDir dir;
  std::unique_ptr<DosFile> file = DosFile::OpenForWriting(dir.File("OUT"));
  file->Write("saved\n");
  file->Flush();
  EXPECT_EQ(ReadFile(dir.File("OUT")), "saved\r\n");
  EXPECT_TRUE(file->Close());
}

// Whatever is in the way stays as it was, and errno says why.
TEST(DosWrite, OpenForWritingRefusesALinkAndAReadOnlyFile) {
  ScratchDir dir;
  WriteFile(dir.File("TARGET"), "kept");
  ::symlink(dir.File("TARGET").c_str(), dir.File("LINK").c_str());
  ::symlink(dir.File("NOWHERE").c_str(), dir.File("DANGLING").c_str());
  WriteFile(dir.File("READONLY"), "kept");
  ::chmod(dir.File("READONLY").c_str(), 0444);
  struct Case {
    const char* name;
    int error;
    const char* why;
  };
  for (const Case& c : {Case{"LINK", ELOOP, "LINK: is a symbolic link"},
                        Case{"DANGLING", ELOOP, "DANGLING: is a symbolic link"},
                        Case{"READONLY", EACCES, "READONLY: is read-only"}}) {
    errno = 0;
    EXPECT_FALSE(DosFile::OpenForWriting(dir.File(c.name))) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
    EXPECT_NE(LastOpenFailure().find(c.why), std::string::npos) << LastOpenFailure();
  }
  EXPECT_EQ(ReadFile(dir.File("TARGET")), "kept");
  EXPECT_EQ(ReadFile(dir.File("READONLY")), "kept");
  EXPECT_FALSE(FileExists(dir.File("NOWHERE")));
}

TEST(DosWrite, CreateNewMakesOnlyAFileThatIsNotThere) {
  ScratchDir dir;
  WriteFile(dir.File("OLD"), "kept");
  ::symlink(dir.File("NOWHERE").c_str(), dir.File("DANGLING").c_str());
  EXPECT_FALSE(DosFile::CreateNew(dir.File("OLD")));
  EXPECT_FALSE(DosFile::CreateNew(dir.File("DANGLING")));
  EXPECT_FALSE(FileExists(dir.File("NOWHERE")));
  EXPECT_EQ(ReadFile(dir.File("OLD")), "kept");
  std::unique_ptr<DosFile> file = DosFile::CreateNew(dir.File("NEW"));
  ASSERT_TRUE(file);
  file->Write("new\n");
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ReadFile(dir.File("NEW")), "new\r\n");
}

// The pieces read after the byte-order mark has been skipped.
std::vector<std::string> ReadPiecesAfterTheMark(const std::string& bytes) {
  ScratchDir dir;
  WriteFile(dir.File("IN"), bytes);
  std::unique_ptr<DosFile> file = DosFile::OpenForReading(dir.File("IN"));
  file->SkipByteOrderMark();
  std::vector<std::string> pieces;
  Line line;
  while (file->ReadLine(line)) pieces.emplace_back(line.view());
  return pieces;
}

TEST(DosRead, ByteOrderMarkIsSkippedOnlyWhereTheFileBegins) {
  EXPECT_EQ(ReadPiecesAfterTheMark("\xEF\xBB\xBF" "first\r\nsecond\r\n"),
            (Pieces{"first\n", "second\n"}));
  EXPECT_EQ(ReadPiecesAfterTheMark("\xEF\xBB\xBF"), Pieces{});
  EXPECT_EQ(ReadPiecesAfterTheMark("first\r\n\xEF\xBB\xBF" "second\r\n"),
            (Pieces{"first\n", "\xEF\xBB\xBF" "second\n"}));
  EXPECT_EQ(ReadPiecesAfterTheMark("\xEF\xBB" "first\r\n"), (Pieces{"\xEF\xBB" "first\n"}));
  EXPECT_EQ(ReadPiecesAfterTheMark(""), Pieces{});
}

}  // namespace
