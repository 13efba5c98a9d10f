// The number at the start of a line, the quantity it begins (the number
// and its fraction) and the quantity test that the ingredient rewriters and
// the second passes use to tell ingredient lines from text.
#ifndef RECXLATE_RECIPE_LEADING_NUMBER_H_
#define RECXLATE_RECIPE_LEADING_NUMBER_H_

#include <array>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The characters a line with a leading number may begin with: a blank or a
// tab before it, a sign or a digit. A line that begins with any other
// character has no leading number, and its text begins at its first
// character.
inline constexpr std::array<bool, 256> kMayBeginNumber = [] {
  std::array<bool, 256> table{};
  for (char c : std::string_view(" \t+-0123456789")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// False when the line's first character shows it has no leading number.
inline bool MayBeginWithNumber(std::string_view line) {
  return line.empty() || kMayBeginNumber[static_cast<unsigned char>(line[0])];
}

struct LeadingNumber {
  int value = 0;        // 0 unless the line starts with a number from 1 to 32767
  size_t text_at = 0;   // where the number's decimal text first occurs
  size_t text_end = 0;  // one past that text
};

// The number of blanks that begin line[at, line.size()), counted sixteen at
// a time while sixteen characters are left (so never more than sixteen):
// the rewritten ingredient lines begin with five or six blanks, and a line
// that begins with none never gets here. Zero when fewer are left; the
// caller's loop counts those.
inline size_t BlanksAt(std::string_view line, size_t at) {
#if defined(__SSE2__)
  if (line.size() - at < 16) return 0;
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + at));
  const unsigned blanks =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' '))));
  // The bits above the sixteenth are set in the complement, so it is never 0.
  return static_cast<size_t>(__builtin_ctz(~blanks));
#else
  (void)line;
  (void)at;
  return 0;
#endif
}

// Reads the integer at the start of the line: blanks and tabs skipped, one
// optional sign, decimal digits. The decimal text of a positive value first
// occurs at its first non-zero digit, since only blanks, a sign and zeros
// can stand before it.
inline LeadingNumber ReadLeadingNumber(std::string_view line) {
  constexpr int kLargest = 32767;
  LeadingNumber number;
  size_t at = 0;
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
    ++at;
    at += BlanksAt(line, at);
  }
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

// The quantity a line begins with: its number and, when the line's first "/"
// stands close after the number with no "(" before it, the fraction through
// its whole denominator.
struct Quantity {
  static constexpr size_t kNoFraction = std::string_view::npos;
  size_t slash = kNoFraction;  // the fraction's "/", or kNoFraction
  size_t end = 0;              // one past the quantity's text
};

// A "/" this many characters after the start of the number, or farther,
// belongs to later text ("2 tablespoons butter, or 1/2 stick").
inline constexpr size_t kFarthestSlash = 5;

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `number` is the line's number, with a value above 0. The denominator is
// the run of digits right after the "/", so "1/16" keeps its "6"; a "/" with
// no digit after it still ends the quantity, so no character of the line is
// taken into the quantity that is not its own.
inline Quantity ReadQuantity(std::string_view line, const LeadingNumber& number) {
  Quantity quantity;
  quantity.end = number.text_end;
  // The search for the first "/" or "(" ends where a "/" would stand too far
  // from the number: a first "/" beyond that belongs to later text anyway.
  // It begins after the number, since only blanks, tabs, a sign and digits
  // stand before that.
  size_t reach = number.text_at + kFarthestSlash + 1;
  if (reach > line.size()) reach = line.size();
  size_t slash = number.text_end;
  while (slash < reach && line[slash] != '/' && line[slash] != '(') ++slash;
  if (slash >= reach || line[slash] == '(') return quantity;
  quantity.slash = slash;
  quantity.end = slash + 1;
  while (quantity.end < line.size() && IsDigit(line[quantity.end])) ++quantity.end;
  return quantity;
}

// Where the word after `from` begins: the first character that is neither a
// blank nor a tab, or the line's size when there is none.
inline size_t WordAfter(std::string_view line, size_t from) {
  while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
  return from;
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
