#include "recipe/work_file.h"

#include <string>

#include <sys/stat.h>

#include "platform/console.h"
#include "platform/fatal.h"
#include "platform/interrupt.h"
#include "platform/side_task.h"
#include "platform/stop_cleanup.h"

namespace {

std::string WorkFileName() { return std::string(kWorkFileName); }

// The name as the stop's table keeps it: the text of the constant, which
// lives as long as the program and ends in a zero.
const char* WorkFileNameAtStop() { return kWorkFileName.data(); }

// A file or a symbolic link named TEMPBOOK is a leftover or a trap: it goes
// (the link itself, never what it points to), so that the new TEMPBOOK is
// made where no one else's file can be written through it. A folder, a named
// pipe or a device of that name was put there on purpose and stays; the
// exclusive creation then fails on it.
void RemoveOldWorkFile() {
  struct stat st;
  if (::lstat(WorkFileName().c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) RemoveFile(WorkFileName());
}

}  // namespace

std::unique_ptr<DosFile> CreateWorkFile() {
  RemoveOldWorkFile();
  std::unique_ptr<DosFile> work;
  {
    // From its creation until its second pass deletes it, any stop removes
    // TEMPBOOK.
    InterruptsHeld held;
    work = DosFile::CreateNew(WorkFileName());
    if (work) RemoveAtStop(WorkFileNameAtStop());
  }
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate, LastOpenFailure());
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
    RemoveFile(WorkFileName());
    Fatal("Unable to write " + WorkFileName() + "!\n", kExitWriteFailed,
          failure + "; it is removed");
  }
}

std::unique_ptr<DosFile> OpenWorkFile() {
  std::unique_ptr<DosFile> work = DosFile::OpenForReading(WorkFileName());
  if (!work) Fatal("Unable to open translate files!\n", kExitNoTranslate, LastOpenFailure());
  return work;
}

void RemoveWorkFile(std::unique_ptr<DosFile>& work) {
  if (work) work->Close();
  work.reset();
  RemoveFile(WorkFileName());
  KeepAtStop(WorkFileNameAtStop());
}

namespace {

// The second pass under way, the TEMPBOOK it reads and the place its target
// stood when it began. No TEMPBOOK when it could not be opened beside its
// writer: the pass then opens it once the first pass is done, as it would
// without the overlap.
void (*second_pass_under_way)(DosFile&) = nullptr;
std::unique_ptr<DosFile> followed_work;
DosFile* second_pass_target = nullptr;
DosFile::Place target_before;

void RunSecondPass() { second_pass_under_way(*followed_work); }

}  // namespace

void StartSecondPass(DosFile& work, DosFile& target, void (*second_pass)(DosFile& tempbook)) {
  second_pass_under_way = second_pass;
  second_pass_target = &target;
  target_before = target.SavePlace();
  followed_work = work.OpenFollower();
  if (followed_work) StartSideTask(RunSecondPass);
}

void FinishPasses(std::unique_ptr<DosFile>& work, std::string_view pass1_message) {
  if (!work->Close() && followed_work) {
    // Without a whole TEMPBOOK there is no second pass: the run stops with
    // the target as the first pass found it.
    AbandonSideTask();
    second_pass_target->GoBackTo(target_before);
  }
  CloseWorkFile(work);
  ConsoleWrite(pass1_message);
  if (followed_work) {
    HandedStop stop = FinishSideTask();
    if (stop.made) {
      FatalWithReasons(std::move(stop.message), stop.exit_code, std::move(stop.reasons));
    }
  } else {
    followed_work = OpenWorkFile();
    second_pass_under_way(*followed_work);
  }
  RemoveWorkFile(followed_work);
  second_pass_under_way = nullptr;
  second_pass_target = nullptr;
}
