#include "recipe/held_lines.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/fatal.h"
#include "platform/message_text.h"

HeldLines::~HeldLines() {
  // What is still being written belongs to lines no one will read now.
  if (spill_in_flight_) {
    for (BlockTransfer& write : spill_writes_) AwaitTransfer(write);
  }
  if (spill_ >= 0) ::close(spill_);
}

void HeldLines::Add(std::string_view line) { Hold(line, true); }

void HeldLines::AddRest(std::string_view rest) { Hold(rest, false); }

// A full chunk goes to the spill file before the piece that would overfill
// it; the spilled chunks come first when the lines are visited, so the order
// stays that of the adding.
void HeldLines::Hold(std::string_view text, bool starts_line) {
  bool full = !chunk_.pieces.empty() && (chunk_.bytes.size() + text.size() > kChunkBytes ||
                                         chunk_.pieces.size() >= kChunkPieces);
  if (full && !spill_refused_) SpillChunk();
  chunk_.bytes.append(text);
  chunk_.pieces.push_back({chunk_.bytes.size(), starts_line ? 1u : 0u});
}

void HeldLines::Clear() {
  FinishSpillWrite();
  // The buffers keep their room for the next block.
  chunk_.bytes.clear();
  chunk_.pieces.clear();
  if (spill_ >= 0) {
    ::close(spill_);
    spill_ = -1;
  }
  spill_refused_ = false;
  spilled_chunks_ = 0;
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
  spill_ = fd;
  return fd >= 0;
}

// A spilled chunk is its number of pieces and of bytes, its pieces, then its
// bytes, written one after the other at the end of the spill. Without a
// spill file the lines stay in memory: none is dropped.
void HeldLines::SpillChunk() {
  if (spill_ < 0 && !OpenSpill()) {
    spill_refused_ = true;
    return;
  }
  // The chunk written before must be done: its buffers are the next to fill.
  FinishSpillWrite();
  std::swap(chunk_, writing_);
  chunk_.bytes.clear();
  chunk_.pieces.clear();
  writing_head_[0] = writing_.pieces.size();
  writing_head_[1] = writing_.bytes.size();
  const struct {
    const void* data;
    size_t size;
  } parts[3] = {{writing_head_, sizeof writing_head_},
                {writing_.pieces.data(), writing_.pieces.size() * sizeof(Piece)},
                {writing_.bytes.data(), writing_.bytes.size()}};
  for (size_t k = 0; k < 3; ++k) {
    BlockTransfer& write = spill_writes_[k];
    write.kind = BlockTransfer::Kind::kWrite;
    write.fd = spill_;
    write.data = static_cast<char*>(const_cast<void*>(parts[k].data));
    write.size = parts[k].size;
    StartTransfer(write);
  }
  spill_in_flight_ = true;
  ++spilled_chunks_;
}

void HeldLines::FinishSpillWrite() const {
  if (!spill_in_flight_) return;
  spill_in_flight_ = false;
  int error = 0;
  for (BlockTransfer& write : spill_writes_) {
    AwaitTransfer(write);
    if (error == 0 && write.error != 0) error = write.error;
  }
  if (error != 0) {
    errno = error;
    SpillFailed();
  }
}

void HeldLines::ReadChunk(uint64_t& offset, Chunk& chunk) const {
  uint64_t head[2];
  ReadSpill(head, sizeof head, offset);
  offset += sizeof head;
  chunk.pieces.resize(head[0]);
  ReadSpill(chunk.pieces.data(), head[0] * sizeof(Piece), offset);
  offset += head[0] * sizeof(Piece);
  chunk.bytes.resize(head[1]);
  ReadSpill(chunk.bytes.data(), head[1], offset);
  offset += head[1];
}

void HeldLines::ReadSpill(void* data, size_t size, uint64_t offset) const {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    ssize_t got = ::pread(spill_, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) SpillFailed();
    bytes += got;
    size -= static_cast<size_t>(got);
    offset += static_cast<uint64_t>(got);
  }
}

// The reason names the lines' file: the spill itself has no name.
void HeldLines::SpillFailed() const {
  int error = errno;
  Fatal("Unable to write " + target_ + "!\n", kExitWriteFailed,
        target_ + ": the lines held back for it could not be kept aside (" +
            SystemReason(error != 0 ? error : ENOSPC) + ")");
}
