#include "support/test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchDir::ScratchDir(bool enter) {
  std::string pattern = (fs::temp_directory_path() / "recxlate-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (enter) {
    previous_ = fs::current_path().string();
    fs::current_path(path_);
  }
}

ScratchDir::~ScratchDir() {
  if (!previous_.empty()) fs::current_path(previous_);
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

std::string Dos(const std::string& text) {
  std::string dos;
  dos.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

std::string FromDos(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

ShellResult RunShell(const std::string& command) {
  ShellResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  int status = ::pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string SourcePath(const std::string& relative) {
  return std::string(RECXLATE_SOURCE_DIR) + "/" + relative;
}

void InstallReferenceLists(const std::string& dir) {
  for (const char* name : {"MEASLIST.TXT", "INGRLIST.TXT"}) {
    fs::copy_file(SourcePath(std::string("data/") + name), dir + "/" + name,
                  fs::copy_options::overwrite_existing);
  }
}

void WriteReferenceLists(const std::string& dir, const std::vector<std::string>& measures,
                         const std::vector<std::string>& ingredients) {
  std::string m, i;
  for (const std::string& entry : measures) m += entry + "\r\n";
  for (const std::string& entry : ingredients) i += entry + "\r\n";
  WriteFile(dir + "/MEASLIST.TXT", m);
  WriteFile(dir + "/INGRLIST.TXT", i);
}

namespace {

// In a child process: enters `dir` and becomes the program under test.
[[noreturn]] void ExecRecxlate(const std::string& dir, const std::vector<std::string>& args) {
  if (::chdir(dir.c_str()) != 0) ::_exit(127);
  std::vector<char*> argv;
  std::string program = RECXLATE_BINARY;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

RunResult RunRecxlate(const std::string& dir, const std::vector<std::string>& args,
                      const std::string& input) {
  // The console files stay outside `dir`, so its listing shows only the run's own files.
  std::string base = (fs::temp_directory_path() / "recxlate-io-XXXXXX").string();
  int base_fd = ::mkstemp(base.data());
  if (base_fd >= 0) ::close(base_fd);
  std::string input_path = base + ".in";
  std::string output_path = base + ".out";
  ::unlink(base.c_str());
  WriteFile(input_path, input);
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open(input_path.c_str(), O_RDONLY);
    int out = ::open(output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::unlink(input_path.c_str());
    ::dup2(in, 0);
    ::dup2(out, 1);
    ExecRecxlate(dir, args);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  RunResult result;
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.output = ReadFile(output_path);
  ::unlink(output_path.c_str());
  return result;
}

RunResult RunRecxlateOnTerminal(const std::string& dir, const std::vector<std::string>& args,
                                const std::string& typed) {
  int master = -1;
  int ready[2];
  if (::pipe(ready) != 0) return RunResult{};
  pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    // Echo off before anything is typed; the closed pipe says so.
    struct termios mode;
    ::tcgetattr(0, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(0, TCSANOW, &mode);
    ::close(ready[0]);
    ::close(ready[1]);
    // Only the console text comes back; what the run says on standard error
    // is no part of it.
    int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, 2);
    ExecRecxlate(dir, args);
  }
  RunResult result;
  ::close(ready[1]);
  char sync;
  while (::read(ready[0], &sync, 1) > 0) {
  }
  ::close(ready[0]);
  if (pid < 0) return result;
  // The terminal keeps what is typed until the program reads it.
  if (::write(master, typed.data(), typed.size()) < 0) return result;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // EIO once the program has ended
    result.output.append(buffer, static_cast<size_t>(got));
  }
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string SummaryText(int flag_ld, int ld, int mm, int cc, int mrs, int tb, int vt, int other) {
  auto line = [](int n, const char* what) {
    return "There were " + std::to_string(n) + " " + what + " Recipes\n";
  };
  return "\nEOF\niFlagLD is " + std::to_string(flag_ld) + "\n" + line(ld, "Larderly") +
         line(mm, "MealMaster") + line(cc, "CompuChef") + line(mrs, "MRS") +
         line(tb, "Tabulet") + line(vt, "Vittles") + line(other, "Other");
}

std::string FromSummary(const std::string& output) {
  size_t at = output.find("\nEOF\n");
  return at == std::string::npos ? std::string() : output.substr(at);
}
