#include "platform/fatal.h"

#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/diagnostics.h"

void Fatal(std::string_view message, int exit_code, std::string_view reason) {
  ConsoleWrite(message);
  ConsoleFlush();
  if (!reason.empty()) Tell(reason);
  std::exit(exit_code);
}

void CloseChecked(std::unique_ptr<DosFile>& file) {
  if (!file) return;
  bool saved = file->Close();
  std::string name = file->name();
  std::string failure = file->Failure();
  file.reset();
  if (!saved) Fatal("Unable to write " + name + "!\n", kExitWriteFailed, failure);
}
