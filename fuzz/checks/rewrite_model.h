// The two ingredient line rewritings written out step by step from their
// rules, as the yardstick the rewrite fuzzers hold the program to. Where the
// rules leave a case open, the model takes the program's documented choice:
// an empty measure entry and an ingredient entry of a line end alone match
// nothing; a number past 32767 is no quantity; a "/" 5 or more characters
// after the start of the number makes no fraction; a "/" with no digit after
// it keeps the place of a one-digit denominator; the text after a quantity
// never starts past the line end. Nothing is cut: a line of any length is
// rewritten whole.
#ifndef RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_
#define RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_

#include <algorithm>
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

// The quantity's text: the number, or the number through the fraction's "/"
// and the digits right after it. `slash` is npos for a whole number.
struct ModelAmount {
  size_t slash = std::string_view::npos;
  size_t end = 0;
};

inline ModelAmount ModelFraction(std::string_view line, const ModelNumber& number) {
  ModelAmount amount;
  amount.end = number.at + number.length;
  size_t slash = line.find('/');
  size_t open = line.find('(');
  if (slash == std::string_view::npos) return amount;
  if (open != std::string_view::npos && open < slash) return amount;
  if (slash - number.at - 1 >= 5) return amount;
  amount.slash = slash;
  amount.end = slash + 1;
  while (amount.end < line.size() && line[amount.end] >= '0' && line[amount.end] <= '9') {
    ++amount.end;
  }
  return amount;
}

// The line from `from` on, but never from past its line end.
inline std::string_view ModelRest(std::string_view line, size_t from) {
  size_t end = line.ends_with('\n') ? line.size() - 1 : line.size();
  return line.substr(std::min(from, end));
}

// The line from `from` on, a run of blanks it begins with written as one
// blank (`blank`) or left out.
inline std::string ModelText(std::string_view line, size_t from, bool blank) {
  std::string text;
  if (from < line.size() && line[from] == ' ') {
    from = line.find_first_not_of(' ', from);
    if (from == std::string_view::npos) from = line.size();
    if (blank) text = " ";
  }
  text += ModelRest(line, from);
  return text;
}

inline bool ModelIsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

inline size_t ModelWordAt(std::string_view line, size_t from) {
  while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
  return from;
}

// The first measure entry in table order that stands at the start of a word
// after the quantity with only blanks and tabs between, beginning before
// position 20 and at most `reach` after the number (the blanks between
// counted as one), and that takes in the word's first character; -1 when
// there is none.
inline int ModelMeasure(std::string_view line, size_t number_at, const ModelAmount& amount,
                        size_t reach, size_t* at) {
  size_t word_at = ModelWordAt(line, amount.end);
  for (int i = 0; i < iNumMeasures; ++i) {
    std::string_view entry = MeasureEntry(i);
    if (entry.empty()) continue;
    for (size_t p = amount.end; p <= word_at && p < line.size(); ++p) {
      size_t distance = amount.end - number_at + (p > amount.end ? 1 : 0);
      if (distance > reach || p >= 20) break;
      if (p > 0 && ModelIsLetter(line[p - 1])) continue;
      if (p + entry.size() <= word_at) continue;
      if (line.substr(p, entry.size()) != entry) continue;
      *at = p;
      return i;
    }
  }
  return -1;
}

// The head and the line from the first ingredient entry that begins at
// position 31 or later with nothing but blanks and tabs before it; the line
// itself when there is none.
inline std::string ModelOneEach(std::string_view line, std::string_view head) {
  for (int i = 0; i < iNumIngredients; ++i) {
    std::string_view entry = IngredientEntry(i);
    if (entry == "\n" || entry.empty()) continue;
    size_t at = line.find(entry);
    if (at == std::string_view::npos || at < 31) continue;
    if (line.substr(0, at).find_first_not_of(" \t") != std::string_view::npos) continue;
    return std::string(head) + std::string(line.substr(at));
  }
  return std::string(line);
}

