// Runs the built program the way a careless user or a broken machine would:
// with standard input or output closed, as another user, with a limit on the
// size of the files it writes or a full /tmp, under a time limit; and reports
// how much memory it took.
#ifndef RECXLATE_TESTS_HARDENING_CHILD_RUN_H_
#define RECXLATE_TESTS_HARDENING_CHILD_RUN_H_

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_support.h"

struct ChildOptions {
  std::vector<std::string> args;
  std::string typed;          // standard input
  bool close_stdin = false;   // descriptor 0 closed, not merely at its end
  bool close_stdout = false;  // descriptor 1 closed
  uid_t uid = 0;              // run as this user when not 0 (needs root)
  rlim_t file_size_limit = 0;  // bytes any one file may grow to, when not 0
  bool full_tmp = false;       // an empty 16 KiB file system on /tmp (needs root)
  unsigned time_limit = 300;  // seconds; a run that takes longer hangs
};

struct ChildResult {
  int exit_code = -1;  // 128 + signal when killed; 128 + SIGALRM on a hang
  std::string output;
  std::string errors;  // standard error
  long max_rss_kb = 0;  // the program's peak resident memory, as last seen
};

// Exit codes of RunChild itself, not of the program.
inline constexpr int kChildSetUpFailed = 126;  // the child could not be set up
inline constexpr int kChildExecFailed = 127;   // the program could not be started

// A copy of the program in a folder of its own that any user may enter, for
// a run as another user: the build folder may lie under one that only its
// owner can enter (a checkout in a folder made by mktemp -d). Removed with
// the object; empty() when no copy could be made.
class ProgramCopy {
 public:
  ProgramCopy() {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "recxlate-bin-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    std::error_code error;
    fs::copy_file(RECXLATE_BINARY, folder_ + "/recxlate", error);
    if (error || ::chmod(folder_.c_str(), 0755) != 0 ||
        ::chmod((folder_ + "/recxlate").c_str(), 0755) != 0) {
      return;
    }
    path_ = folder_ + "/recxlate";
  }
  ~ProgramCopy() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  ProgramCopy(const ProgramCopy&) = delete;
  ProgramCopy& operator=(const ProgramCopy&) = delete;
  bool empty() const { return path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// The peak resident memory of a running process, in KB; 0 once it is gone.
inline long PeakMemoryKb(pid_t pid) {
  std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
  size_t at = status.find("VmHWM:");
  return at == std::string::npos ? 0 : std::atol(status.c_str() + at + 6);
}

inline ChildResult RunChild(const std::string& dir, const ChildOptions& options) {
  namespace fs = std::filesystem;
  std::string base = (fs::temp_directory_path() / "recxlate-child-XXXXXX").string();
  int base_fd = ::mkstemp(base.data());
  if (base_fd >= 0) ::close(base_fd);
  const std::string in_path = base + ".in";
  const std::string out_path = base + ".out";
  const std::string err_path = base + ".err";
  ::unlink(base.c_str());
  WriteFile(in_path, options.typed);
  WriteFile(out_path, "");
  WriteFile(err_path, "");
  std::string program = RECXLATE_BINARY;
  std::unique_ptr<ProgramCopy> copy_for_another_user;
  if (options.uid != 0) {
    ::chown(out_path.c_str(), options.uid, static_cast<gid_t>(-1));
    ::chown(err_path.c_str(), options.uid, static_cast<gid_t>(-1));
    copy_for_another_user = std::make_unique<ProgramCopy>();
    if (!copy_for_another_user->empty()) program = copy_for_another_user->path();
  }

  // The pipe closes when the exec succeeds: from then on the child's memory
  // is the program's own, not the copy of this process that fork made.
  int exec_done[2];
  if (::pipe2(exec_done, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(exec_done[0]);
    int in = ::open(in_path.c_str(), O_RDONLY);
    int out = ::open(out_path.c_str(), O_WRONLY | O_TRUNC);
    int err = ::open(err_path.c_str(), O_WRONLY | O_TRUNC);
    if (options.close_stdin) ::close(0); else ::dup2(in, 0);
    if (options.close_stdout) ::close(1); else ::dup2(out, 1);
    ::dup2(err, 2);
    if (in > 2) ::close(in);
    if (out > 2) ::close(out);
    if (err > 2) ::close(err);
    if (::chdir(dir.c_str()) != 0) ::_exit(kChildSetUpFailed);
    // In a mount namespace of its own, so no other process sees the small /tmp.
    if (options.full_tmp &&
        (::unshare(CLONE_NEWNS) != 0 ||
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
         ::mount("tmpfs", "/tmp", "tmpfs", 0, "size=16k") != 0)) {
      ::_exit(kChildSetUpFailed);
    }
    if (options.uid != 0 && ::setuid(options.uid) != 0) ::_exit(kChildSetUpFailed);
    if (options.file_size_limit != 0) {
      struct rlimit limit {options.file_size_limit, options.file_size_limit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(kChildSetUpFailed);
    }
    std::vector<std::string> copies = options.args;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The alarm outlives the exec and kills a run that hangs.
    ::alarm(options.time_limit);
    ::execv(program.c_str(), argv.data());
    ::_exit(kChildExecFailed);
  }
  ::close(exec_done[1]);
  char ignored;
  while (::read(exec_done[0], &ignored, 1) > 0) {
  }
  ::close(exec_done[0]);
  // The peak is sampled while the program runs; it only ever grows.
  ChildResult result;
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    long peak = PeakMemoryKb(pid);
    if (peak > result.max_rss_kb) result.max_rss_kb = peak;
    ::usleep(2000);
  }
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = ReadFile(out_path);
  result.errors = ReadFile(err_path);
  ::unlink(in_path.c_str());
  ::unlink(out_path.c_str());
  ::unlink(err_path.c_str());
  return result;
}

#endif  // RECXLATE_TESTS_HARDENING_CHILD_RUN_H_
