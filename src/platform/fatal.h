// The one way a run stops early: a message on the console and an exit code.
#ifndef RECXLATE_PLATFORM_FATAL_H_
#define RECXLATE_PLATFORM_FATAL_H_

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_file.h"

// Exit codes of the stops.
inline constexpr int kExitNoInput = 1;      // input file or directory unreadable
inline constexpr int kExitNoFiles = 2;      // reference list or split file
inline constexpr int kExitNoTranslate = 3;  // split file reopened, or TEMPBOOK
inline constexpr int kExitWriteFailed = 4;  // a written file could not be saved
inline constexpr int kExitUsage = 64;       // an unknown option on the command line
inline constexpr int kExitFolderInUse = 5;  // another run holds the folder's lock

// Prints `message` on the console and ends the process with `exit_code`.
// A `reason` (what failed and why, naming the file) goes to standard error
// as one line of its own. Files still open for writing are closed on the way
// out; each one that cannot be saved whole adds its "Unable to write NAME!"
// line after the message (the exit code stays the stop's own).
[[noreturn]] void Fatal(std::string_view message, int exit_code,
                        std::string_view reason = {});
// The same stop with any number of reason lines.
[[noreturn]] void FatalWithReasons(std::string message, int exit_code,
                                   std::vector<std::string> reasons);

// Closes a file that was written; if any of its writes failed, the run stops
// with "Unable to write NAME!" and exit code 4, so a lost file never passes
// for a saved one.
void CloseChecked(std::unique_ptr<DosFile>& file);
// Closes every one of the files, in the order given, and then stops the run
// with exit code 4 if any of them could not be saved whole, naming each of
// those, one "Unable to write NAME!" line apiece in that order.
void CloseAllChecked(std::span<std::unique_ptr<DosFile>* const> files);

#endif  // RECXLATE_PLATFORM_FATAL_H_
