/*
 * Hands text from one pass to the next through a single fixed-name file: create and fill, close,
 * open for reading, then remove.
 */
#include "split/work_file.h"

#include <string>

#include "run/fatal.h"

std::unique_ptr<DosFile> CreateWorkFile() {
  std::unique_ptr<DosFile> work = DosFile::OpenForWriting(std::string(kWorkFileName));
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate);
  return work;
}

void CloseWorkFile(std::unique_ptr<DosFile>& work) { CloseChecked(work); }

std::unique_ptr<DosFile> OpenWorkFile() {
  std::unique_ptr<DosFile> work = DosFile::OpenForReading(std::string(kWorkFileName));
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate);
  return work;
}

void RemoveWorkFile(std::unique_ptr<DosFile>& work) {
  // The handle goes first because some systems refuse to delete an open file; a null `work` still
  // reaches the delete.
  if (work) work->Close();
  work.reset();
  RemoveFile(std::string(kWorkFileName));
}
