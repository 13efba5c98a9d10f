// TEMPBOOK, the work file that joins the two passes of a conversion.
#ifndef RECXLATE_RECIPE_WORK_FILE_H_
#define RECXLATE_RECIPE_WORK_FILE_H_

#include <memory>
#include <string_view>

#include "platform/dos_file.h"

inline constexpr std::string_view kWorkFileName = "TEMPBOOK";

// Creates TEMPBOOK anew for a first pass, after removing a file or a
// symbolic link of that name; stops the run with "Unable to open translate
// files!" and exit code 3 when it cannot. Until RemoveWorkFile, any stop of
// the run, a signal included, removes TEMPBOOK.
std::unique_ptr<DosFile> CreateWorkFile();
// Closes TEMPBOOK after its first pass; a failed write stops the run (exit 4).
void CloseWorkFile(std::unique_ptr<DosFile>& work);
// Opens TEMPBOOK for its second pass; stops the run with exit code 3 when it
// cannot.
std::unique_ptr<DosFile> OpenWorkFile();
// Closes and deletes TEMPBOOK at the end of a second pass.
void RemoveWorkFile(std::unique_ptr<DosFile>& work);

// The two passes overlap: the second reads TEMPBOOK as the first writes it,
// on a thread of its own, so a conversion takes about as long as its longer
// pass. What each writes, prints and stops with stays as when they run one
// after the other.
//
// Starts `second_pass` on TEMPBOOK while `work` is still being written;
// the pass appends to `target`.
void StartSecondPass(DosFile& work, DosFile& target, void (*second_pass)(DosFile& tempbook));
// Closes TEMPBOOK, prints `pass1_message`, waits for the second pass and
// deletes TEMPBOOK. Where the second pass could not start beside the first,
// it runs now (and opens TEMPBOOK now, which stops the run when it cannot).
// A TEMPBOOK that could not be written whole stops the run as
// CloseWorkFile does, after taking back what the second pass wrote from it.
void FinishPasses(std::unique_ptr<DosFile>& work, std::string_view pass1_message);

#endif  // RECXLATE_RECIPE_WORK_FILE_H_
