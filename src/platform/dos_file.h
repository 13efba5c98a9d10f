// Files in DOS text mode: on reading, a carriage return right before a line
// feed is dropped and Ctrl-Z ends the file; on writing, every line feed goes
// out as carriage return and line feed. Both directions are buffered in large
// blocks, so a line costs a few memchr and memcpy calls, not a system call;
// each file has a pair of blocks, and the system reads the next block (or
// writes the last one) in the background while the run works in the other.
#ifndef RECXLATE_PLATFORM_DOS_FILE_H_
#define RECXLATE_PLATFORM_DOS_FILE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/block_transfer.h"
#include "platform/find_byte.h"
#include "platform/line.h"

class DosFile {
 public:
  // Opens an existing regular file for reading; nullptr when it cannot be
  // opened (missing, no permission, or no regular file: a directory, a
  // device, a pipe), with the reason in LastOpenFailure.
  static std::unique_ptr<DosFile> OpenForReading(const std::string& name);
  // Creates the file, or empties it if it exists (its old contents are
  // written over, and what is left of them is cut off by Flush, by Close and
  // by a stop); nullptr on failure, with the reason in LastOpenFailure.
  // Nothing is written through a symbolic
  // link, and a file without write permission for its owner, the read-only
  // file of the folder listing, is refused even where the system would let
  // the run write it; neither is emptied.
  static std::unique_ptr<DosFile> OpenForWriting(const std::string& name);
  // Creates a new file; nullptr, with errno, when anything of that name is
  // there, a symbolic link included.
  static std::unique_ptr<DosFile> CreateNew(const std::string& name);

  // Opens this file, which the run is writing, for reading as it is
  // written: a read gets the bytes the system has taken so far, waits while
  // it has read them all, and meets the end of the file once this one is
  // closed (or EndFollowing is called). nullptr, with the reason in
  // LastOpenFailure, when the name no longer leads to this file or cannot
  // be opened.
  std::unique_ptr<DosFile> OpenFollower();
  // Lets the reader of OpenFollower meet the end of the file at the bytes
  // saved so far, as if this file were closed: for a stop.
  void EndFollowing();

  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;
  // Flushes what is still buffered; a failure there is only recorded.
  ~DosFile();

  // Reads the next line into `line`: at most `limit` characters (79 unless a
  // caller asks for fewer), up to and including the line feed when it comes
  // within them. A last line without a line end is delivered like any other.
  // The read that delivers nothing meets the end of the file (a read error
  // counts as the end): it returns false and leaves `line` as it was.
  bool ReadLine(Line& line, size_t limit = Line::kReadLimit);
  // Reads the next whole line into `line`: everything up to and including its
  // line feed, however long, but at most `limit` characters (a longer line
  // goes on in the next read, so memory stays bounded). Returns false, with
  // `line` empty, at the end of the file like ReadLine.
  bool ReadWholeLine(std::string& line, size_t limit = kWholeLineLimit);
  static constexpr size_t kWholeLineLimit = 1 << 16;
  // The same read, delivered as a view that stays valid until the next read
  // of this file: into the block itself when the whole line lies in it, else
  // into `spare`, where the line is put together.
  bool ReadWholeLineView(std::string_view& line, std::string& spare,
                         size_t limit = kWholeLineLimit) {
    if (mode_ == Mode::kRead && fd_ >= 0 && begin_ < end_ && TakeLineInBlock(line, limit)) {
      return true;
    }
    return ReadWholeLineViewBeyondBlock(line, spare, limit);
  }
  // True once a read has met the end of the file.
  bool AtEnd() const { return at_end_; }
  // Skips a UTF-8 byte-order mark that opens the file; call before the
  // first read.
  void SkipByteOrderMark();

  void Write(std::string_view text) {
    // A line end or an indent alone is copied byte by byte, here: for so few
    // bytes a call costs more than the copy.
    if (text.size() <= kShortText && mode_ == Mode::kWrite && fd_ >= 0 &&
        block_size_ - end_ >= 2 * kShortText) {
      WriteShort(text);
      return;
    }
    WriteAny(text);
  }
  // Writes a line as a read delivered it: text whose only line feed, if it
  // has one, is its last character. It is the same as Write for such text,
  // without the search for line feeds inside it.
  void WriteLine(std::string_view line) {
    bool line_end = line.ends_with('\n');
    size_t text = line.size() - (line_end ? 1 : 0);
    // Near the end of the block the general path cuts the line where it must.
    if (mode_ != Mode::kWrite || fd_ < 0 || block_size_ - end_ < text + 2) {
      WriteAny(line);
      return;
    }
    std::memcpy(buffer_.get() + end_, line.data(), text);
    end_ += text;
    if (line_end) {
      buffer_[end_++] = '\r';
      buffer_[end_++] = '\n';
    }
  }
  // Writes bytes already in the file's form, carriage returns and line
  // feeds as they are to stand in the file: nothing is translated.
  void WriteUntranslated(std::string_view bytes);
  // Hands what is buffered to the system now and waits until the system has
  // it; the file then ends where the text written to it ends. A failure is
  // recorded for Close.
  void Flush();
  // Where a file being written stands, for GoBackTo: the bytes the system
  // has taken and whether a write had failed.
  struct Place {
    int64_t saved = 0;
    int write_error = 0;
  };
  // Hands what is buffered to the system, as Flush does, and returns the
  // place the file has reached.
  Place SavePlace();
  // Takes back everything written since `place`: the file ends there again,
  // the next write goes there, and a write that failed since is forgotten.
  void GoBackTo(const Place& place);
  // Flushes and closes; false when any write to this file failed.
  bool Close();
  // The errno of the first write that failed, 0 while none has.
  int write_error() const { return write_error_; }

