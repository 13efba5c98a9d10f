// A run of the program that a test acts on while it goes: stopped and
// continued, sent a signal, and with its standard output on a
// pseudo-terminal that nobody reads, so that the run waits in the middle of
// its scan (where it shows a progress line per read) until the test reads
// on. Standard error always goes to a file, so that what the run writes
// there never waits.
#ifndef RECXLATE_TESTS_HARDENING_RUNNING_CHILD_H_
#define RECXLATE_TESTS_HARDENING_RUNNING_CHILD_H_

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "child_run.h"
#include "support/test_support.h"

class RunningChild {
 public:
  struct Options {
    std::vector<std::string> args;
    std::string typed;           // written on standard input, a pipe
    bool keep_stdin_open = false;  // else the pipe is closed after `typed`
    bool on_terminal = false;    // standard output on a pseudo-terminal
  };

  RunningChild(const std::string& dir, const Options& options) {
    namespace fs = std::filesystem;
    std::string base = (fs::temp_directory_path() / "recxlate-running-XXXXXX").string();
    int base_fd = ::mkstemp(base.data());
    if (base_fd >= 0) ::close(base_fd);
    ::unlink(base.c_str());
    out_path_ = base + ".out";
    err_path_ = base + ".err";
    WriteFile(out_path_, "");
    WriteFile(err_path_, "");
    int terminal_end = -1;
    if (options.on_terminal &&
        ::openpty(&terminal_, &terminal_end, nullptr, nullptr, nullptr) != 0) {
      return;
    }
    int input[2];
    if (::pipe(input) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], 0);
      ::close(input[0]);
      ::close(input[1]);
      int out = options.on_terminal ? terminal_end : ::open(out_path_.c_str(), O_WRONLY);
      int err = ::open(err_path_.c_str(), O_WRONLY);
      ::dup2(out, 1);
      ::dup2(err, 2);
      if (out > 2) ::close(out);
      if (err > 2) ::close(err);
      if (terminal_ >= 0) ::close(terminal_);
      if (::chdir(dir.c_str()) != 0) ::_exit(kChildSetUpFailed);
      std::string program = RECXLATE_BINARY;
      std::vector<std::string> copies = options.args;
      std::vector<char*> argv{program.data()};
      for (std::string& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::alarm(60);  // a run that hangs ends with SIGALRM
      ::execv(program.c_str(), argv.data());
      ::_exit(kChildExecFailed);
    }
    ::close(input[0]);
    if (terminal_end >= 0) ::close(terminal_end);
    stdin_ = input[1];
    if (!options.typed.empty() &&
        ::write(stdin_, options.typed.data(), options.typed.size()) < 0) {
      return;
    }
    if (!options.keep_stdin_open) CloseStdin();
  }

  ~RunningChild() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    CloseStdin();
    if (terminal_ >= 0) ::close(terminal_);
    ::unlink(out_path_.c_str());
    ::unlink(err_path_.c_str());
  }
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;

  bool started() const { return pid_ > 0; }

  // Waits up to 20 s until `text` has come on standard output; false when
  // the run ended first or it did not come.
  bool WaitForOutput(std::string_view text) {
    for (int waited_ms = 0; waited_ms < 20000; ++waited_ms) {
      if (terminal_ >= 0) {
        ReadTerminal(1);
      } else {
        output_ = ReadFile(out_path_);
        ::usleep(1000);
      }
      if (output_.find(text) != std::string::npos) return true;
      if (HasEnded()) return false;
    }
    return false;
  }

  // Stops the run where it is; false when it had ended instead.
  bool Stop() {
    if (ended_ || ::kill(pid_, SIGSTOP) != 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WUNTRACED) != pid_) return false;
    if (WIFSTOPPED(status)) return true;
    Ended(status);
    return false;
  }
  void Continue() { ::kill(pid_, SIGCONT); }
  void Signal(int signal_number) { ::kill(pid_, signal_number); }

  bool HasEnded() {
    if (ended_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) Ended(status);
    return ended_;
  }

  // Reads whatever the terminal still has and waits for the run's end.
  ChildResult Wait() {
    CloseStdin();
    if (terminal_ >= 0) {
      while (ReadTerminal(-1)) {
      }
    }
    if (!ended_) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
      Ended(status);
    }
    ChildResult result;
    result.exit_code = exit_code_;
    result.output = terminal_ >= 0 ? output_ : ReadFile(out_path_);
    result.errors = ReadFile(err_path_);
    return result;
  }

 private:
  // One read of the terminal, waiting up to `timeout_ms`; false once every
  // writer has gone.
  bool ReadTerminal(int timeout_ms) {
    struct pollfd ready = {terminal_, POLLIN, 0};
    if (::poll(&ready, 1, timeout_ms) <= 0) return timeout_ms >= 0;
    char buffer[4096];
    ssize_t got = ::read(terminal_, buffer, sizeof buffer);
    if (got <= 0) return false;  // EIO once the program has ended
    output_.append(buffer, static_cast<size_t>(got));
    return true;
  }
  void Ended(int status) {
    ended_ = true;
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  void CloseStdin() {
    if (stdin_ >= 0) ::close(stdin_);
    stdin_ = -1;
  }

  pid_t pid_ = -1;
  int stdin_ = -1;
  int terminal_ = -1;
  bool ended_ = false;
  int exit_code_ = -1;
  std::string out_path_;
  std::string err_path_;
  std::string output_;
};

#endif  // RECXLATE_TESTS_HARDENING_RUNNING_CHILD_H_
