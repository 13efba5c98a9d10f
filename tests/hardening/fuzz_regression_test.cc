// Replays every kept fuzz input (fuzz/regressions/TARGET/) and every seed
// (fuzz/corpus/TARGET/) through the check its fuzz target runs, so a fault
// a fuzzer once found stays found in the ordinary and the sanitizer suite.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../fuzz/checks/line_read_check.h"
#include "../../fuzz/checks/rewrite_check.h"
#include "../../fuzz/checks/whole_run_check.h"
#include "support/test_support.h"
#include "to_compuchef/compuchef_rewrite.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace {

namespace fs = std::filesystem;

// Collects the regular files directly inside both folders of a target: "line_read_fuzzer" gives
// fuzz/regressions/line_read_fuzzer and fuzz/corpus/line_read_fuzzer. Subfolders are not entered,
// and the order within a folder is whatever the directory iterator yields.
std::vector<fs::path> KeptInputs(const std::string& target) {
  std::vector<fs::path> inputs;
  for (const char* folder : {"fuzz/regressions/", "fuzz/corpus/"}) {
    fs::path dir = SourcePath(folder + target);
    // A target may lack one of the two folders; without this test the iterator would throw on the
    // missing one.
    if (!fs::is_directory(dir)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
      if (entry.is_regular_file() && entry.path().filename() != "README.md") {
        inputs.push_back(entry.path());
      }
    }
  }
  return inputs;
}

void Replay(const std::string& target, const std::function<std::string(std::string_view)>& check) {
  std::vector<fs::path> inputs = KeptInputs(target);
  // With no inputs the loop below checks nothing, so a misspelt target or a moved folder would
  // pass unnoticed.
  EXPECT_FALSE(inputs.empty()) << "no kept input for " << target;
  for (const fs::path& input : inputs) {
    // A check returns an empty string for a good input and a description otherwise. The bytes it
    // views live only until this statement ends, so the result has to be a string of its own.
    std::string fault = check(ReadFile(input.string()));
    EXPECT_EQ(fault, "") << input.string();
  }
}

TEST(FuzzRegression, LineReadKeepsEveryKeptInput) {
  Replay("line_read_fuzzer", hardening::CheckLineRead);
}

TEST(FuzzRegression, MealMasterRewriteKeepsEveryKeptInput) {
  // The lambda binds the rewrite and its model, leaving the one-argument check that Replay takes.
  Replay("mealmaster_rewrite_fuzzer", [](std::string_view bytes) {
    return hardening::CheckRewrite(bytes, RewriteMealMasterIngredient,
                                   hardening::ModelMealMasterRewrite);
  });
}

TEST(FuzzRegression, CompuChefRewriteKeepsEveryKeptInput) {
  Replay("compuchef_rewrite_fuzzer", [](std::string_view bytes) {
    return hardening::CheckRewrite(bytes, RewriteCompuChefIngredient,
                                   hardening::ModelCompuChefRewrite);
  });
}

TEST(FuzzRegression, WholeRunKeepsEveryKeptInput) {
  Replay("whole_run_fuzzer", hardening::CheckWholeRun);
}

}  // namespace
