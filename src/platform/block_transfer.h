// Block reads and writes done by a thread of the program's own while the run
// goes on with its lines: a file hands over one block of its pair and fills
// (or reads) the other meanwhile. The system's copying of the bytes, a good
// part of the run's time, then overlaps the work on them instead of adding to
// it. Reads are done by one thread and writes by another, each one at a time
// in the order they were started, so everything started for one descriptor
// happens in order. Where no thread can
// be started, each transfer is done at its start, as a plain call would be.
#ifndef RECXLATE_PLATFORM_BLOCK_TRANSFER_H_
#define RECXLATE_PLATFORM_BLOCK_TRANSFER_H_

#include <cstddef>
#include <cstdint>

struct BlockTransfer {
  enum class Kind {
    kRead,   // one read of up to `size` bytes into `data`
    kWrite,  // all `size` bytes of `data` written
  };

  Kind kind = Kind::kRead;
  int fd = -1;
  char* data = nullptr;
  size_t size = 0;
  // Where in the file: at `offset` when it is not negative, and a read then
  // takes all `size` bytes unless the file ends first; else at the file's
  // own position.
  int64_t offset = -1;

  // For a read: a byte value to look for in the bytes read, by the thread
  // that reads them (negative for none).
  int stop_byte = -1;

  // The outcome, for the starter to read once AwaitTransfer has returned:
  // the bytes read (0 at the end of the file) and the errno of a failure,
  // 0 when none (a write that the system took no byte of counts as ENOSPC);
  // where the first `stop_byte` stands among the bytes read, `transferred`
  // when it is not there.
  size_t transferred = 0;
  int error = 0;
  size_t stop_at = 0;

  // Owned by the thread's lock while the transfer is under way.
  bool pending = false;
  BlockTransfer* next = nullptr;
};

// Queues the transfer; it must not be pending already. Its data stays the
// transfer's until AwaitTransfer returns.
void StartTransfer(BlockTransfer& transfer);
// Waits until the transfer is done; at once when it is not pending.
void AwaitTransfer(BlockTransfer& transfer);

// For the tests: with `inline_only` set, transfers are done at their start,
// without the thread, as where no thread can be started. Call it only while
// no transfer is pending.
void DoTransfersInline(bool inline_only);

#endif  // RECXLATE_PLATFORM_BLOCK_TRANSFER_H_
