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

#endif  // RECXLATE_RECIPE_WORK_FILE_H_
