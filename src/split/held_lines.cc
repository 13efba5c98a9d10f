#include "split/held_lines.h"

HeldLines::~HeldLines() {
  if (overflow_ != nullptr) std::fclose(overflow_);
}

void HeldLines::Add(std::string_view line) {
  if (memory_.size() >= kInMemory) {
    if (overflow_ == nullptr) overflow_ = std::tmpfile();
    if (overflow_ != nullptr) {
      // Each spilled line is its length in one byte, then its bytes.
      unsigned char length = static_cast<unsigned char>(
          line.size() < Line::kCapacity ? line.size() : Line::kCapacity);
      std::fseek(overflow_, 0, SEEK_END);
      std::fputc(length, overflow_);
      std::fwrite(line.data(), 1, length, overflow_);
      ++spilled_;
      return;
    }
    // Without a temporary file the lines stay in memory: none is dropped.
  }
  memory_.emplace_back();
  memory_.back().Assign(line);
}

void HeldLines::Clear() {
  memory_.clear();
  if (spilled_ > 0) {
    std::fclose(overflow_);
    overflow_ = nullptr;
    spilled_ = 0;
  }
}

bool HeldLines::ReadSpilled(Line& line) const {
  int length = std::fgetc(overflow_);
  if (length == EOF) return false;
  line.length = std::fread(line.text, 1, static_cast<size_t>(length), overflow_);
  return line.length == static_cast<size_t>(length);
}
