#include "platform/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/diagnostics.h"
#include "platform/fatal.h"
#include "platform/stop_cleanup.h"

namespace {

// Open, and locked, until the process ends; the lock goes with it, even
// when the run is killed outright and the file is left behind.
int lock_fd = -1;

std::string LockFileName() { return std::string(kLockFileName); }

// The file a descriptor has open is the one that now bears the name: a run
// that removed the name at its end leaves a locked file that no one finds
// by that name any more, and locking it would guard nothing.
bool StillNamed(int fd) {
  struct stat open_file, named;
  return ::fstat(fd, &open_file) == 0 && ::lstat(LockFileName().c_str(), &named) == 0 &&
         open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

// Where no lock can be had (a folder this user may not write in, a file
// system without locks) the run goes on as it would have without one, and
// says so: refusing to run there would help no one.
void GoOnWithoutLock(const char* what, int error) {
  Tell(std::string("cannot ") + what + " the lock file " + LockFileName() + " (" +
       std::strerror(error) + "); a second run in this folder would not be stopped");
}

// The run's own file that removes itself at the end: one it made, or an
// empty plain file of that name that a killed run left behind. The run never
// writes into its lock file, so a file of that name that holds something (or
// is no plain file) is someone else's, and stays.
void RemoveAtTheEndIfOurs(int fd, bool made) {
  struct stat st;
  bool ours = made || (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0);
  if (ours) RemoveAtStop(kLockFileName.data());
}

}  // namespace

void LockFolder() {
  if (lock_fd >= 0) return;
  for (int attempt = 0; attempt < 8; ++attempt) {
    // Reading is enough for the lock, so a lock file made by another user's
    // run locks this one out too.
    bool made = true;
    int fd = ::open(LockFileName().c_str(),
                    O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
      made = false;
      fd = ::open(LockFileName().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) continue;
    }
    if (fd < 0 && errno == ELOOP) {
      // A link planted in the lock file's place: nothing is opened through it.
      Fatal("Unable to open files!\n", kExitNoFiles, LockFileName() + ": is a symbolic link, and no file is written through one");
    }
    if (fd < 0) return GoOnWithoutLock("make", errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      if (error == EWOULDBLOCK) {
        Fatal(kFolderInUseMessage, kExitFolderInUse,
              "the lock file " + LockFileName() +
                  " is held by another run in this folder; run again when it has ended");
      }
      lock_fd = fd;
      RemoveAtTheEndIfOurs(fd, made);
      return GoOnWithoutLock("lock", error);
    }
    if (!StillNamed(fd)) {
      ::close(fd);
      continue;
    }
    lock_fd = fd;
    RemoveAtTheEndIfOurs(fd, made);
    return;
  }
  GoOnWithoutLock("keep", EAGAIN);
}
