// Console output through one large buffer written to descriptor 1.
#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

constexpr size_t kConsoleBufferSize = 1 << 16;

void WritePendingProgress();

struct ConsoleBuffer {
  char bytes[kConsoleBufferSize];
  size_t used = 0;
  ~ConsoleBuffer() {
    if (progress_note.pending) WritePendingProgress();
    Flush();
  }

  void Flush() {
    size_t done = 0;
    while (done < used) {
      ssize_t put = ::write(1, bytes + done, used - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) break;  // Console output that cannot be written is dropped.
      done += static_cast<size_t>(put);
    }
    used = 0;
  }
};

ConsoleBuffer& Output() {
  static ConsoleBuffer buffer;
  return buffer;
}

// Writes the decimal digits of `value` ending at `end`; returns their start.
char* FormatDecimal(int64_t value, char* end) {
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
  char* p = end;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--p = '-';
  return p;
}

void WriteProgress(int64_t line_number);

void WritePendingProgress() {
  progress_note.pending = false;
  WriteProgress(progress_note.line_number);
}

}  // namespace

// Where standard output is no terminal, a progress line is only noted, and
// the last one noted goes out right before the next console text (or at the
// exit): a file or a pipe gets one "Input File Line # N\r" for each run of
// progress lines, the last, instead of one line per read.
ProgressNote progress_note;

void ConsoleWrite(std::string_view text) {
  if (progress_note.pending) WritePendingProgress();
  ConsoleBuffer& out = Output();
  while (!text.empty()) {
    if (out.used == kConsoleBufferSize) out.Flush();
    size_t room = kConsoleBufferSize - out.used;
    size_t take = text.size() < room ? text.size() : room;
    std::memcpy(out.bytes + out.used, text.data(), take);
    out.used += take;
    text.remove_prefix(take);
  }
}

void ConsoleWriteNumber(int64_t value) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* start = FormatDecimal(value, end);
  ConsoleWrite(std::string_view(start, end - start));
}

// The first progress line finds out where standard output goes; at a
// terminal every one is shown.
void ShowProgress(int64_t line_number) {
  static const bool at_terminal = ::isatty(1) == 1;
  if (at_terminal) {
    WriteProgress(line_number);
    return;
  }
  progress_note.noted_only = true;
  ConsoleProgress(line_number);
}

namespace {

// The progress line is shown once per read, and nearly always with the
// number one above the last. So its text is kept, and after each showing its
// digits are counted up in place to the number most likely wanted next; any
// other number is formatted afresh.
void WriteProgress(int64_t line_number) {
  static constexpr std::string_view kPrefix = "Input File Line # ";
  // The longest progress text: the prefix, a sign, 19 digits and the '\r'.
  static constexpr size_t kLongest = kPrefix.size() + 21;
  // The prefix and the digits, right-aligned before the carriage return at
  // kEnd; behind it room for the fixed-size copy below.
  static char text[2 * kLongest];
  static constexpr size_t kEnd = kLongest - 1;
  static size_t start = kEnd;     // where the prefix begins
  static int64_t prepared = -1;  // the number the text holds; -1: none

  if (line_number < 0 || line_number != prepared) {
    char* digits = FormatDecimal(line_number, text + kEnd);
    start = static_cast<size_t>(digits - text) - kPrefix.size();
    std::memcpy(text + start, kPrefix.data(), kPrefix.size());
    text[kEnd] = '\r';
  }

  size_t length = kEnd + 1 - start;
  ConsoleBuffer& out = Output();
  if (kConsoleBufferSize - out.used >= kLongest) {
    // A copy of kLongest bytes, a size known here, is done inline and costs
    // less than a call that copies the exact length; the bytes past the text
    // land in the free part of the buffer and are overwritten by what comes
    // next.
    std::memcpy(out.bytes + out.used, text + start, kLongest);
    out.used += length;
  } else {
    ConsoleWrite(std::string_view(text + start, length));
  }

  // Counting up after the copy rather than before it keeps the copy from
  // waiting on a byte stored just before it.
  if (line_number < 0 || line_number == INT64_MAX) {
    prepared = -1;
    return;
  }
  size_t i = kEnd;
  while (text[--i] == '9') text[i] = '0';
  if (text[i] == ' ') {
    // 9, 99, ... became 10, 100, ...: one digit more, the prefix moves left.
    text[i] = '1';
    --start;
    std::memcpy(text + start, kPrefix.data(), kPrefix.size());
  } else {
    ++text[i];
  }
  prepared = line_number + 1;
}

}  // namespace

void ConsoleFlush() { Output().Flush(); }

bool ConsoleIsInteractive() { return ::isatty(0) == 1; }

bool ConsoleReadLine(std::string& line) {
  ConsoleFlush();
  line.clear();
  int c;
  bool got_any = false;
  while ((c = std::getchar()) != EOF) {
    got_any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return got_any;
}
