// The lines a second pass holds back until the end of a block, and then
// writes out together: each line indented by two blanks and ended with a line
// end, lines that hold only their line end left out. They are kept as they
// will go out, every line feed already the carriage return and line feed of
// the file, so writing them out is a copy of their bytes. Any number of lines
// of any length may be held: the text gathers in memory in chunks of a fixed
// size, and a full chunk goes to an unnamed file of the current folder,
// written in the background while the next one fills, so memory stays flat
// however long the block runs, a held line costs the same however many wait
// before it, and a full disk is reported like any other failed write.
#ifndef RECXLATE_RECIPE_HELD_LINES_H_
#define RECXLATE_RECIPE_HELD_LINES_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/block_transfer.h"
#include "platform/dos_file.h"

class HeldLines {
 public:
  // `target` names the file the held lines are written to in the end; a
  // spill that cannot be written or read back stops the run with
  // "Unable to write TARGET!" (exit code 4).
  explicit HeldLines(std::string_view target) : target_(target) {}
  ~HeldLines();
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

  // Holds a line as a read delivered it: text whose only line feed, if it
  // has one, is its last character.
  void Add(std::string_view line);
  // Adds `rest` to the line added last: the rest of a line that came in
  // pieces because it ran past the length of one read.
  void AddRest(std::string_view rest);
  // No line added since the last Clear, not even one left out.
  bool empty() const { return lines_ == 0; }
  void Clear();

  // Writes the held lines to `out`, in the order they were added, the last
  // one with a line end too.
  void WriteTo(DosFile& out) const;

 private:
  // What one chunk holds before it goes to the spill file. Every chunk
  // spilled is full, so the spill is one text with chunk k at k times this.
  static constexpr size_t kChunkBytes = 1 << 17;

  struct Chunk {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    size_t room = 0;  // more than kChunkBytes only where no spill file could be made

    void MakeRoom(size_t wanted);
  };

  // The bytes go to the chunk filling, and each full chunk to the spill.
  void Append(std::string_view bytes);
  void Append(char c) {
    if (chunk_.size == chunk_.room) MakeRoomForMore();
    chunk_.bytes[chunk_.size++] = c;
  }
  void MakeRoomForMore();
  bool OpenSpill();
  void SpillChunk();
  // Waits until the chunk being written is with the system.
  void FinishSpillWrite() const;
  // Starts the read of spilled chunk `index` into `chunk`.
  void StartChunkRead(size_t index, Chunk& chunk) const;
  void StartChunkTransfer(BlockTransfer& transfer, BlockTransfer::Kind kind, size_t index,
                          Chunk& chunk) const;
  // Waits until the transfer is done; one that failed or fell short stops
  // the run.
  void FinishChunkTransfer(BlockTransfer& transfer) const;
  [[noreturn]] void SpillFailed() const;

  std::string target_;
  int64_t lines_ = 0;
  bool skipping_ = false;   // the line added last is left out, and its rests
  bool line_open_ = false;  // the text held so far ends without a line end
  Chunk chunk_;             // the chunk being filled: the text added last
  int spill_ = -1;
  bool spill_refused_ = false;  // no spill file could be made: all stays in memory
  size_t spilled_chunks_ = 0;
  // The chunk being written to the spill while `chunk_` fills; once it is
  // written, a writing out of the lines reads into it, and into this one.
  mutable Chunk writing_;
  mutable Chunk read_back_;
  mutable BlockTransfer spill_write_;
  mutable bool spill_in_flight_ = false;
  mutable BlockTransfer spill_read_;
};

#endif  // RECXLATE_RECIPE_HELD_LINES_H_
