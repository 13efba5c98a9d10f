// The one way a run stops early: a message on the console and an exit code.
#ifndef RECXLATE_PLATFORM_FATAL_H_
#define RECXLATE_PLATFORM_FATAL_H_

#include <memory>
#include <string_view>

#include "platform/dos_file.h"

// Exit codes of the stops.
inline constexpr int kExitNoInput = 1;      // input file or directory unreadable
inline constexpr int kExitNoFiles = 2;      // reference list or split file
inline constexpr int kExitNoTranslate = 3;  // split file reopened, or TEMPBOOK
inline constexpr int kExitWriteFailed = 4;  // a written file could not be saved
inline constexpr int kExitUsage = 64;       // an unknown option on the command line

// Prints `message` on the console and ends the process with `exit_code`.
// A `reason` (what failed and why, naming the file) goes to standard error
// as one line of its own. Files still open are flushed on the way out.
[[noreturn]] void Fatal(std::string_view message, int exit_code,
                        std::string_view reason = {});

// Closes a file that was written; if any of its writes failed, the run stops
// with "Unable to write NAME!" and exit code 4, so a lost file never passes
// for a saved one.
void CloseChecked(std::unique_ptr<DosFile>& file);

#endif  // RECXLATE_PLATFORM_FATAL_H_
