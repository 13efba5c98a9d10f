// DOS text-mode files over POSIX descriptors.
#include "platform/dos_file.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/find_byte.h"
#include "platform/message_text.h"
#include "platform/stop_cleanup.h"

namespace {

// The block sizes: a write costs the system a fixed amount besides its bytes
// (the file's times are updated on each), so written blocks are large; reads
// of 64 KiB are as cheap per byte as larger ones and keep the block in the
// processor's cache. With their spare blocks, the seven split files, TEMPBOOK
// and the file read come to 2.2 MiB.
constexpr size_t kReadBlock = 1 << 16;
constexpr size_t kWriteBlock = 1 << 17;
constexpr char kCtrlZ = 0x1A;

}  // namespace

// The bytes of a file being written that the system has taken, for its
// reader on another thread.
struct DosFile::Followed {
  std::mutex lock;
  std::condition_variable grown;
  int64_t saved = 0;
  bool ended = false;

  void Publish(int64_t now_saved, bool now_ended) {
    std::lock_guard<std::mutex> hold(lock);
    saved = now_saved;
    ended = ended || now_ended;
    grown.notify_all();
  }
  // How many bytes from `offset` on may be read, once there are some or the
  // writing has ended (then 0 at the end).
  int64_t AwaitBytesFrom(int64_t offset) {
    std::unique_lock<std::mutex> hold(lock);
    grown.wait(hold, [this, offset] { return saved > offset || ended; });
    return saved > offset ? saved - offset : 0;
  }
};

DosFile::DosFile(int fd, Mode mode, std::string name, std::shared_ptr<Followed> followed)
    : fd_(fd), mode_(mode), name_(std::move(name)),
      block_size_(mode == Mode::kRead ? kReadBlock : kWriteBlock),
      buffer_(new char[block_size_ + 1]), followed_(std::move(followed)) {
  // A file read has its first block on the way as soon as it is open; one
  // being written is read when its bytes are there.
  if (mode == Mode::kRead && !followed_) StartRead();
}

DosFile::~DosFile() {
  if (fd_ >= 0) Close();
}

