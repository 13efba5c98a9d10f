// Fuzzes a whole run, with every keyword, on the fuzzed bytes as the input
// file (checks/whole_run_check.h). A run that stops the process counts as a
// crash: in a directory where every file can be written, none may.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks/whole_run_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault =
      hardening::CheckWholeRun(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "whole run: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
