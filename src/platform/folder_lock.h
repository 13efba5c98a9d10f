// The folder's lock: one run at a time may write the split files of a
// folder. A second run started meanwhile stops before it changes anything,
// instead of mixing its recipes into the first one's files.
#ifndef RECXLATE_PLATFORM_FOLDER_LOCK_H_
#define RECXLATE_PLATFORM_FOLDER_LOCK_H_

#include <string_view>

// The lock file in the current folder, held with an exclusive advisory lock
// while a run writes there.
inline constexpr std::string_view kLockFileName = "RECXLATE.LCK";
inline constexpr std::string_view kFolderInUseMessage = "Another run is using this folder!\n";

// Takes the lock of the current folder, creating the lock file; any stop of
// the run, and its normal end, removes the file again. Stops the run with
// kFolderInUseMessage and exit code 5 while another run holds the lock, and
// with "Unable to open files!" and exit code 2 when a symbolic link stands in
// the lock file's place. Where no lock can be had at all, the run goes on
// without one and says so on standard error.
void LockFolder();

#endif  // RECXLATE_PLATFORM_FOLDER_LOCK_H_
