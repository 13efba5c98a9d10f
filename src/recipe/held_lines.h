// The lines a second pass holds back until the end of a block. Any number of
// lines of any length may be held. They gather in memory in chunks of a fixed
// size; a full chunk goes whole to an unnamed file of the current folder,
// written in the background while the next chunk fills, so memory stays flat
// however long the block runs, a held line costs the same however many wait
// before it, and a full disk is reported like any other failed write.
#ifndef RECXLATE_RECIPE_HELD_LINES_H_
#define RECXLATE_RECIPE_HELD_LINES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/block_transfer.h"

class HeldLines {
 public:
  // `target` names the file the held lines are written to in the end; a
  // spill that cannot be written or read back stops the run with
  // "Unable to write TARGET!" (exit code 4).
  explicit HeldLines(std::string_view target) : target_(target) {}
  ~HeldLines();
  HeldLines(const HeldLines&) = delete;
  HeldLines& operator=(const HeldLines&) = delete;

  void Add(std::string_view line);
  // Adds `rest` to the line added last: the rest of a line that came in
  // pieces because it ran past the length of one read.
  void AddRest(std::string_view rest);
  bool empty() const { return chunk_.pieces.empty() && spilled_chunks_ == 0; }
  void Clear();

  // Calls `visit(text, starts_line)` with each held piece, in the order they
  // were added: a line is its first piece (starts_line true) and the rests
  // that follow it.
  template <typename Visit>
  void ForEach(Visit visit) const {
    FinishSpillWrite();
    uint64_t offset = 0;
    for (size_t i = 0; i < spilled_chunks_; ++i) {
      ReadChunk(offset, read_back_);
      read_back_.Visit(visit);
    }
    chunk_.Visit(visit);
  }

 private:
  // What one chunk holds before it goes to the spill file; a piece longer
  // than that makes a chunk of its own.
  static constexpr size_t kChunkBytes = 1 << 17;
  static constexpr size_t kChunkPieces = 4096;

  // Written to the spill file as it is: two words, no padding.
  struct Piece {
    uint64_t end;  // one past the piece's last byte in the chunk's bytes
    uint64_t starts_line;
  };

  // Pieces side by side in one text, with where each ends.
  struct Chunk {
    std::string bytes;
    std::vector<Piece> pieces;

    template <typename Visitor>
    void Visit(Visitor& visit) const {
      size_t begin = 0;
      for (const Piece& piece : pieces) {
        visit(std::string_view(bytes).substr(begin, piece.end - begin), piece.starts_line != 0);
        begin = piece.end;
      }
    }
  };

  void Hold(std::string_view text, bool starts_line);
  bool OpenSpill();
  void SpillChunk();
  // Waits until the chunk being written is with the system.
  void FinishSpillWrite() const;
  // Reads the chunk spilled at `offset` and moves `offset` past it.
  void ReadChunk(uint64_t& offset, Chunk& chunk) const;
  void ReadSpill(void* data, size_t size, uint64_t offset) const;
  [[noreturn]] void SpillFailed() const;

  std::string target_;
  Chunk chunk_;  // the chunk being filled: the pieces added last
  int spill_ = -1;
  bool spill_refused_ = false;  // no spill file could be made: all stays in memory
  size_t spilled_chunks_ = 0;
  mutable Chunk read_back_;
  // The chunk being written to the spill, its head, pieces and bytes in
  // three transfers, while `chunk_` fills.
  Chunk writing_;
  uint64_t writing_head_[2] = {0, 0};
  mutable BlockTransfer spill_writes_[3];
  mutable bool spill_in_flight_ = false;
};

#endif  // RECXLATE_RECIPE_HELD_LINES_H_
