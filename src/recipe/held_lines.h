// The lines a second pass holds back until the end of a block. Any number of
// lines may be held; past the first few thousand they wait in an unnamed
// file of the current folder, so memory stays flat however long the block
// runs, and a full disk is reported like any other failed write.
#ifndef RECXLATE_RECIPE_HELD_LINES_H_
#define RECXLATE_RECIPE_HELD_LINES_H_

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line.h"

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
  bool empty() const { return memory_.empty(); }
  void Clear();

  // Calls `visit` with each held line, in the order they were added.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (const Line& line : memory_) visit(line.view());
    if (spilled_ == 0) return;
    RewindSpill();
    Line line;
    for (size_t i = 0; i < spilled_; ++i) {
      ReadSpilled(line);
      visit(line.view());
    }
  }

 private:
  static constexpr size_t kInMemory = 4096;

  bool OpenSpill();
  void RewindSpill() const;
  void ReadSpilled(Line& line) const;
  [[noreturn]] void SpillFailed() const;

  std::string target_;
  std::vector<Line> memory_;
  std::FILE* spill_ = nullptr;
  size_t spilled_ = 0;
};

#endif  // RECXLATE_RECIPE_HELD_LINES_H_
