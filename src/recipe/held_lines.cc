#include "recipe/held_lines.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/fatal.h"

HeldLines::~HeldLines() {
  if (spill_ != nullptr) std::fclose(spill_);
}

void HeldLines::Add(std::string_view line) { Hold(line, true); }

void HeldLines::AddRest(std::string_view rest) { Hold(rest, false); }

// Once a piece has gone to the spill file, every later piece follows it
// there, so the order stays that of the adding.
void HeldLines::Hold(std::string_view text, bool starts_line) {
  bool fits = memory_.size() + text.size() <= kInMemoryBytes && pieces_.size() < kInMemoryPieces;
  if (spill_ != nullptr || (!fits && OpenSpill())) {
    Spill(text, starts_line);
    return;
  }
  // Without a spill file the lines stay in memory: none is dropped.
  memory_.append(text);
  pieces_.push_back({memory_.size(), starts_line});
}

void HeldLines::Clear() {
  // The buffers keep their room for the next block.
  memory_.clear();
  pieces_.clear();
  if (spill_ != nullptr) {
    std::fclose(spill_);
    spill_ = nullptr;
  }
  spilled_ = 0;
}

// The spill lives on the disk of the split files: an unnamed file where the
// system offers one, else a named one removed at once.
bool HeldLines::OpenSpill() {
  int fd = ::open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) {
    char name[] = ".recxlate-held-XXXXXX";
    fd = ::mkstemp(name);
    if (fd >= 0) ::unlink(name);
  }
  if (fd < 0) return false;
  spill_ = ::fdopen(fd, "w+b");
  if (spill_ == nullptr) ::close(fd);
  return spill_ != nullptr;
}

// Each spilled piece is its length in four bytes (low byte first), a byte
// that tells whether it starts a line, then its bytes.
void HeldLines::Spill(std::string_view text, bool starts_line) {
  unsigned char head[5];
  uint32_t length = static_cast<uint32_t>(text.size());
  for (int i = 0; i < 4; ++i) head[i] = static_cast<unsigned char>(length >> (8 * i));
  head[4] = starts_line ? 1 : 0;
  std::fseek(spill_, 0, SEEK_END);
  if (std::fwrite(head, 1, sizeof head, spill_) != sizeof head ||
      std::fwrite(text.data(), 1, text.size(), spill_) != text.size()) {
    SpillFailed();
  }
  ++spilled_;
}

void HeldLines::RewindSpill() const {
  if (std::fflush(spill_) != 0 || std::ferror(spill_)) SpillFailed();
  std::rewind(spill_);
}

bool HeldLines::ReadSpilled(std::string& text) const {
  unsigned char head[5];
  if (std::fread(head, 1, sizeof head, spill_) != sizeof head) SpillFailed();
  uint32_t length = 0;
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(head[i]) << (8 * i);
  text.resize(length);
  if (std::fread(text.data(), 1, length, spill_) != length) SpillFailed();
  return head[4] != 0;
}

void HeldLines::SpillFailed() const {
  Fatal("Unable to write " + target_ + "!\n", kExitWriteFailed);
}
