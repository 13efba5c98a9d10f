// An independent model of the scan of a run without keyword, written from
// the rules of the recipe formats: which start lines are counted, what the
// six simply copied formats put in their split files, how the Meal-Master
// recipes of both layouts are framed in MEALMAST, and where a recipe whose
// end line is missing ends. The whole-run fuzzer and the nothing-lost
// property test compare the program with it.
#ifndef RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
#define RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// Choices the rules leave open, as the program makes them: a recipe cut off
// by a start line keeps no end line, but one of the extracted Meal-Master
// layout gets the fixed end line when that start line begins with "-" or
// "+" (the dash-or-plus rule ends it there); the rows that frame a CompuChef
// or Tabulet title (the second start row among the first three lines of the
// recipe, before any empty line) end nothing; the rest of a long end line
// goes with the line (copied where the line is copied, dropped where a fixed
// line replaces it); today's Meal-Master lines are taken whole up to 4096
// characters, longer ones copied unchanged; an ingredient block of today's
// layout is written in parts past 16384 characters; in a block with two
// columns every half gets a line end.
class ScanModel {
 public:
  explicit ScanModel(std::string_view file_bytes)
      : text_(DosDecode(file_bytes)), pieces_(text_) {}

  ScanOutcome Run() {
    // The read that meets the end delivers nothing and ends the scan: the
    // line left in the buffer has had its tests already. The rest of a long
    // line is never tested. A start line that cuts a recipe off is tested
    // again from the first test.
    for (;;) {
      if (end_read_ || !Read(line_)) break;
      if (continues_) continue;
      for (int f = 0; f < kModelFormats; ++f) {
        if (!IsStart(f, line_)) continue;
        ++outcome_.count[f];
        bool handed_back = f != kModelMealMaster ? CopyRecipe(f)
                           : line_.find("Recipe Ext") != std::string::npos
                               ? FrameExtractedRecipe()
                               : FrameTodaysRecipe();
        if (handed_back) f = -1;
      }
    }
    return outcome_;
  }

 private:
  static bool IsTodaysHeader(std::string_view line) {
    if (!line.starts_with("-----") && !line.starts_with("MMMMM")) return false;
    std::string lower(line);
    for (char& c : lower) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower.find("meal-master") != std::string::npos;
  }

  static bool IsStart(int format, std::string_view line) {
    switch (format) {
      case kModelLarderly: return line.starts_with("-Begin");
      case kModelCompuChef: return line.starts_with("    **********");
      case kModelMrs: return line.starts_with("MRS: MASTER");
      case kModelVittles: return line.starts_with("=====< RECIPE ");
      case kModelOther: return line.starts_with("---Begin");
      case kModelTabulet: return line.starts_with("%%%%%%%%%%%%");
      default:
        return line.find("Recipe Ext") != std::string_view::npos || IsTodaysHeader(line);
    }
  }

  // The format whose recipe a line starts by its start alone; -1 if none.
  static int StartsRecipe(std::string_view line) {
    for (int f = 0; f < kModelMealMaster; ++f) {
      if (IsStart(f, line)) return f;
    }
    if (line.starts_with("------------- Recipe Extracted ") || IsTodaysHeader(line)) {
      return kModelMealMaster;
    }
    return -1;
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
    if (!pieces_.Next(line)) {
      open_ = false;
      return false;
    }
    continues_ = open_;
    open_ = line.size() == 79 && line.back() != '\n';
    return true;
  }

  // Reads the rest of a long line into `to` (nowhere when null); the line's
  // first piece stays the line the scan sees.
  void RestOfLine(std::string* to) {
    std::string first = line_;
    while (open_) {
      line_.clear();
      if (!Read(line_)) {
        end_read_ = true;
        break;
      }
      if (to != nullptr) *to += line_;
    }
    line_ = first;
  }

  static bool IsBlankLine(std::string_view line) {
    for (char c : line) {
      if (c != ' ' && c != '\n') return false;
    }
    return true;
  }

  // True when a start line cut the recipe off and is handed back.
  bool CopyRecipe(int format) {
    std::string& split = outcome_.split[format];
    split += line_;
    int lines_after = 0;
    bool frame_row_due = format == kModelCompuChef || format == kModelTabulet;
    for (;;) {
      line_.clear();
      if (!Read(line_)) return false;
      if (continues_) {
        split += line_;
        continue;
      }
      ++lines_after;
      if (IsEnd(format, line_)) {
        split += line_;
        RestOfLine(&split);
        if (format == kModelCompuChef) split += '\n';
        return false;
      }
      if (int next = StartsRecipe(line_); next >= 0) {
        if (next != format || !frame_row_due || lines_after > 3) return true;
        frame_row_due = false;
      }
      if (IsBlankLine(line_)) frame_row_due = false;
      split += line_;
    }
  }

