// A whole run of the program, in this process, on given bytes as the input
// file, once without keyword and once with each target keyword. After every
// run the input file must be unchanged and TEMPBOOK gone; the scan must count
// and copy as the scan model says; and a conversion may only append to its
// target's split file, never change what the scan put there or in the others.
#ifndef RECXLATE_FUZZ_CHECKS_WHOLE_RUN_CHECK_H_
#define RECXLATE_FUZZ_CHECKS_WHOLE_RUN_CHECK_H_

#include <filesystem>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#include "dos_text.h"
#include "scan_model.h"
#include "scratch.h"
#include "platform/console.h"
#include "run/directory_listing.h"
#include "run/driver.h"
#include "run/settle_split_files.h"
#include "lists/reference_lists.h"
#include "split/recipe_formats.h"
#include "recipe/work_file.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace hardening {

inline constexpr const char* kRunKeywords[] = {"", "LD", "MM", "CC", "VT", "TB"};

// The run directory holds the bundled reference lists, or two small lists
// when the source tree has none.
inline const std::string& RunDir() {
  static const std::string dir = [] {
    std::string path = ScratchFile("run");
    std::filesystem::create_directory(path);
    const std::string data = std::string(RECXLATE_SOURCE_DIR) + "/data/";
    for (const char* list : {"MEASLIST.TXT", "INGRLIST.TXT"}) {
      std::error_code missing;
      std::filesystem::copy_file(data + list, path + "/" + list, missing);
      if (missing) {
        WriteBytes(path + "/" + list, std::string_view(list)[0] == 'M'
                                          ? "tablespoons\r\nteaspoons\r\ncups\r\ncup\r\n"
                                          : "flour\r\nsugar\r\nwater\r\n");
      }
    }
    return path;
  }();
  return dir;
}

// Runs the program's steps as main does, the typed file name aside, with
// the console sent to /dev/null. Every program-wide value starts afresh. The
// folder's lock and the signal handlers are left out: runs follow one
// another in this one process, and the lock belongs to a process.
inline void RunProgramSteps(const char* keyword) {
  iFlagLD = iFlagMM = iFlagCC = iFlagVT = iFlagTB = 0;
  for (int64_t& count : iRecipeCount) count = 0;
  iInputLine = 0;
  iVittlesPass = 0;
  ClearReferenceLists();

  ConsoleFlush();
  int console = ::dup(1);
  int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::close(null);
  if (*keyword != '\0') RecognizeKeyword(keyword);
  LoadReferenceLists();
  ListCurrentDirectory();
  fpInput = DosFile::OpenForReading("IN.TXT");
  if (fpInput) {
    fpInput->SkipByteOrderMark();
    OpenSplitFiles();
    ScanInput();
    SettleSplitFiles();
    PrintSummary();
    RunConversions();
    CloseAllFiles();
  }
  ConsoleFlush();
  ::dup2(console, 1);
  ::close(console);
}

inline std::string CheckOneRun(std::string_view input, const ScanOutcome& model,
                               const char* keyword) {
  const std::string label = std::string("keyword '") + keyword + "': ";
  WriteBytes("IN.TXT", input);
  RunProgramSteps(keyword);
  if (ReadBytes("IN.TXT") != input) return label + "the input file was changed";
  if (std::filesystem::exists(std::string(kWorkFileName))) return label + "TEMPBOOK was left";
  if (iInputLine != model.reads) {
    return label + "the scan made " + std::to_string(iInputLine) + " reads, not " +
           std::to_string(model.reads);
  }
  std::string target = keyword[0] == 'L'   ? "LARDERLY"
                       : keyword[0] == 'C' ? "COMPCHEF"
                       : keyword[0] == 'M' ? "MEALMAST"
                                           : "";
  for (int f = 0; f < kModelFormats; ++f) {
    const std::string name = kModelSplitFile[f];
    if (iRecipeCount[f] != model.count[f]) {
      return label + "the scan counted " + std::to_string(iRecipeCount[f]) + " recipes for " +
             name + ", not " + std::to_string(model.count[f]);
    }
    std::string bytes = ReadBytes(name);
    std::string scanned = DosEncode(model.split[f]);
    bool kept = name == target ? bytes.starts_with(scanned) : bytes == scanned;
    if (!kept) return label + name + " does not hold what the scan copied into it";
  }
  return {};
}

// Returns what went wrong in the first run that went wrong, or an empty text.
inline std::string CheckWholeRun(std::string_view input) {
  const ScanOutcome model = ModelScan(input);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(RunDir());
  std::string fault;
  for (const char* keyword : kRunKeywords) {
    fault = CheckOneRun(input, model, keyword);
    if (!fault.empty()) break;
  }
  std::filesystem::current_path(previous);
  return fault;
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_WHOLE_RUN_CHECK_H_
