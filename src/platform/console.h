// The console: buffered standard output, flushed before every read of
// standard input and at exit, and whole-line reads of standard input.
#ifndef RECXLATE_PLATFORM_CONSOLE_H_
#define RECXLATE_PLATFORM_CONSOLE_H_

#include <cstdint>
#include <string>
#include <string_view>

void ConsoleWrite(std::string_view text);
void ConsoleWriteNumber(int64_t value);
void ConsoleFlush();

// Shows "Input File Line # N\r"; called once per read, so kept cheap. Where
// standard output is no terminal, only the last of a run of progress lines
// is written, right before the console text that follows it: the call then
// only notes the number, inline.
struct ProgressNote {
  bool noted_only = false;  // standard output is known to be no terminal
  bool pending = false;     // a noted line waits for the next console text
  int64_t line_number = 0;
};
extern ProgressNote progress_note;
void ShowProgress(int64_t line_number);

inline void ConsoleProgress(int64_t line_number) {
  if (progress_note.noted_only) {
    progress_note.pending = true;
    progress_note.line_number = line_number;
    return;
  }
  ShowProgress(line_number);
}

// True when standard input is a terminal, where a person answers prompts.
bool ConsoleIsInteractive();

// Reads one whole line of standard input, whatever its length, without its
// line end (a carriage return before the line feed goes with it). Returns
// false when standard input ended before any character came.
bool ConsoleReadLine(std::string& line);

#endif  // RECXLATE_PLATFORM_CONSOLE_H_
