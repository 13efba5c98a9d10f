#include "platform/block_transfer.h"

#include <cerrno>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

ssize_t ReadOnce(const BlockTransfer& t) {
  if (t.offset < 0) return ::read(t.fd, t.data, t.size);
  return ::pread(t.fd, t.data + t.transferred, t.size - t.transferred,
                 static_cast<off_t>(t.offset + static_cast<int64_t>(t.transferred)));
}

ssize_t WriteOnce(const BlockTransfer& t) {
  if (t.offset < 0) return ::write(t.fd, t.data + t.transferred, t.size - t.transferred);
  return ::pwrite(t.fd, t.data + t.transferred, t.size - t.transferred,
                  static_cast<off_t>(t.offset + static_cast<int64_t>(t.transferred)));
}

void Perform(BlockTransfer& t) {
  t.transferred = 0;
  t.error = 0;
  if (t.kind == BlockTransfer::Kind::kRead) {
    while (t.transferred < t.size) {
      ssize_t got = ReadOnce(t);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) t.error = errno;
      if (got <= 0) break;
      t.transferred += static_cast<size_t>(got);
      // A read at the file's position is one read, as a plain call is.
      if (t.offset < 0) break;
    }
    t.stop_at = t.transferred;
    if (t.stop_byte >= 0) {
      if (const void* stop = std::memchr(t.data, t.stop_byte, t.transferred)) {
        t.stop_at = static_cast<size_t>(static_cast<const char*>(stop) - t.data);
      }
    }
    return;
  }
  while (t.transferred < t.size) {
    ssize_t put = WriteOnce(t);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      t.error = put < 0 ? errno : ENOSPC;
      return;
    }
    t.transferred += static_cast<size_t>(put);
  }
}

// The lock and the signal of finished transfers, shared by both threads.
// They are made once and never taken down: files closed at the exit, after
// every destructor of the program's own objects, may still wait on them.
struct Transfers {
  std::mutex lock;
  std::condition_variable done;
};

Transfers& Shared() {
  static Transfers* const shared = new Transfers;
  return *shared;
}

bool inline_only = false;

// A queue of transfers and the thread that works it, one after the other.
// Reads have one and writes another, so that no read waits behind a write.
class Lane {
 public:
  // Nullptr where no thread can be started; the transfers are then done by
  // their starters.
  static Lane* Make() {
    auto* lane = new Lane;
    // Signals are the main thread's to take: its handlers clean up the run.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    try {
      std::thread(&Lane::Work, lane).detach();
    } catch (const std::system_error&) {
      delete lane;
      lane = nullptr;
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return lane;
  }

  void Queue(BlockTransfer& t) {
    std::lock_guard<std::mutex> hold(Shared().lock);
    t.pending = true;
    t.next = nullptr;
    if (last_ == nullptr) {
      first_ = &t;
    } else {
      last_->next = &t;
    }
    last_ = &t;
    work_.notify_one();
  }

 private:
  void Work() {
    Transfers& shared = Shared();
    std::unique_lock<std::mutex> hold(shared.lock);
    for (;;) {
      work_.wait(hold, [this] { return first_ != nullptr; });
      BlockTransfer& t = *first_;
      first_ = t.next;
      if (first_ == nullptr) last_ = nullptr;
      hold.unlock();
      Perform(t);
      hold.lock();
      t.pending = false;
      shared.done.notify_all();
    }
  }

  std::condition_variable work_;
  BlockTransfer* first_ = nullptr;
  BlockTransfer* last_ = nullptr;
};

Lane* LaneFor(BlockTransfer::Kind kind) {
  if (kind == BlockTransfer::Kind::kRead) {
    static Lane* const reads = Lane::Make();
    return reads;
  }
  static Lane* const writes = Lane::Make();
  return writes;
}

}  // namespace

void StartTransfer(BlockTransfer& transfer) {
  if (!inline_only) {
    if (Lane* lane = LaneFor(transfer.kind)) {
      lane->Queue(transfer);
      return;
    }
  }
  Perform(transfer);
}

void AwaitTransfer(BlockTransfer& transfer) {
  Transfers& shared = Shared();
  std::unique_lock<std::mutex> hold(shared.lock);
  shared.done.wait(hold, [&transfer] { return !transfer.pending; });
}

void DoTransfersInline(bool inline_only_from_now) { inline_only = inline_only_from_now; }
