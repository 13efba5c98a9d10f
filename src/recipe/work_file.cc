#include "recipe/work_file.h"

#include <cstdlib>
#include <string>

#include "platform/fatal.h"

namespace {

// Set from the creation of TEMPBOOK until its second pass deletes it, so a
// run that stops in between still leaves no work file behind.
bool work_file_made = false;

void RemoveLeftoverWorkFile() {
  if (work_file_made) RemoveFile(std::string(kWorkFileName));
}

}  // namespace

std::unique_ptr<DosFile> CreateWorkFile() {
  static const bool cleanup_registered = std::atexit(RemoveLeftoverWorkFile) == 0;
  (void)cleanup_registered;
  std::unique_ptr<DosFile> work = DosFile::OpenForWriting(std::string(kWorkFileName));
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate, LastOpenFailure());
  work_file_made = true;
  return work;
}

// A work file that could not be written whole is removed, so no cut-off
// TEMPBOOK is left behind to be taken for data.
void CloseWorkFile(std::unique_ptr<DosFile>& work) {
  if (!work) return;
  bool saved = work->Close();
  std::string failure = work->Failure();
  work.reset();
  if (!saved) {
    RemoveFile(std::string(kWorkFileName));
    Fatal("Unable to write " + std::string(kWorkFileName) + "!\n", kExitWriteFailed, failure);
  }
}

std::unique_ptr<DosFile> OpenWorkFile() {
  std::unique_ptr<DosFile> work = DosFile::OpenForReading(std::string(kWorkFileName));
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate, LastOpenFailure());
  return work;
}

void RemoveWorkFile(std::unique_ptr<DosFile>& work) {
  if (work) work->Close();
  work.reset();
  RemoveFile(std::string(kWorkFileName));
  work_file_made = false;
}
