// The two ingredient line rewritings written out step by step from their
// rules, as the yardstick the rewrite fuzzers hold the program to. Where the
// rules leave a case open, the model takes the program's documented choice:
// an empty measure entry and an ingredient entry of a line end alone match
// nothing; a number past 32767 is no quantity; a "/" far from the number
// (5 or more characters for Meal-Master, 6 or more for CompuChef) makes no
// fraction; a quantity field never takes in the line end, and the text after
// a fraction never starts past it.
#ifndef RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_
#define RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "lists/reference_lists.h"

namespace hardening {

struct ModelNumber {
  long value = 0;       // 0 when the line has no quantity
  size_t at = 0;        // first occurrence of the number's decimal text
  size_t length = 0;
};

// Blanks and tabs, one sign, digits; the value's decimal text is looked up
// where it first occurs in the line. A step number, a decimal, minutes (and
// for CompuChef inches) are no quantity.
inline ModelNumber ModelQuantity(std::string_view line, bool inches_too) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '-' || line[i] == '+')) negative = line[i++] == '-';
  long value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    if (value <= 32767) value = value * 10 + (line[i] - '0');
  }
  ModelNumber number;
  if (negative || value == 0 || value > 32767) return number;
  std::string text = std::to_string(value);
  number.at = line.find(text);
  number.length = text.size();
  std::string_view after = line.substr(number.at + number.length);
  if (after.starts_with('.') || after.starts_with(')') || after.starts_with(" minu") ||
      (inches_too && after.starts_with(" inch"))) {
    return number;
  }
  number.value = value;
  return number;
}

// The line from `from` on, but never from past its line end.
inline std::string_view ModelRest(std::string_view line, size_t from) {
  size_t end = line.ends_with('\n') ? line.size() - 1 : line.size();
  return line.substr(std::min(from, end));
}

inline std::string_view WithoutLineEnd(std::string_view text) {
  return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

// The first measure entry in table order whose first occurrence (or, when
// that is more than `reach` after the number, the line's first "TITLE:")
// begins before position 20; -1 when there is none.
inline int ModelMeasure(std::string_view line, size_t number_at, long reach, size_t* rest_at) {
  for (int i = 0; i < iNumMeasures; ++i) {
    std::string_view entry = MeasureEntry(i);
    if (entry.empty()) continue;
    size_t at = line.find(entry);
    if (at == std::string_view::npos) continue;
    if (static_cast<long>(at) - static_cast<long>(number_at) > reach) at = line.find("TITLE:");
    if (at == std::string_view::npos || at >= 20) continue;
    *rest_at = at + entry.size();
    return i;
  }
  return -1;
}

// The head and the line from the first ingredient entry that begins at
// position 31 or later; the line itself when there is none.
inline std::string ModelOneEach(std::string_view line, std::string_view head) {
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    if (entry == "\n" || entry.empty()) continue;
    size_t at = line.find(entry);
    if (at != std::string_view::npos && at >= 31) return std::string(head) + std::string(line.substr(at));
  }
  return std::string(line);
}

inline std::string ModelCut(std::string built) {
  if (built.size() > 80) built.resize(79);
  return built;
}

// By measure group: the last table index of each group, and its text.
inline std::string_view ModelUnit(int index, const int (&last)[11], const char* const (&unit)[12]) {
  for (int g = 0; g < 11; ++g) {
    if (index <= last[g]) return unit[g];
  }
  return unit[11];
}
inline constexpr int kGroupLast[11] = {17, 32, 42, 52, 68, 84, 94, 102, 117, 135, 168};

inline std::string ModelMealMasterRewrite(std::string_view line, bool vittles_pass) {
  static const char* const kCodes[12] = {" T  ", " ts ", " pt ", " cn ", " lb ", " oz ",
                                         " ea quarts ", " c  ", " ea ", " ea ", " ea ", " x  "};
  ModelNumber number = ModelQuantity(line, false);
  if (number.value <= 0) return ModelCut(ModelOneEach(line, "      1 ea "));
  size_t open = line.find('(');
  size_t slash = line.find('/');
  bool fraction = slash != std::string_view::npos &&
                  (open == std::string_view::npos || slash < open);
  size_t d = fraction ? slash - number.at - 1 : 0;
  if (d >= 5) fraction = false;
  std::string built;
  if (fraction) {
    built.append(std::max<long>(1, 4 - static_cast<long>(d)), ' ');
    built += WithoutLineEnd(line.substr(number.at, d + 3));
  } else {
    built.append(number.value <= 9 ? 6 : 5, ' ');
    built += line.substr(number.at, number.length);
  }
  size_t rest_at = 0;
  int measure = ModelMeasure(line, number.at, vittles_pass ? 8 : 6, &rest_at);
  if (measure >= 0) {
    built += ModelUnit(measure, kGroupLast, kCodes);
    built += ModelRest(line, rest_at);
  } else {
    built += " ea ";
    built += ModelRest(line, fraction ? slash + 3 : number.at + number.length);
  }
  return ModelCut(built);
}

inline std::string ModelCompuChefRewrite(std::string_view line, bool /*vittles_pass*/) {
  static const char* const kUnits[12] = {"Tbsp  ", "tsp   ", "pt    ", "can   ",
                                         "lb    ", "oz    ", "qt    ", "cup   ",
                                         "gal   ", "pkg   ", "ea    ", "x     "};
  ModelNumber number = ModelQuantity(line, true);
  if (number.value <= 0) return ModelCut(ModelOneEach(line, "       1         ea    "));
  const size_t s = number.at;
  size_t f = line.find('/');
  size_t p = line.find('(');
  bool fraction = f != std::string_view::npos && f > s &&
                  !(p != std::string_view::npos && p < f) && f - s < 6;
  std::string built;
  if (fraction && f == s + 1) {
    std::string_view piece = WithoutLineEnd(line.substr(s, 3));
    built += std::string(7, ' ') + std::string(piece) + std::string(3 - piece.size() + 6, ' ');
  } else if (fraction) {
    size_t width = f - s + 2;
    std::string_view piece = WithoutLineEnd(line.substr(s, width));
    built += std::string(10 - (f - s), ' ') + std::string(piece) +
             std::string(width - piece.size() + 4, ' ');
  } else {
    built += std::string(7, ' ') + std::string(line.substr(s, number.length)) +
             std::string(number.value <= 9 ? 8 : 7, ' ');
  }
  size_t rest_at = 0;
  int measure = ModelMeasure(line, s, 17, &rest_at);
  if (measure >= 0) {
    built += ModelUnit(measure, kGroupLast, kUnits);
    built += ModelRest(line, rest_at);
  } else {
    built += "ea    ";
    built += ModelRest(line, fraction ? f + 3 : s + number.length);
  }
  return ModelCut(built);
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_