// The group of a measure entry: 0 to 7 tablespoon to cup, 8 gallon, 9
// package, 10 each, 11 anything else.
inline int ModelGroup(int index) {
  constexpr int kGroupLast[11] = {17, 32, 42, 52, 68, 84, 94, 102, 117, 135, 168};
  for (int g = 0; g < 11; ++g) {
    if (index <= kGroupLast[g]) return g;
  }
  return 11;
}

// "ea" or "each" in any case, with blanks around it and a full stop after it.
inline bool ModelSaysEach(std::string_view word) {
  size_t first = word.find_first_not_of(' ');
  if (first == std::string_view::npos) return false;
  std::string w(word.substr(first, word.find_last_not_of(' ') - first + 1));
  if (w.ends_with('.')) w.pop_back();
  for (char& c : w) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return w == "ea" || w == "each";
}

inline std::string ModelMealMasterRewrite(std::string_view line, bool vittles_pass) {
  static const char* const kCodes[12] = {" T  ", " ts ", " pt ", " cn ", " lb ", " oz ",
                                         " ea quarts ", " c  ", " ea ", " ea ", " ea ", " x  "};
  ModelNumber number = ModelQuantity(line, false);
  if (number.value <= 0) return ModelOneEach(line, "      1 ea ");
  ModelAmount amount = ModelFraction(line, number);
  std::string built;
  if (amount.slash == std::string_view::npos) {
    built.append(number.value <= 9 ? 6 : 5, ' ');
  } else {
    size_t width = std::max(amount.end - number.at, amount.slash - number.at + 2);
    built.append(width < 7 ? 7 - width : 1, ' ');
  }
  built += line.substr(number.at, amount.end - number.at);
  size_t at = 0;
  int measure = ModelMeasure(line, number.at, amount, vittles_pass ? 8 : 6, &at);
  if (measure < 0) {
    built += " ea ";
    built += ModelText(line, amount.end, amount.slash == std::string_view::npos);
    return built;
  }
  // From the gallon group on the code does not say the word, which stays.
  int group = ModelGroup(measure);
  std::string_view entry = MeasureEntry(measure);
  built += kCodes[group];
  if (group >= 8 && !ModelSaysEach(entry)) {
    built += ModelRest(line, ModelWordAt(line, amount.end));
  } else {
    built += ModelText(line, at + entry.size(), true);
  }
  return built;
}

inline std::string ModelCompuChefRewrite(std::string_view line, bool /*vittles_pass*/) {
  static const char* const kUnits[12] = {"Tbsp  ", "tsp   ", "pt    ", "can   ",
                                         "lb    ", "oz    ", "qt    ", "cup   ",
                                         "gal   ", "pkg   ", "ea    ", "x     "};
  ModelNumber number = ModelQuantity(line, true);
  if (number.value <= 0) return ModelOneEach(line, "       1         ea    ");
  const size_t s = number.at;
  ModelAmount amount = ModelFraction(line, number);
  std::string_view text = line.substr(s, amount.end - s);
  std::string built;
  if (amount.slash == std::string_view::npos) {
    built += std::string(7, ' ') + std::string(text) +
             std::string(number.value <= 9 ? 8 : 7, ' ');
  } else {
    size_t f = amount.slash;
    size_t lead = f == s + 1 ? 7 : 10 - (f - s);
    size_t width = std::max(text.size(), f - s + 2);
    built += std::string(lead, ' ') + std::string(text) + std::string(width - text.size(), ' ');
    built.append(lead + width < 16 ? 16 - lead - width : 1, ' ');
  }
  size_t at = 0;
  int measure = ModelMeasure(line, s, amount, 17, &at);
  if (measure < 0) {
    built += "ea    ";
    built += ModelText(line, amount.end, amount.slash == std::string_view::npos);
    return built;
  }
  // The fields of the "each" group and past it do not say the word, which
  // stays after one blank.
  int group = ModelGroup(measure);
  std::string_view entry = MeasureEntry(measure);
  built += kUnits[group];
  if (group >= 10 && !ModelSaysEach(entry)) {
    built += " ";
    built += ModelRest(line, ModelWordAt(line, amount.end));
  } else {
    built += ModelText(line, at + entry.size(), true);
  }
  return built;
}

}  // namespace hardening

#endif  // RECXLATE_FUZZ_CHECKS_REWRITE_MODEL_H_
