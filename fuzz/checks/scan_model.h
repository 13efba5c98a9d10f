// An independent model of the scan of a run without keyword, written from
// the rules of the recipe formats: which start lines are counted, and what
// the six simply copied formats put in their split files. The whole-run
// fuzzer and the nothing-lost property test compare the program with it.
#ifndef RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
#define RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "checks/dos_text.h"

namespace hardening {

// In the order of the scan's start tests.
enum ModelFormat { kModelLarderly, kModelCompuChef, kModelMrs, kModelVittles, kModelOther,
                   kModelTabulet, kModelMealMaster, kModelFormats };

inline constexpr const char* kModelSplitFile[kModelFormats] = {
    "LARDERLY", "COMPCHEF", "MRS-MAST", "VITTLES", "OTHER", "TABULET", "MEALMAST"};

struct ScanOutcome {
  int64_t count[kModelFormats] = {};
  // Decoded text of each split file; MEALMAST, which is rewritten while it
  // is copied, is not modelled and stays empty.
  std::string split[kModelFormats];
  int64_t reads = 0;
};

class ScanModel {
 public:
  explicit ScanModel(std::string_view file_bytes)
      : text_(DosDecode(file_bytes)), pieces_(text_) {}

  ScanOutcome Run() {
    // The driver's buffer is not cleared: the read that meets the end leaves
    // the last line in it, and that line is tested once more.
    bool more = true;
    while (more) {
      if (!Read(line_)) more = false;
      for (int f = 0; f < kModelFormats; ++f) {
        if (IsStart(f, line_)) {
          ++outcome_.count[f];
          if (f == kModelMealMaster) {
            SkipMealMasterRecipe();
          } else {
            CopyRecipe(f);
          }
        }
      }
    }
    return outcome_;
  }

 private:
  static bool IsStart(int format, std::string_view line) {
    switch (format) {
      case kModelLarderly: return line.starts_with("-Begin");
      case kModelCompuChef: return line.starts_with("    **********");
      case kModelMrs: return line.starts_with("MRS: MASTER");
      case kModelVittles: return line.starts_with("=====< RECIPE ");
      case kModelOther: return line.starts_with("---Begin");
      case kModelTabulet: return line.starts_with("%%%%%%%%%%%%");
      default: return line.find("Recipe Ext") != std::string_view::npos;
    }
  }

  static bool IsEnd(int format, std::string_view line) {
    switch (format) {
      case kModelLarderly: return line.find("-End Rec") != std::string_view::npos;
      case kModelCompuChef: return line.starts_with("    *** Recipe");
      case kModelOther: return line.starts_with("---End");
      default: return line.starts_with("--- ");
    }
  }

  bool Read(std::string& line) {
    ++outcome_.reads;
    return pieces_.Next(line);
  }

  void CopyRecipe(int format) {
    std::string& split = outcome_.split[format];
    split += line_;
    for (;;) {
      line_.clear();
      if (!Read(line_)) return;
      split += line_;
      if (IsEnd(format, line_)) {
        if (format == kModelCompuChef) split += '\n';
        return;
      }
    }
  }

  // Only where a Meal-Master recipe ends matters here: its servings lines
  // never end it, "--- " does, and so does a run of dashes and plus signs
  // shorter than 2 or longer than 49 at the start of a line.
  void SkipMealMasterRecipe() {
    for (;;) {
      line_.clear();
      if (!Read(line_)) return;
      if (line_.find("Servings:") != std::string::npos) continue;
      if (line_.starts_with("--- ")) return;
      if (line_[0] != '-' && line_[0] != '+') continue;
      size_t run = 0;
      while (run < line_.size() && (line_[run] == '-' || line_[run] == '+')) ++run;
      if (run < 2 || run > 49) return;
    }
  }

  std::string text_;
  PieceReader pieces_;
  std::string line_;
  ScanOutcome outcome_;
};

inline ScanOutcome ModelScan(std::string_view file_bytes) { return ScanModel(file_bytes).Run(); }

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
