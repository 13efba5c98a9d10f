// The lines a second pass holds back until the end of a block. Any number of
// lines may be held; past the first few thousand they wait in an unnamed
// temporary file, so memory stays flat however long the block runs.
#ifndef RECXLATE_SPLIT_HELD_LINES_H_
#define RECXLATE_SPLIT_HELD_LINES_H_

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/line.h"

class HeldLines {
 public:
  HeldLines() = default;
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
    std::rewind(overflow_);
    Line line;
    for (size_t i = 0; i < spilled_ && ReadSpilled(line); ++i) visit(line.view());
  }

 private:
  static constexpr size_t kInMemory = 4096;

  bool ReadSpilled(Line& line) const;

  std::vector<Line> memory_;
  std::FILE* overflow_ = nullptr;
  size_t spilled_ = 0;
};

#endif  // RECXLATE_SPLIT_HELD_LINES_H_
