// Fuzzes the DOS text-mode line read and write (checks/line_read_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks/line_read_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault =
      hardening::CheckLineRead(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!fault.empty()) {
    std::fprintf(stderr, "line read: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
