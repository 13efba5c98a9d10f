// The lines a second pass holds back until the end of a block. Any number of
// lines of any length may be held; past a fixed share of memory they wait in
// an unnamed file of the current folder, so memory stays flat however long
// the block runs, and a full disk is reported like any other failed write.
#ifndef RECXLATE_RECIPE_HELD_LINES_H_
#define RECXLATE_RECIPE_HELD_LINES_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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
  bool empty() const { return pieces_.empty() && spilled_ == 0; }
  void Clear();

  // Calls `visit(text, starts_line)` with each held piece, in the order they
  // were added: a line is its first piece (starts_line true) and the rests
  // that follow it.
  template <typename Visit>
  void ForEach(Visit visit) const {
    size_t begin = 0;
    for (const Piece& piece : pieces_) {
      visit(std::string_view(memory_).substr(begin, piece.end - begin), piece.starts_line);
      begin = piece.end;
    }
    if (spilled_ == 0) return;
    RewindSpill();
    for (size_t i = 0; i < spilled_; ++i) {
      bool starts_line = ReadSpilled(read_back_);
      visit(std::string_view(read_back_), starts_line);
    }
  }

 private:
  // What memory holds before the pieces go to the spill file.
  static constexpr size_t kInMemoryBytes = 1 << 18;
  static constexpr size_t kInMemoryPieces = 4096;

  struct Piece {
    size_t end;  // one past the piece's last byte in memory_
    bool starts_line;
  };

  void Hold(std::string_view text, bool starts_line);
  bool OpenSpill();
  void Spill(std::string_view text, bool starts_line);
  void RewindSpill() const;
  bool ReadSpilled(std::string& text) const;
  [[noreturn]] void SpillFailed() const;

  std::string target_;
  std::string memory_;
  std::vector<Piece> pieces_;
  std::FILE* spill_ = nullptr;
  size_t spilled_ = 0;
  mutable std::string read_back_;
};

#endif  // RECXLATE_RECIPE_HELD_LINES_H_
