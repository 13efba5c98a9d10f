#include "platform/fatal.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/diagnostics.h"
#include "platform/side_task.h"
#include "platform/stop_cleanup.h"

namespace {

std::string WriteFailureMessage(const std::string& name) {
  return "Unable to write " + name + "!\n";
}

std::string WriteFailureReason(const DosFile& file) {
  return file.Failure() + "; the file is incomplete";
}

// Every file still open for writing is closed before the process ends, so
// that one the disk could not take is named like the first, one line each
// after the stop's message, and never passes for complete. A file the stop
// removes (TEMPBOOK) needs no name, and a message that already names a file
// stands for it. The split files the run was still filling are told on
// standard error, as a signal tells them.
// A second pass running beside the run ends first, so that no file is closed
// under it; a stop it meets itself is made by the main thread.
[[noreturn]] void StopRun(std::string message, int exit_code, std::vector<std::string> reasons) {
  if (OnSideTask()) HandOverStop(std::move(message), exit_code, std::move(reasons));
  for (DosFile* file : OpenWrittenFiles()) file->EndFollowing();
  AwaitSideTaskForStop(message, reasons);
  char names[256];
  size_t names_length = NamesOfFilesBeingFilled(names, sizeof names);
  std::string incomplete;
  if (names_length > 0) {
    incomplete = "incomplete split files: " + std::string(names, names_length - 1);
  }
  for (DosFile* file : OpenWrittenFiles()) {
    bool removed = IsRemovedAtStop(file->name().c_str());
    if (file->Close() || removed) continue;
    std::string line = WriteFailureMessage(file->name());
    if (message.find(line) != std::string::npos) continue;
    message += line;
    reasons.push_back(WriteFailureReason(*file));
  }
  if (!incomplete.empty()) reasons.push_back(incomplete);
  ConsoleWrite(message);
  ConsoleFlush();
  for (const std::string& reason : reasons) Tell(reason);
  std::exit(exit_code);
}

}  // namespace

void Fatal(std::string_view message, int exit_code, std::string_view reason) {
  std::vector<std::string> reasons;
  if (!reason.empty()) reasons.emplace_back(reason);
  StopRun(std::string(message), exit_code, std::move(reasons));
}

void FatalWithReasons(std::string message, int exit_code, std::vector<std::string> reasons) {
  StopRun(std::move(message), exit_code, std::move(reasons));
}

void CloseChecked(std::unique_ptr<DosFile>& file) {
  std::unique_ptr<DosFile>* one[] = {&file};
  CloseAllChecked(one);
}

void CloseAllChecked(std::span<std::unique_ptr<DosFile>* const> files) {
  std::string message;
  std::vector<std::string> reasons;
  for (std::unique_ptr<DosFile>* file : files) {
    if (!*file) continue;
    if (!(*file)->Close()) {
      message += WriteFailureMessage((*file)->name());
      reasons.push_back(WriteFailureReason(**file));
    }
    file->reset();
  }
  if (!message.empty()) StopRun(std::move(message), kExitWriteFailed, std::move(reasons));
}