  // The fixed header in place of the start line, ended by the line end of a
  // line of blanks under it or by one of its own; a servings line in one
  // layout; a run of 2 to 49 dashes and plus signs becomes 36 dashes; "--- "
  // or any other run at the start of a line ends the recipe with the fixed
  // end line; an empty line before a title that comes second.
  bool FrameExtractedRecipe() {
    std::string& split = outcome_.split[kModelMealMaster];
    split += kHeader;
    int line_index = 1;
    bool header_open = true;
    bool in_start_line = true;
    for (;;) {
      line_.clear();
      if (!Read(line_)) {
        if (header_open) split += '\n';
        return false;
      }
      if (continues_) {
        if (!in_start_line) split += line_;
        continue;
      }
      in_start_line = false;
      if (header_open) {
        header_open = false;
        if (!line_.ends_with('\n') || !IsBlankLine(line_)) split += '\n';
      }
      if (StartsRecipe(line_) >= 0) {
        if (line_[0] == '-' || line_[0] == '+') split += kEnd;
        return true;
      }
      if (size_t at = line_.find("Servings:"); at != std::string::npos) {
        split += ServingsLine(line_.size() > at + 10 ? line_.substr(at + 10) : "");
        ++line_index;
        continue;
      }
      if (line_.starts_with("--- ")) {
        split += kEnd;
        RestOfLine(nullptr);
        return false;
      }
      if (line_[0] == '-' || line_[0] == '+') {
        size_t run = DashRun(line_, 0);
        if (run < 2 || run > 49) {
          split += kEnd;
          RestOfLine(nullptr);
          return false;
        }
        split += std::string(36, '-') + line_.substr(run);
        continue;
      }
      if (line_index == 2 && line_.starts_with("     Title")) split += '\n';
      split += line_;
      ++line_index;
    }
  }

  static size_t DashRun(std::string_view line, size_t from) {
    size_t end = from;
    while (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
    return end - from;
  }

  // Today's layout: the header line and an empty line (a line of blanks
  // under the header is that line); title, categories and a yield of
  // servings rewritten in the head; sub-headings of both forms; blocks of
  // ingredient lines with two columns written left column first; the end
  // lines "-----", "MMMMM" or 50 dashes and more.
  bool FrameTodaysRecipe() {
    std::string& split = outcome_.split[kModelMealMaster];
    split += kHeader;
    split += "\n\n";
    today_ = TodayState{};
    for (;;) {
      line_.clear();
      if (!Read(line_)) {
        WriteBlock();
        return false;
      }
      if (continues_) continue;
      if (StartsRecipe(line_) >= 0) {
        WriteBlock();
        return true;
      }
      std::string whole = line_;
      bool input_ended = false;
      while (open_ && whole.size() < 4096) {
        line_.clear();
        if (!Read(line_)) {
          input_ended = true;
          break;
        }
        whole += line_;
      }
      if (open_) {
        WriteBlock();
        today_.part = 2;
        split += whole;
        while (open_) {
          line_.clear();
          if (!Read(line_)) {
            input_ended = true;
            break;
          }
          split += line_;
        }
      } else if (TakeTodaysLine(whole)) {
        if (input_ended) end_read_ = true;
        return false;
      }
      if (input_ended) {
        WriteBlock();
        return false;
      }
    }
  }

  struct TodayState {
    int part = 0;  // 0 right after the header, 1 the head, 2 the body
    bool title = false;
    bool categories = false;
    bool servings = false;
  };

  static std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
  }

