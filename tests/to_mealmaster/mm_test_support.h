// Shared by the tests of the conversions into Meal-Master: the fixed lines as
// expected texts, and a scratch directory in which a pass runs on a small file.
#ifndef RECXLATE_TESTS_TO_MEALMASTER_MM_TEST_SUPPORT_H_
#define RECXLATE_TESTS_TO_MEALMASTER_MM_TEST_SUPPORT_H_

#include <string>

#include "platform/dos_file.h"
#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "support/test_support.h"

inline const std::string kH = std::string(szMMHeader) + "\n";
inline const std::string kE = std::string(szMMEnd) + "\n";
inline const std::string kDashes36(36, '-');

// The text with every CR LF turned back into LF.
inline std::string Lf(const std::string& bytes) { return FromDos(bytes); }

// Runs one pass inside an entered scratch directory: `input` is written to
// `input_name` and, for a converter, opened as its source split file; MEALMAST
// is created for writing. Hands back what MEALMAST received, with LF ends.
class PassRun {
 public:
  PassRun() : dir_(true) {}
  ~PassRun() {
    for (auto& file : fpSplit) file.reset();
  }

  std::string Run(int (*pass)(), const std::string& input_name, const std::string& input,
                  int source = kFormatCount) {
    WriteFile(input_name, input);
    if (source != kFormatCount) fpSplit[source] = DosFile::OpenForReading(input_name);
    fpSplit[kMealMaster] = DosFile::OpenForWriting("MEALMAST");
    pass();
    fpSplit[kMealMaster]->Close();
    tempbook_left_ = FileExists("TEMPBOOK");
    return Lf(ReadFile("MEALMAST"));
  }

  bool tempbook_left() const { return tempbook_left_; }

 private:
  ScratchDir dir_;
  bool tempbook_left_ = false;
};

#endif  // RECXLATE_TESTS_TO_MEALMASTER_MM_TEST_SUPPORT_H_
