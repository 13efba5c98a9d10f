// recxlate: splits a file of recipes exported by several recipe programs
// into one file per format, and converts them into a target format.
#include <csignal>

#include "platform/console.h"
#include "run/command_line.h"
#include "platform/folder_lock.h"
#include "platform/interrupt.h"
#include "run/directory_listing.h"
#include "run/driver.h"
#include "run/run_summary.h"
#include "lists/reference_lists.h"
#include "run/settle_split_files.h"
#include "split/recipe_formats.h"

int main(int argc, char** argv) {
  // A console that goes away, or a file size limit, must not stop the run
  // half-way through writing the split files: the write fails instead, and
  // the checked close reports it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  CatchInterrupts();
  ReadCommandLine(argc, argv);
  LoadReferenceLists();
  ListCurrentDirectory();
  OpenInputFile();
  fpInput->SkipByteOrderMark();
  LockFolder();
  OpenSplitFiles();
  ScanInput();
  SettleSplitFiles();
  PrintSummary();
  RunConversions();
  CloseAllFiles();
  ConsoleFlush();
  TellRunSummary();
  return 0;
}
