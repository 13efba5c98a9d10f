// Fuzzes RewriteCompuChefIngredient (checks/rewrite_check.h).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "checks/rewrite_check.h"
#include "to_compuchef/compuchef_rewrite.h"

// Gives the fuzzed bytes, the rewriter and ModelCompuChefRewrite to CheckRewrite, and turns a
// non-empty fault text into a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string fault =
      hardening::CheckRewrite(std::string_view(reinterpret_cast<const char*>(data), size),
                              RewriteCompuChefIngredient,
                              hardening::ModelCompuChefRewrite);
  if (!fault.empty()) {
    std::fprintf(stderr, "CompuChef rewrite: %s\n", fault.c_str());
    // Aborting makes libFuzzer report this input as a failure; returning would count it as passed.
    std::abort();
  }
  return 0;
}