  const std::string& name() const { return name_; }
  // "NAME: reason" of the first write or close that failed; empty if none did.
  std::string Failure() const;

 private:
  enum class Mode { kRead, kWrite };
  // What a file written and its reader from OpenFollower share.
  struct Followed;
  DosFile(int fd, Mode mode, std::string name, std::shared_ptr<Followed> followed = nullptr);
  static std::unique_ptr<DosFile> OpenWritten(const std::string& name, bool must_be_new);

  // What a read takes from the block next: `length` bytes at `text`, the
  // last of them a carriage return that goes in as a line feed when `cr_lf`
  // (the pair becomes the one line feed); `line_done` once the line's line
  // feed is taken.
  struct Piece {
    const char* text;
    size_t length;
    bool cr_lf;
    bool line_done;
  };

  bool Fill();
  // The next line where it lies in the block, without a copy, when the block
  // holds all of it within `limit`; a CR LF pair becomes its line feed by the
  // carriage return's being overwritten in the block, which no later read
  // looks at again. False, with nothing taken, otherwise.
  bool TakeLineInBlock(std::string_view& line, size_t limit) {
    char* start = buffer_.get() + begin_;
    size_t available = end_ - begin_;
    size_t window = available < limit + 1 ? available : limit + 1;
    char* newline = FindByte(start, '\n', window);
    if (newline == nullptr) return false;
    size_t before = static_cast<size_t>(newline - start);
    if (before > 0 && newline[-1] == '\r') {
      newline[-1] = '\n';
      line = std::string_view(start, before);
    } else if (before < limit) {
      line = std::string_view(start, before + 1);
    } else {
      return false;
    }
    begin_ += before + 1;
    return true;
  }
  bool ReadWholeLineViewBeyondBlock(std::string_view& line, std::string& spare, size_t limit);
  // Starts the read of the next block into the spare one.
  void StartRead();
  // Hands the block filled so far to the system and goes on in the spare one.
  void StartBlockWrite();
  // Waits for the transfer under way, if any; a failed write is recorded.
  void FinishTransfer();
  // The reader of a file being written: reads the next block once the
  // writer has saved some of it, or has ended, here on the reader's thread.
  void ReadFollowed();
  void CutStaleTail();
  // A read put together piece by piece in `line`, across blocks.
  bool GatherLine(Line& line, size_t limit);
  bool GatherWholeLine(std::string& line, size_t limit);
  // The next piece of the line being read, at most `room` characters; false
  // at the end of the file.
  bool NextPiece(size_t room, Piece& piece);
  // Texts up to this length are written without a library call.
  static constexpr size_t kShortText = 8;
  // A short text, with room for it in the block.
  void WriteShort(std::string_view text) {
    char* out = buffer_.get() + end_;
    for (char c : text) {
      if (c == '\n') *out++ = '\r';
      *out++ = c;
    }
    end_ = static_cast<size_t>(out - buffer_.get());
  }
  void WriteAny(std::string_view text);
  // Writes `text` run by run, each up to a line feed that becomes CR LF.
  void WriteRuns(std::string_view text);
  void WriteFailed(int error);

  int fd_;
  Mode mode_;
  std::string name_;
  size_t block_size_;
  // The block being read from or written into. A block read holds its bytes
  // from offset 1 on, so that a carriage return held back from the block
  // before can be put in front of them.
  std::unique_ptr<char[]> buffer_;
  // The other block of the pair: being read or written by the system while
  // `transfer_` is under way.
  std::unique_ptr<char[]> spare_;
  BlockTransfer transfer_;
  bool in_flight_ = false;  // `transfer_` started and not yet waited for
  // Writing: the bytes the system has taken, and the end of the old contents
  // of the file that lie past them, to be cut off (0 when none are left).
  int64_t saved_ = 0;
  int64_t stale_end_ = 0;
  size_t begin_ = 0;  // reading: next byte to deliver
  size_t end_ = 0;    // reading: end of translated bytes; writing: bytes buffered
  bool held_cr_ = false;     // a carriage return that ended the last block
  bool source_done_ = false;  // end of the raw bytes, a Ctrl-Z or an error
  bool at_end_ = false;
  bool write_failed_ = false;
  int write_error_ = 0;
  // Writing: set once a reader follows the file. Reading: the file being
  // written that this reader follows, and where the next read begins.
  std::shared_ptr<Followed> followed_;
  int64_t read_at_ = 0;
};

// Why the last open that gave nullptr failed, as one line for standard
// error: "NAME: reason" ("TEMPBOOK: is a directory").
const std::string& LastOpenFailure();

// Deletes a file of the current directory; false when it could not be deleted.
bool RemoveFile(const std::string& name);

#endif  // RECXLATE_PLATFORM_DOS_FILE_H_
