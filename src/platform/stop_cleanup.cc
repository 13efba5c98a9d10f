#include "platform/stop_cleanup.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// A run writes at most its seven split files and TEMPBOOK at once; a file
// opened while every slot is taken is still written and closed as usual, it
// is only missing from a stop's list.
constexpr size_t kWrittenSlots = 16;

struct WrittenSlot {
  std::atomic<DosFile*> file{nullptr};
  std::atomic<const char*> name{nullptr};  // set last, cleared first
  std::atomic<bool> filled{false};
  std::atomic<int> fd{-1};
  // The old contents of the file past the new text: from `saved` to
  // `stale_end`, none when `stale_end` is not past `saved`.
  std::atomic<int64_t> saved{0};
  std::atomic<int64_t> stale_end{0};
};
WrittenSlot written[kWrittenSlots];

constexpr size_t kRemovedSlots = 4;
std::atomic<const char*> removed[kRemovedSlots];

static_assert(std::atomic<DosFile*>::is_always_lock_free &&
              std::atomic<const char*>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free &&
              std::atomic<int64_t>::is_always_lock_free);

WrittenSlot* SlotOf(DosFile* file) {
  for (WrittenSlot& slot : written) {
    if (slot.file.load() == file) return &slot;
  }
  return nullptr;
}

}  // namespace

void NoteWrittenFile(DosFile* file, const char* name, int fd) {
  WrittenSlot* slot = SlotOf(nullptr);
  if (slot == nullptr) return;
  slot->filled.store(false);
  slot->stale_end.store(0);
  slot->saved.store(0);
  slot->fd.store(fd);
  slot->file.store(file);
  slot->name.store(name);
}

void ForgetWrittenFile(DosFile* file) {
  WrittenSlot* slot = SlotOf(file);
  if (slot == nullptr) return;
  slot->name.store(nullptr);
  slot->stale_end.store(0);
  slot->fd.store(-1);
  slot->file.store(nullptr);
}

void NoteStaleTail(DosFile* file, int64_t saved, int64_t stale_end) {
  WrittenSlot* slot = SlotOf(file);
  if (slot == nullptr) return;
  // Widening the range before a signal could see half of it: the end moves
  // last when it grows, first when it goes.
  if (stale_end > saved) {
    slot->saved.store(saved);
    slot->stale_end.store(stale_end);
  } else {
    slot->stale_end.store(0);
    slot->saved.store(saved);
  }
}

void CutStaleTails() {
  int saved_errno = errno;
  for (WrittenSlot& slot : written) {
    int fd = slot.fd.load();
    int64_t saved = slot.saved.load();
    if (fd >= 0 && slot.stale_end.load() > saved) ::ftruncate(fd, saved);
  }
  errno = saved_errno;
}

void MarkFilled(DosFile* file) {
  if (WrittenSlot* slot = SlotOf(file)) slot->filled.store(true);
}

std::vector<DosFile*> OpenWrittenFiles() {
  std::vector<DosFile*> files;
  for (WrittenSlot& slot : written) {
    if (DosFile* file = slot.file.load()) files.push_back(file);
  }
  return files;
}

size_t NamesOfFilesBeingFilled(char* out, size_t size) {
  size_t used = 0;
  for (WrittenSlot& slot : written) {
    const char* name = slot.name.load();
    if (name == nullptr || slot.filled.load() || IsRemovedAtStop(name)) continue;
    size_t length = std::strlen(name);
    if (used + length + 1 > size) continue;
    std::memcpy(out + used, name, length);
    used += length;
    out[used++] = ' ';
  }
  return used;
}

void RemoveAtStop(const char* name) {
  static const bool at_exit = std::atexit(RemoveFilesOfTheRun) == 0;
  (void)at_exit;
  if (IsRemovedAtStop(name)) return;
  for (std::atomic<const char*>& slot : removed) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, name)) return;
  }
}

void KeepAtStop(const char* name) {
  for (std::atomic<const char*>& slot : removed) {
    const char* held = slot.load();
    if (held != nullptr && std::strcmp(held, name) == 0) slot.store(nullptr);
  }
}

bool IsRemovedAtStop(const char* name) {
  for (std::atomic<const char*>& slot : removed) {
    const char* held = slot.load();
    if (held != nullptr && std::strcmp(held, name) == 0) return true;
  }
  return false;
}

void RemoveFilesOfTheRun() {
  for (std::atomic<const char*>& slot : removed) {
    if (const char* name = slot.exchange(nullptr)) ::unlink(name);
  }
}
