#include "recipe/held_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/fatal.h"
#include "platform/message_text.h"

HeldLines::~HeldLines() {
  // What is still being moved belongs to lines no one will read now.
  if (spill_in_flight_) AwaitTransfer(spill_write_);
  AwaitTransfer(spill_read_);
  if (spill_ >= 0) ::close(spill_);
}

void HeldLines::Chunk::MakeRoom(size_t wanted) {
  if (wanted <= room) return;
  size_t grown_room = room == 0 ? kChunkBytes : room;
  while (grown_room < wanted) grown_room *= 2;
  std::unique_ptr<char[]> grown(new char[grown_room]);
  if (size > 0) std::memcpy(grown.get(), bytes.get(), size);
  bytes = std::move(grown);
  room = grown_room;
}

// A line left out still ends the line before it.
void HeldLines::Add(std::string_view line) {
  ++lines_;
  if (line_open_) {
    Append('\r');
    Append('\n');
    line_open_ = false;
  }
  skipping_ = line.empty() || line[0] == '\n';
  if (skipping_) return;
  Append(' ');
  Append(' ');
  AddRest(line);
}

void HeldLines::AddRest(std::string_view rest) {
  if (skipping_ || rest.empty()) return;
  const bool line_end = rest.back() == '\n';
  Append(rest.substr(0, rest.size() - (line_end ? 1 : 0)));
  if (line_end) {
    Append('\r');
    Append('\n');
  }
  line_open_ = !line_end;
}

void HeldLines::Append(std::string_view bytes) {
  while (!bytes.empty()) {
    if (chunk_.size == chunk_.room) MakeRoomForMore();
    size_t take = std::min(chunk_.room - chunk_.size, bytes.size());
    std::memcpy(chunk_.bytes.get() + chunk_.size, bytes.data(), take);
    chunk_.size += take;
    bytes.remove_prefix(take);
  }
}

// A full chunk goes to the spill file; without one, the chunk grows and
// every line stays in memory: none is dropped.
void HeldLines::MakeRoomForMore() {
  if (chunk_.room == kChunkBytes && !spill_refused_) SpillChunk();
  if (chunk_.size == chunk_.room) chunk_.MakeRoom(chunk_.room == 0 ? kChunkBytes : 2 * chunk_.room);
}

void HeldLines::Clear() {
  FinishSpillWrite();
  // The chunk keeps its room for the next block, unless it grew past a
  // chunk's size.
  if (chunk_.room > kChunkBytes) chunk_ = Chunk();
  chunk_.size = 0;
  if (spill_ >= 0) {
    ::close(spill_);
    spill_ = -1;
  }
  spill_refused_ = false;
  spilled_chunks_ = 0;
  lines_ = 0;
  skipping_ = line_open_ = false;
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

void HeldLines::SpillChunk() {
  if (spill_ < 0 && !OpenSpill()) {
    spill_refused_ = true;
    return;
  }
  // The chunk written before must be done: its room is the next to fill.
  FinishSpillWrite();
  std::swap(chunk_, writing_);
  chunk_.size = 0;
  chunk_.MakeRoom(kChunkBytes);
  StartChunkTransfer(spill_write_, BlockTransfer::Kind::kWrite, spilled_chunks_, writing_);
  spill_in_flight_ = true;
  ++spilled_chunks_;
}

void HeldLines::FinishSpillWrite() const {
  if (!spill_in_flight_) return;
  spill_in_flight_ = false;
  FinishChunkTransfer(spill_write_);
}

// Chunk `index` of the spill moves whole, to or from `chunk`, on the thread
// of its kind.
void HeldLines::StartChunkTransfer(BlockTransfer& transfer, BlockTransfer::Kind kind,
                                   size_t index, Chunk& chunk) const {
  transfer.kind = kind;
  transfer.fd = spill_;
  transfer.data = chunk.bytes.get();
  transfer.size = kChunkBytes;
  transfer.offset = static_cast<int64_t>(index * kChunkBytes);
  StartTransfer(transfer);
}

void HeldLines::FinishChunkTransfer(BlockTransfer& transfer) const {
  AwaitTransfer(transfer);
  if (transfer.error != 0 || transfer.transferred != transfer.size) {
    errno = transfer.error != 0 ? transfer.error : EIO;
    SpillFailed();
  }
}

// Each spilled chunk is read back by the thread of reads while the one
// before it is copied out.
void HeldLines::WriteTo(DosFile& out) const {
  FinishSpillWrite();
  // The chunk last written to the spill is there: its room takes reads now.
  Chunk* copying = &read_back_;
  Chunk* coming = &writing_;
  if (spilled_chunks_ > 0) StartChunkRead(0, *copying);
  for (size_t i = 0; i < spilled_chunks_; ++i) {
    FinishChunkTransfer(spill_read_);
    if (i + 1 < spilled_chunks_) StartChunkRead(i + 1, *coming);
    out.WriteUntranslated(std::string_view(copying->bytes.get(), kChunkBytes));
    std::swap(copying, coming);
  }
  if (chunk_.size > 0) out.WriteUntranslated(std::string_view(chunk_.bytes.get(), chunk_.size));
  if (line_open_) out.WriteUntranslated("\r\n");
}

void HeldLines::StartChunkRead(size_t index, Chunk& chunk) const {
  chunk.MakeRoom(kChunkBytes);
  StartChunkTransfer(spill_read_, BlockTransfer::Kind::kRead, index, chunk);
}

// The reason names the lines' file: the spill itself has no name.
void HeldLines::SpillFailed() const {
  int error = errno;
  Fatal("Unable to write " + target_ + "!\n", kExitWriteFailed,
        target_ + ": the lines held back for it could not be kept aside (" +
            SystemReason(error != 0 ? error : ENOSPC) + ")");
}
