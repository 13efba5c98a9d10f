// The number at the start of a line and the quantity test that the
// ingredient rewriters and the second passes use to tell ingredient lines
// from text.
#ifndef RECXLATE_RECIPE_LEADING_NUMBER_H_
#define RECXLATE_RECIPE_LEADING_NUMBER_H_

#include <cstddef>
#include <string_view>

struct LeadingNumber {
  int value = 0;        // 0 unless the line starts with a number from 1 to 32767
  size_t text_at = 0;   // where the number's decimal text first occurs
  size_t text_end = 0;  // one past that text
};

// Reads the integer at the start of the line: blanks and tabs skipped, one
// optional sign, decimal digits. The decimal text of a positive value first
// occurs at its first non-zero digit, since only blanks, a sign and zeros
// can stand before it.
inline LeadingNumber ReadLeadingNumber(std::string_view line) {
  constexpr int kLargest = 32767;
  LeadingNumber number;
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
  while (at < line.size() && line[at] == '0') ++at;
  size_t digits_at = at;
  long value = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
    if (value <= kLargest) value = value * 10 + (line[at] - '0');
    ++at;
  }
  // A number past the 16-bit range is no quantity: its line is left as text.
  if (negative || value == 0 || value > kLargest) return number;
  number.value = static_cast<int>(value);
  number.text_at = digits_at;
  number.text_end = at;
  return number;
}

// A positive number that is not a step number ("3." or "3)").
inline bool HasQuantity(std::string_view line) {
  LeadingNumber number = ReadLeadingNumber(line);
  if (number.value <= 0) return false;
  if (number.text_end >= line.size()) return true;
  char next = line[number.text_end];
  return next != '.' && next != ')';
}

#endif  // RECXLATE_RECIPE_LEADING_NUMBER_H_
