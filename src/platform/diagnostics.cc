#include "platform/diagnostics.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/console.h"

namespace {

int64_t warnings = 0;

void WriteErrorLine(std::string_view text) {
  // The console text written so far comes first, so that on a terminal the
  // line stands where it belongs.
  ConsoleFlush();
  std::string line;
  line.reserve(kProgramName.size() + 2 + text.size() + 1);
  line.append(kProgramName).append(": ").append(text).push_back('\n');
  const char* p = line.data();
  size_t left = line.size();
  while (left > 0) {
    ssize_t n = ::write(STDERR_FILENO, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;  // standard error closed: nothing else to tell it
    p += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

void Warn(std::string_view text) {
  ++warnings;
  WriteErrorLine(text);
}

void Tell(std::string_view text) { WriteErrorLine(text); }

int64_t WarningCount() { return warnings; }
