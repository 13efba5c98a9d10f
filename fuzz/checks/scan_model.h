// An independent model of the scan of a run without keyword, written from
// the rules of the recipe formats: which start lines are counted, what the
// six simply copied formats put in their split files, and how the Meal-Master
// recipes are framed in MEALMAST. The whole-run fuzzer and the nothing-lost
// property test compare the program with it.
#ifndef RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
#define RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "dos_text.h"

namespace hardening {

// In the order of the scan's start tests.
enum ModelFormat { kModelLarderly, kModelCompuChef, kModelMrs, kModelVittles, kModelOther,
                   kModelTabulet, kModelMealMaster, kModelFormats };

inline constexpr const char* kModelSplitFile[kModelFormats] = {
    "LARDERLY", "COMPCHEF", "MRS-MAST", "VITTLES", "OTHER", "TABULET", "MEALMAST"};

struct ScanOutcome {
  int64_t count[kModelFormats] = {};
  // Decoded text of each split file.
  std::string split[kModelFormats];
  int64_t reads = 0;
};

class ScanModel {
 public:
  explicit ScanModel(std::string_view file_bytes)
      : text_(DosDecode(file_bytes)), pieces_(text_) {}

  ScanOutcome Run() {
    // The read that meets the end delivers nothing and ends the scan: the
    // line left in the buffer has had its tests already.
    for (;;) {
      if (!Read(line_)) break;
      for (int f = 0; f < kModelFormats; ++f) {
        if (IsStart(f, line_)) {
          ++outcome_.count[f];
          if (f == kModelMealMaster) {
            FrameMealMasterRecipe();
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

  // The fixed header in place of the start line; a servings line in one
  // layout; a run of 2 to 49 dashes and plus signs becomes 36 dashes; "--- "
  // or any other run at the start of a line ends the recipe with the fixed
  // end line; an empty line before a title that comes second.
  void FrameMealMasterRecipe() {
    std::string& split = outcome_.split[kModelMealMaster];
    split += kHeader;
    int line_index = 1;
    for (;;) {
      line_.clear();
      if (!Read(line_)) return;
      if (size_t at = line_.find("Servings:"); at != std::string::npos) {
        split += ServingsLine(line_.size() > at + 10 ? line_.substr(at + 10) : "");
        ++line_index;
        continue;
      }
      if (line_.starts_with("--- ")) {
        split += kEnd;
        return;
      }
      if (line_[0] == '-' || line_[0] == '+') {
        size_t run = 0;
        while (run < line_.size() && (line_[run] == '-' || line_[run] == '+')) ++run;
        if (run < 2 || run > 49) {
          split += kEnd;
          return;
        }
        std::string heading = std::string(36, '-') + line_.substr(run);
        if (heading.size() > 78) heading = heading.substr(0, 78) + "\n";
        split += heading;
        continue;
      }
      if (line_index == 2 && line_.starts_with("     Title")) split += '\n';
      split += line_;
      ++line_index;
    }
  }

  // "  Servings: " and the number read as a text-to-integer conversion
  // reads it, with one blank more when it is 9 or less. Digits past the
  // seventeenth are not taken in, so a huge number is shown large, not
  // wrapped.
  static std::string ServingsLine(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (value < 99999999999999999) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    return std::string("  Servings: ") + (value <= 9 ? " " : "") + std::to_string(value) + "\n";
  }

  static constexpr std::string_view kHeader =
      "------------- Recipe Extracted from Meal-Master (tm) v6.14 ------------------";
  static constexpr std::string_view kEnd =
      "-----------------------------------------------------------------------------\n";

  std::string text_;
  PieceReader pieces_;
  std::string line_;
  ScanOutcome outcome_;
};

inline ScanOutcome ModelScan(std::string_view file_bytes) { return ScanModel(file_bytes).Run(); }

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