namespace {

// Why the last open that gave no file failed, "NAME: reason".
std::string last_open_failure;

int OpenFailed(const std::string& name, std::string reason) {
  last_open_failure = ShownName(name) + ": " + reason;
  return -1;
}

// Opens for reading without waiting: a named pipe would otherwise hang the
// run until some other program opened its other end. Only a regular file is
// read: a device or a pipe may never end (/dev/zero), and a directory holds
// no lines.
int OpenReadingDescriptor(const std::string& name) {
  if (name.empty()) return OpenFailed(name, SystemReason(ENOENT));
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return OpenFailed(name, SystemReason(errno));
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    return OpenFailed(name, SystemReason(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return OpenFailed(name, KindReason(st.st_mode));
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Why a name could not be opened for writing, as the reason line shows it.
// errno stays as the failed open left it.
int WritingFailed(const std::string& name, int error) {
  struct ErrnoKept {
    int saved = errno;
    ~ErrnoKept() { errno = saved; }
  } kept;
  struct stat st;
  if (::lstat(name.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      return OpenFailed(name, "is a symbolic link, and no file is written through one");
    }
    if (S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
      return OpenFailed(name, KindReason(st.st_mode));
    }
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
      return OpenFailed(name, "is read-only, and a read-only file is never emptied");
    }
  }
  return OpenFailed(name, SystemReason(error));
}

}  // namespace

std::unique_ptr<DosFile> DosFile::OpenForReading(const std::string& name) {
  int fd = OpenReadingDescriptor(name);
  if (fd < 0) return nullptr;
  return std::unique_ptr<DosFile>(new DosFile(fd, Mode::kRead, name));
}

namespace {

// Opens `name` for writing, never through a symbolic link and without
// waiting on a named pipe. A file already there is emptied only once it is
// known to be a writable file: a read-only one stays as it is, even for a
// user whom the system would let write it.
int OpenWritingDescriptor(const std::string& name, bool must_be_new, int64_t* old_size) {
  if (name.empty()) {
    errno = ENOENT;
    return -1;
  }
  constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = -1;
  *old_size = 0;
  // A second try covers a file removed between the two opens.
  for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
    fd = ::open(name.c_str(), kFlags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST || must_be_new) break;
    fd = ::open(name.c_str(), kFlags);
    if (fd < 0) {
      if (errno == ENOENT) continue;
      return -1;
    }
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0) {
      error = errno;
    } else if (S_ISDIR(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
      error = EINVAL;
    } else if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
      error = EACCES;
    } else if (S_ISREG(st.st_mode)) {
      *old_size = st.st_size;
    }
    if (error != 0) {
      ::close(fd);
      errno = error;
      return -1;
    }
  }
  if (fd >= 0) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::unique_ptr<DosFile> DosFile::OpenForWriting(const std::string& name) {
  return OpenWritten(name, false);
}

std::unique_ptr<DosFile> DosFile::CreateNew(const std::string& name) {
  return OpenWritten(name, true);
}

// A file there already is written over from its start, and what is left of
// its old contents is cut off once the new text is written (at Flush, Close,
// or a stop by a signal): emptying it first would free every page of it only
// for the system to find new ones for the same bytes, which for a large file
// takes longer than writing it.
std::unique_ptr<DosFile> DosFile::OpenWritten(const std::string& name, bool must_be_new) {
  int64_t old_size = 0;
  int fd = OpenWritingDescriptor(name, must_be_new, &old_size);
  if (fd < 0) {
    WritingFailed(name, errno);
    return nullptr;
  }
  std::unique_ptr<DosFile> file(new DosFile(fd, Mode::kWrite, name));
  file->stale_end_ = old_size;
  NoteWrittenFile(file.get(), file->name().c_str(), fd);
  NoteStaleTail(file.get(), 0, old_size);
  return file;
}

std::unique_ptr<DosFile> DosFile::OpenFollower() {
  if (mode_ != Mode::kWrite || fd_ < 0) return nullptr;
  int fd = OpenReadingDescriptor(name_);
  if (fd < 0) return nullptr;
  struct stat written, read;
  if (::fstat(fd_, &written) != 0 || ::fstat(fd, &read) != 0 ||
      written.st_dev != read.st_dev || written.st_ino != read.st_ino) {
    ::close(fd);
    OpenFailed(name_, "is no longer the file being written");
    return nullptr;
  }
  if (!followed_) {
    followed_ = std::make_shared<Followed>();
    followed_->Publish(saved_, false);
  }
  return std::unique_ptr<DosFile>(new DosFile(fd, Mode::kRead, name_, followed_));
}

void DosFile::EndFollowing() {
  if (mode_ == Mode::kWrite && followed_) followed_->Publish(saved_, true);
}

void DosFile::SkipByteOrderMark() {
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (mode_ != Mode::kRead || fd_ < 0 || begin_ != 0 || end_ != 0) return;
  if (!Fill()) return;
  if (std::string_view(buffer_.get() + begin_, end_ - begin_).starts_with(kByteOrderMark)) {
    begin_ += kByteOrderMark.size();
  }
}

const std::string& LastOpenFailure() { return last_open_failure; }

std::string DosFile::Failure() const {
  return write_error_ == 0 ? std::string() : ShownName(name_) + ": " + SystemReason(write_error_);
}

// Into the block itself: the lines handed out of it are done with, and a
// reader that never reads ahead needs no second block.
void DosFile::ReadFollowed() {
  transfer_.transferred = 0;
  transfer_.error = 0;
  transfer_.stop_at = 0;
  int64_t ready = followed_->AwaitBytesFrom(read_at_);
  size_t want = ready < static_cast<int64_t>(block_size_) ? static_cast<size_t>(ready) : block_size_;
  while (want > 0) {
    ssize_t got = ::pread(fd_, buffer_.get() + 1, want, static_cast<off_t>(read_at_));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) transfer_.error = errno;
    if (got > 0) transfer_.transferred = static_cast<size_t>(got);
    break;
  }
  read_at_ += static_cast<int64_t>(transfer_.transferred);
  transfer_.stop_at = transfer_.transferred;
  if (const void* z = std::memchr(buffer_.get() + 1, kCtrlZ, transfer_.transferred)) {
    transfer_.stop_at = static_cast<size_t>(static_cast<const char*>(z) - (buffer_.get() + 1));
  }
}

void DosFile::StartRead() {
  if (!spare_) spare_.reset(new char[block_size_ + 1]);
  transfer_.kind = BlockTransfer::Kind::kRead;
  transfer_.fd = fd_;
  transfer_.data = spare_.get() + 1;
  transfer_.size = block_size_;
  transfer_.stop_byte = kCtrlZ;
  StartTransfer(transfer_);
  in_flight_ = true;
}

// Takes the next raw block, the one read in the background, and starts the
// read of the block after it. Carriage returns stay in the block: ReadLine
// drops the one before each line feed as it hands the line out, which spares
// a second pass over every byte. A carriage return at the end of a block is
// held back until the next block shows whether a line feed follows, so a
// CR LF pair is never split between two blocks.
bool DosFile::Fill() {
  while (!source_done_) {
    if (followed_) {
      ReadFollowed();
    } else {
      if (!in_flight_) StartRead();
      FinishTransfer();
      std::swap(buffer_, spare_);
    }
    // A read error ends the file like its end.
    size_t got = transfer_.error != 0 ? 0 : transfer_.transferred;
    if (got == 0) source_done_ = true;
    size_t start = 1;
    if (held_cr_) {
      buffer_[0] = '\r';
      start = 0;
      held_cr_ = false;
    }
    size_t size = 1 + got;
    // The thread that read the block has looked for the Ctrl-Z in it.
    if (got > 0 && transfer_.stop_at < got) {
      size = 1 + transfer_.stop_at;
      source_done_ = true;
    }
    if (!source_done_ && size > start && buffer_[size - 1] == '\r') {
      held_cr_ = true;
      --size;
    }
    begin_ = start;
    end_ = size;
    if (!source_done_ && !followed_) StartRead();
    if (size > start) return true;
  }
  return false;
}

// The buffer holds raw bytes, so a CR LF pair counts as the one line feed it
// becomes: the search for the line feed looks one byte further than the
// characters still wanted, since a carriage return right before the line
// feed takes no place in the line.
bool DosFile::NextPiece(size_t room, Piece& piece) {
  if (begin_ == end_ && !Fill()) return false;
  const char* start = buffer_.get() + begin_;
  size_t available = end_ - begin_;
  size_t window = available < room + 1 ? available : room + 1;
  const char* newline = FindByte(start, '\n', window);
  piece.text = start;
  piece.cr_lf = false;
  piece.line_done = false;
  if (newline == nullptr) {
    // No line end within reach: what is wanted, or all the block has.
    piece.length = available < room ? available : room;
    begin_ += piece.length;
    return true;
  }
  size_t before = static_cast<size_t>(newline - start);
  if (before > 0 && newline[-1] == '\r') {
    // CR LF: the characters before the pair and one line feed in the place
    // of the carriage return; `before` is at most `room` here.
    piece.length = before;
    piece.cr_lf = true;
    piece.line_done = true;
    begin_ += before + 1;
  } else if (before < room) {
    piece.length = before + 1;
    piece.line_done = true;
    begin_ += before + 1;
  } else {
    // The line feed does not fit: it begins the next read.
    piece.length = before;
    begin_ += before;
  }
  return true;
}

bool DosFile::ReadLine(Line& line, size_t limit) {
  if (mode_ != Mode::kRead || fd_ < 0) {
    at_end_ = true;
    return false;
  }
  if (limit > Line::kCapacity) limit = Line::kCapacity;
  // Nearly every read finds all it may take in the block: one search, one
  // copy. Near the block's end the pieces are put together below.
  if (end_ - begin_ > limit) {
    const char* start = buffer_.get() + begin_;
    const char* newline = FindByte(start, '\n', limit + 1);
    size_t before = newline != nullptr ? static_cast<size_t>(newline - start) : limit + 1;
    size_t length;
    size_t taken;
    if (before > 0 && before <= limit && start[before - 1] == '\r') {
      length = before;
      taken = before + 1;
    } else if (before < limit) {
      length = taken = before + 1;
    } else {
      // No line end that fits: the read takes what it may.
      length = taken = limit;
    }
    // Where the block holds a whole read's worth, the copy takes all of it:
    // a copy of a size known here is a few moves, not a library call, and
    // what it takes past the line lies unused in the line's room.
    static_assert(Line::kReadLimit + 1 <= Line::kCapacity);
    if (end_ - begin_ > Line::kReadLimit && limit <= Line::kReadLimit) {
      std::memcpy(line.text, start, Line::kReadLimit + 1);
    } else {
      std::memcpy(line.text, start, length);
    }
    if (taken > length) line.text[length - 1] = '\n';
    line.length = length;
    begin_ += taken;
    return true;
  }
  return GatherLine(line, limit);
}

bool DosFile::GatherLine(Line& line, size_t limit) {
  size_t got = 0;
  Piece piece;
  while (got < limit && NextPiece(limit - got, piece)) {
    std::memcpy(line.text + got, piece.text, piece.length);
    got += piece.length;
    if (piece.cr_lf) line.text[got - 1] = '\n';
    if (piece.line_done) break;
  }
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  line.length = got;
  return true;
}

// Straight from the block into the line: one copy, however long the line.
bool DosFile::ReadWholeLine(std::string& line, size_t limit) {
  std::string_view view;
  if (!ReadWholeLineView(view, line, limit)) return false;
  if (view.data() != line.data()) line.assign(view);
  return true;
}

bool DosFile::GatherWholeLine(std::string& line, size_t limit) {
  line.clear();
  if (mode_ != Mode::kRead || fd_ < 0) {
    at_end_ = true;
    return false;
  }
  Piece piece;
  while (line.size() < limit) {
    if (!NextPiece(limit - line.size(), piece)) {
      at_end_ = true;
      break;
    }
    line.append(piece.text, piece.length);
    if (piece.cr_lf) line.back() = '\n';
    if (piece.line_done) break;
  }
  return !line.empty();
}

// The block was used up, or the line runs past it or past the limit, or the
// file ends.
bool DosFile::ReadWholeLineViewBeyondBlock(std::string_view& line, std::string& spare,
                                           size_t limit) {
  if (mode_ == Mode::kRead && fd_ >= 0 && begin_ == end_ && Fill() &&
      TakeLineInBlock(line, limit)) {
    return true;
  }
  bool got = GatherWholeLine(spare, limit);
  line = spare;
  return got;
}

void DosFile::WriteFailed(int error) {
  if (!write_failed_) write_error_ = error != 0 ? error : EIO;
  write_failed_ = true;
}

void DosFile::FinishTransfer() {
  if (!in_flight_) return;
  AwaitTransfer(transfer_);
  in_flight_ = false;
  if (transfer_.kind == BlockTransfer::Kind::kRead) return;
  saved_ += static_cast<int64_t>(transfer_.transferred);
  if (transfer_.error != 0) WriteFailed(transfer_.error);
  if (followed_) followed_->Publish(saved_, false);
  // Once the new text reaches the end of the old, nothing old is left.
  if (stale_end_ != 0) {
    if (stale_end_ <= saved_) stale_end_ = 0;
    NoteStaleTail(this, saved_, stale_end_);
  }
}

// The old contents past the new text go; the file then ends where the text
// written to it ends.
void DosFile::CutStaleTail() {
  if (stale_end_ <= saved_) return;
  while (::ftruncate(fd_, saved_) != 0) {
    if (errno != EINTR) {
      WriteFailed(errno);
      return;
    }
  }
  stale_end_ = 0;
  NoteStaleTail(this, saved_, 0);
}

// The block written before must be done first: its buffer is the one filled
// next. After a failed write nothing more is written.
void DosFile::StartBlockWrite() {
  FinishTransfer();
  if (end_ != 0 && !write_failed_) {
    if (!spare_) spare_.reset(new char[block_size_ + 1]);
    transfer_.kind = BlockTransfer::Kind::kWrite;
    transfer_.fd = fd_;
    transfer_.data = buffer_.get();
    transfer_.size = end_;
    StartTransfer(transfer_);
    in_flight_ = true;
    std::swap(buffer_, spare_);
  }
  end_ = 0;
}

DosFile::Place DosFile::SavePlace() {
  if (mode_ != Mode::kWrite || fd_ < 0) return {saved_, write_error_};
  StartBlockWrite();
  FinishTransfer();
  CutStaleTail();
  return {saved_, write_error_};
}

void DosFile::GoBackTo(const Place& place) {
  if (mode_ != Mode::kWrite || fd_ < 0) return;
  FinishTransfer();
  end_ = 0;
  while (::ftruncate(fd_, place.saved) != 0 && errno == EINTR) {
  }
  ::lseek(fd_, place.saved, SEEK_SET);
  saved_ = place.saved;
  write_error_ = place.write_error;
  write_failed_ = place.write_error != 0;
  stale_end_ = 0;
  NoteStaleTail(this, saved_, 0);
}

void DosFile::Flush() {
  if (mode_ != Mode::kWrite || fd_ < 0) return;
  SavePlace();
  // A file flushed is mostly one the run has done with for now (a split
  // file waiting for its conversion): its spare block goes, and comes back
  // with its next block write.
  spare_.reset();
}

void DosFile::WriteAny(std::string_view text) {
  if (mode_ != Mode::kWrite || fd_ < 0) return;
  if (text.size() <= kShortText && block_size_ - end_ >= 2 * kShortText) {
    WriteShort(text);
    return;
  }
  WriteRuns(text);
}

void DosFile::WriteUntranslated(std::string_view bytes) {
  if (mode_ != Mode::kWrite || fd_ < 0) return;
  while (!bytes.empty()) {
    if (end_ == block_size_) StartBlockWrite();
    size_t take = block_size_ - end_ < bytes.size() ? block_size_ - end_ : bytes.size();
    std::memcpy(buffer_.get() + end_, bytes.data(), take);
    end_ += take;
    bytes.remove_prefix(take);
  }
}

// Apart from Write, so that a short text costs no more than its few bytes.
void DosFile::WriteRuns(std::string_view text) {
  const char* in = text.data();
  const char* end = in + text.size();
  while (in < end) {
    // Room is kept for the two bytes a line feed becomes.
    if (block_size_ - end_ < 3) StartBlockWrite();
    size_t room = block_size_ - end_ - 2;
    size_t want = static_cast<size_t>(end - in);
    if (want > room) want = room;
    const char* newline = FindByte(in, '\n', want);
    size_t run = newline ? static_cast<size_t>(newline - in) : want;
    std::memcpy(buffer_.get() + end_, in, run);
    end_ += run;
    in += run;
    if (newline) {
      buffer_[end_++] = '\r';
      buffer_[end_++] = '\n';
      ++in;
    }
  }
}


bool DosFile::Close() {
  if (fd_ < 0) return !write_failed_;
  if (mode_ == Mode::kWrite) Flush();
  FinishTransfer();
  if (::close(fd_) != 0 && mode_ == Mode::kWrite) WriteFailed(errno);
  fd_ = -1;
  if (mode_ == Mode::kWrite) {
    EndFollowing();
    ForgetWrittenFile(this);
  }
  return !write_failed_;
}

bool RemoveFile(const std::string& name) { return ::unlink(name.c_str()) == 0; }
