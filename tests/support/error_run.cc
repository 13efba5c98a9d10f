#include "support/error_run.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/test_support.h"

namespace fs = std::filesystem;

ErrorRun RunKeepingErrors(const std::string& dir, const std::vector<std::string>& args,
                          const std::string& typed, unsigned time_limit) {
  // The console files stay outside `dir`, so its listing shows only the run's own files.
  std::string base = (fs::temp_directory_path() / "recxlate-err-XXXXXX").string();
  int base_fd = ::mkstemp(base.data());
  if (base_fd >= 0) ::close(base_fd);
  const std::string in_path = base + ".in";
  const std::string out_path = base + ".out";
  const std::string err_path = base + ".err";
  ::unlink(base.c_str());
  WriteFile(in_path, typed);
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open(in_path.c_str(), O_RDONLY);
    int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    std::string program = RECXLATE_BINARY;
    std::vector<std::string> copies = args;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::alarm(time_limit);  // outlives the exec and ends a run that never ends
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ErrorRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.output = ReadFile(out_path);
  run.errors = ReadFile(err_path);
  for (const std::string& path : {in_path, out_path, err_path}) ::unlink(path.c_str());
  return run;
}

std::string WithoutRunSummary(const std::string& errors) {
  static constexpr std::string_view kWarningsLineEnd = " in this run\n";
  static constexpr int kSummaryLines = 8;  // seven split files and the warnings
  if (!errors.ends_with(kWarningsLineEnd)) return errors;
  size_t at = errors.size();
  for (int i = 0; i < kSummaryLines && at > 0; ++i) {
    size_t line_start = errors.rfind('\n', at - 2);
    at = line_start == std::string::npos ? 0 : line_start + 1;
  }
  return errors.substr(0, at);
}

std::vector<std::string> ErrorLines(const std::string& errors) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < errors.size()) {
    size_t end = errors.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(errors.substr(start) + "<no line end>");
      break;
    }
    lines.push_back(errors.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

namespace {

// 03:04 am on 2 January 2026, local time, as the listing shows it.
std::time_t FixedTime() {
  struct tm local = {};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 0;
  local.tm_mday = 2;
  local.tm_hour = 3;
  local.tm_min = 4;
  local.tm_isdst = -1;
  return std::mktime(&local);
}

void SetTime(const std::string& path) {
  struct timespec times[2];
  times[0].tv_sec = times[1].tv_sec = FixedTime();
  times[0].tv_nsec = times[1].tv_nsec = 0;
  // A link gets the time itself; what it points to is left alone.
  ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

std::vector<std::string> SortedNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// "hh:mm am" with the hour modulo 12, "mm/dd/yy" with the year less 1900.
std::string TimeAndDate(std::time_t when) {
  struct tm local;
  ::localtime_r(&when, &local);
  int year = std::clamp(local.tm_year + 1900, 1980, 2107) - 1900;
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d %cm   %02d/%02d/%02d", local.tm_hour % 12,
                local.tm_min, local.tm_hour > 11 ? 'p' : 'a', local.tm_mon + 1, local.tm_mday,
                year);
  return text;
}

std::string EntryLine(const std::string& name, long long size, const std::string& when,
                      bool directory, bool read_only, bool hidden) {
  char line[400];
  std::snprintf(line, sizeof line, "%-12s   %8lld    %s   %-9s    %c   %c   N   %c\n", name.c_str(),
                size, when.c_str(), directory ? "Directory" : "File", read_only ? 'Y' : 'N',
                hidden ? 'Y' : 'N', directory ? 'N' : 'Y');
  return line;
}

}  // namespace

SteadyFolder::SteadyFolder() {
  std::string pattern = (fs::temp_directory_path() / "recxlate-steady-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  outer_ = pattern;
  path_ = outer_ + "/run";
  fs::create_directory(path_);
}

SteadyFolder::~SteadyFolder() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(outer_, ignored);
}

void SteadyFolder::Settle() const {
  for (const std::string& name : SortedNames(path_)) SetTime(File(name));
  SetTime(path_);
  SetTime(outer_);
}

std::string SteadyFolder::Listing() const {
  std::string listing =
      "FILE           SIZE        TIME       DATE       KIND        RDO HID SYS ARC\n";
  struct stat st;
  for (const char* dot : {".", ".."}) {
    std::string when = ::stat((path_ + "/" + dot).c_str(), &st) == 0 ? TimeAndDate(st.st_mtime)
                                                                     : "00:00 am   01/01/80";
    listing += EntryLine(dot, 0, when, true, false, false);
  }
  long long total = 0;
  for (const std::string& name : SortedNames(path_)) {
    const std::string path = File(name);
    bool hidden = name[0] == '.';
    if (::stat(path.c_str(), &st) != 0) {
      listing += EntryLine(name, 0, "00:00 am   00/00/80", false, false, hidden);
      continue;
    }
    bool directory = S_ISDIR(st.st_mode);
    long long size = directory ? 0 : static_cast<long long>(st.st_size);
    total += size;
    listing += EntryLine(name, size, TimeAndDate(st.st_mtime), directory,
                         (st.st_mode & S_IWUSR) == 0, hidden);
  }
  char last[80];
  std::snprintf(last, sizeof last, "%-12s   %8lld\n\n", "Total", total);
  return listing + last;
}

std::vector<std::string> SteadyFolder::Contents() const {
  std::vector<std::string> contents;
  for (const std::string& name : SortedNames(path_)) {
    std::error_code ignored;
    bool file = fs::is_regular_file(File(name), ignored);
    contents.push_back(name + (file ? ": " + ReadFile(File(name)) : std::string()));
  }
  return contents;
}