  // The text after `label` and the blanks after it, when the line holds the
  // label after nothing but blanks.
  static bool Label(std::string_view text, std::string_view label, size_t& after) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    if (!text.substr(at).starts_with(label)) return false;
    at += label.size();
    while (at < text.size() && text[at] == ' ') ++at;
    after = at;
    return true;
  }

  static bool IsHalf(std::string_view half) {
    if (Trimmed(half).empty()) return false;
    std::string h(half);
    if (h.size() < 12) h.resize(12, ' ');
    bool digit = false;
    bool blank_amount = true;
    for (size_t i = 0; i < 7; ++i) {
      if (std::string_view("0123456789 /.-").find(h[i]) == std::string_view::npos) return false;
      digit = digit || (h[i] >= '0' && h[i] <= '9');
      blank_amount = blank_amount && h[i] == ' ';
    }
    if (h[7] != ' ' || h[10] != ' ') return false;
    for (size_t i = 8; i < 10; ++i) {
      bool letter = (h[i] >= 'a' && h[i] <= 'z') || (h[i] >= 'A' && h[i] <= 'Z');
      if (h[i] != ' ' && !letter) return false;
    }
    if (digit) return true;
    return blank_amount && h[8] == ' ' && h[9] == ' ' && h[11] != ' ';
  }

  static bool IsTwoColumns(std::string_view text) {
    return text.size() > 41 && text[40] == ' ' && IsHalf(text.substr(41)) &&
           (Trimmed(text.substr(0, 40)).empty() || IsHalf(text.substr(0, 40)));
  }

  static bool IsIngredient(std::string_view text) {
    return IsHalf(text.substr(0, std::min<size_t>(40, text.size()))) || IsTwoColumns(text);
  }

  void WriteBlock() {
    std::string& split = outcome_.split[kModelMealMaster];
    bool columns = false;
    for (const std::string& line : block_) columns = columns || IsTwoColumns(Bare(line));
    if (!columns) {
      for (const std::string& line : block_) split += line;
    } else {
      for (const std::string& line : block_) {
        std::string_view text = Bare(line);
        std::string_view left = Trimmed(IsTwoColumns(text) ? text.substr(0, 40) : text);
        if (!left.empty()) split += std::string(left) + "\n";
      }
      for (const std::string& line : block_) {
        if (IsTwoColumns(Bare(line))) split += std::string(Bare(line).substr(41)) + "\n";
      }
    }
    block_.clear();
    block_size_ = 0;
  }

  static std::string_view Bare(std::string_view line) {
    return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
  }

  // "N", "N serving" or "N servings" in any case: N; -1 for anything else.
  static int64_t YieldServings(std::string_view value) {
    value = Trimmed(value);
    size_t digits = 0;
    while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
    if (digits == 0) return -1;
    if (digits < value.size()) {
      if (value[digits] != ' ') return -1;
      std::string word;
      for (char c : value.substr(digits)) {
        if (c != ' ' || !word.empty()) word += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
      }
      if (word != "serving" && word != "servings") return -1;
    }
    int64_t n = 0;
    for (size_t i = 0; i < digits; ++i) {
      if (n < 99999999999999999) n = n * 10 + (value[i] - '0');
    }
    return n;
  }

  // Returns true at the end line.
  bool TakeTodaysLine(const std::string& whole) {
    std::string& split = outcome_.split[kModelMealMaster];
    std::string_view text = Bare(whole);
    std::string_view bare = Trimmed(text);
    if (today_.part == 0) {
      today_.part = 1;
      if (bare.empty()) return false;
    }
    bool all_dashes = bare.size() >= 50 && bare.find_first_not_of('-') == std::string_view::npos;
    if (bare == "-----" || bare == "MMMMM" || all_dashes) {
      WriteBlock();
      split += kEnd;
      return true;
    }
    size_t run = text.starts_with("MMMMM-") ? 5 + DashRun(text, 5) : DashRun(text, 0);
    if (run >= 2) {
      WriteBlock();
      today_.part = 2;
      split += std::string(36, '-') + whole.substr(run);
      return false;
    }
    if (today_.part == 1) {
      size_t after = 0;
      if (bare.empty()) {
        split += whole;
        return false;
      }
      if (!today_.title && Label(text, "Title:", after)) {
        today_.title = true;
        split += "     Title: " + whole.substr(after);
        return false;
      }
      if (!today_.categories && Label(text, "Categories:", after)) {
        today_.categories = true;
        split += "Categories: " + whole.substr(after);
        return false;
      }
      if (!today_.servings &&
          (Label(text, "Yield:", after) || Label(text, "Servings:", after))) {
        today_.servings = true;
        int64_t n = YieldServings(text.substr(after));
        split += n < 0 ? whole
                       : std::string("  Servings: ") + (n <= 9 ? " " : "") + std::to_string(n) +
                             "\n";
        return false;
      }
      today_.part = 2;
    }
    if (!bare.empty() && IsIngredient(text)) {
      if (block_size_ + whole.size() > 16384) WriteBlock();
      block_.push_back(whole);
      block_size_ += whole.size();
      return false;
    }
    WriteBlock();
    split += whole;
    return false;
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
  bool open_ = false;       // the last piece filled the read before its line end
  bool continues_ = false;  // the last piece goes on with a line begun earlier
  bool end_read_ = false;   // the read at the end was made in the rest of an end line
  TodayState today_;
  std::vector<std::string> block_;
  size_t block_size_ = 0;
};

// A UTF-8 byte-order mark that opens the file is no part of its text.
inline ScanOutcome ModelScan(std::string_view file_bytes) {
  if (file_bytes.starts_with("\xEF\xBB\xBF")) file_bytes.remove_prefix(3);
  return ScanModel(file_bytes).Run();
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_SCAN_MODEL_H_
