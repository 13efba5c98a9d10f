#include "platform/interrupt.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include <unistd.h>

#include "platform/diagnostics.h"
#include "platform/stop_cleanup.h"

namespace {

struct CaughtSignal {
  int number;
  std::string_view name;
};
constexpr CaughtSignal kCaught[] = {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};

// Appends `text` to the fixed buffer as far as it fits.
void Append(char* out, size_t size, size_t& used, std::string_view text) {
  size_t take = text.size() < size - used ? text.size() : size - used;
  std::memcpy(out + used, text.data(), take);
  used += take;
}

// Only calls that are safe in a signal handler: the handler may come in the
// middle of any step of the run, a blocked read of the file name included,
// and it never returns there. Console text still buffered is dropped rather
// than written, since standard output may be what the run was stuck on.
void OnInterrupt(int signal_number) {
  std::string_view name = "a signal";
  for (const CaughtSignal& caught : kCaught) {
    if (caught.number == signal_number) name = caught.name;
  }
  char text[512];
  size_t used = 0;
  Append(text, sizeof text, used, kProgramName);
  Append(text, sizeof text, used, ": stopped by ");
  Append(text, sizeof text, used, name);
  char names[256];
  size_t names_length = NamesOfFilesBeingFilled(names, sizeof names);
  if (names_length == 0) {
    Append(text, sizeof text, used, "; no split file is left incomplete\n");
  } else {
    Append(text, sizeof text, used, "; incomplete split files: ");
    Append(text, sizeof text, used, std::string_view(names, names_length - 1));
    Append(text, sizeof text, used, "\n");
  }
  // After the names: TEMPBOOK, once removed, is no longer known as the run's.
  RemoveFilesOfTheRun();
  CutStaleTails();
  size_t done = 0;
  while (done < used) {
    ssize_t put = ::write(STDERR_FILENO, text + done, used - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }

  // Ends by the signal itself, so a calling script sees the run was stopped.
  std::signal(signal_number, SIG_DFL);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal_number);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  std::raise(signal_number);
  ::_exit(128 + signal_number);
}

sigset_t CaughtSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const CaughtSignal& caught : kCaught) sigaddset(&set, caught.number);
  return set;
}

}  // namespace

InterruptsHeld::InterruptsHeld() {
  sigset_t held = CaughtSet();
  sigprocmask(SIG_BLOCK, &held, &before_);
}

InterruptsHeld::~InterruptsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void CatchInterrupts() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = OnInterrupt;
  // One stop at a time: the others wait until the first has ended the run.
  action.sa_mask = CaughtSet();
  action.sa_flags = SA_RESTART;
  for (const CaughtSignal& caught : kCaught) {
    struct sigaction before;
    if (::sigaction(caught.number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) {
      continue;
    }
    ::sigaction(caught.number, &action, nullptr);
  }
}
