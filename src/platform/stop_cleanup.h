// What a stop of the run must find, however it comes (a failure, a signal):
// the files still open for writing, so that every one not saved whole is
// named, and the run's own files to remove (TEMPBOOK, the folder's lock
// file). Both tables hold lock-free atomics only, so a signal handler may
// read them while the run changes them.
#ifndef RECXLATE_PLATFORM_STOP_CLEANUP_H_
#define RECXLATE_PLATFORM_STOP_CLEANUP_H_

#include <cstddef>
#include <cstdint>
#include <vector>

class DosFile;

// A file opened for writing is noted until it is closed. It counts as being
// filled, and so as incomplete if the run stops, until MarkFilled says that
// everything meant for it is written and saved.
// `name` is the file's own name, which lives as long as the file; `fd` its
// descriptor.
void NoteWrittenFile(DosFile* file, const char* name, int fd);
void ForgetWrittenFile(DosFile* file);
void MarkFilled(DosFile* file);

// A file written over from its start still holds old contents past the
// `saved` bytes of new text, up to `stale_end` (none when that is not past
// `saved`). A stop cuts them off, so no file it leaves ends in text of an
// earlier run.
void NoteStaleTail(DosFile* file, int64_t saved, int64_t stale_end);
// Safe in a signal handler.
void CutStaleTails();

// The files still open for writing, in the order they were opened.
std::vector<DosFile*> OpenWrittenFiles();

// Writes into `out` the names, each followed by one blank, of the files being
// filled that a stop does not remove; returns the bytes written (names that
// do not fit are left out). Safe in a signal handler.
size_t NamesOfFilesBeingFilled(char* out, size_t size);

// `name` (a text that lives as long as the program) is removed by any stop:
// at the process exit, whatever ends it, and by a signal. KeepAtStop takes
// it off again once the run has removed the file itself.
void RemoveAtStop(const char* name);
void KeepAtStop(const char* name);
bool IsRemovedAtStop(const char* name);
// Removes the files named by RemoveAtStop. Safe in a signal handler.
void RemoveFilesOfTheRun();

#endif  // RECXLATE_PLATFORM_STOP_CLEANUP_H_
