#include "recipe/held_lines.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/fatal.h"

HeldLines::~HeldLines() {
  if (spill_ != nullptr) std::fclose(spill_);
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

void HeldLines::Add(std::string_view line) {
  if (memory_.size() >= kInMemory && (spill_ != nullptr || OpenSpill())) {
    // Each spilled line is its length in one byte, then its bytes.
    size_t length = line.size() < Line::kCapacity ? line.size() : Line::kCapacity;
    std::fseek(spill_, 0, SEEK_END);
    if (std::fputc(static_cast<unsigned char>(length), spill_) == EOF ||
        std::fwrite(line.data(), 1, length, spill_) != length) {
      SpillFailed();
    }
    ++spilled_;
    return;
  }
  // Without a spill file the lines stay in memory: none is dropped.
  memory_.emplace_back();
  memory_.back().Assign(line);
}

void HeldLines::Clear() {
  memory_.clear();
  if (spill_ != nullptr) {
    std::fclose(spill_);
    spill_ = nullptr;
  }
  spilled_ = 0;
}

void HeldLines::RewindSpill() const {
  if (std::fflush(spill_) != 0 || std::ferror(spill_)) SpillFailed();
  std::rewind(spill_);
}

void HeldLines::ReadSpilled(Line& line) const {
  int length = std::fgetc(spill_);
  if (length == EOF) SpillFailed();
  line.length = std::fread(line.text, 1, static_cast<size_t>(length), spill_);
  if (line.length != static_cast<size_t>(length)) SpillFailed();
}

void HeldLines::SpillFailed() const {
  Fatal("Unable to write " + target_ + "!\n", kExitWriteFailed);
}
