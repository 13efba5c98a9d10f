#include "split/ingredient_columns.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr size_t kAmountWidth = 7;
constexpr size_t kUnitAt = 8;
constexpr size_t kTextAt = 11;

// What each byte may be in the columns of a half, looked up in one table.
enum : unsigned char { kDigit = 1, kAmount = 2, kUnit = 4 };
constexpr std::array<unsigned char, 256> kColumnClass = [] {
  std::array<unsigned char, 256> classes{};
  for (int c = '0'; c <= '9'; ++c) classes[c] = kDigit | kAmount;
  // Amounts are whole numbers, fractions and mixed numbers ("1 1/2", ".5", "2-3").
  for (char c : {' ', '/', '.', '-'}) classes[static_cast<unsigned char>(c)] |= kAmount;
  // A unit is two letters, or blanks.
  for (int c = 'a'; c <= 'z'; ++c) classes[c] |= kUnit;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= kUnit;
  classes[' '] |= kUnit;
  return classes;
}();

unsigned char ClassOf(char c) { return kColumnClass[static_cast<unsigned char>(c)]; }

// A left half is mostly blanks after its text: they are dropped eight at a
// time while they fill a word, then one by one.
std::string_view WithoutTrailingBlanks(std::string_view text) {
  constexpr uint64_t kEightBlanks = 0x2020202020202020;
  size_t end = text.size();
  for (uint64_t word; end >= sizeof word; end -= sizeof word) {
    std::memcpy(&word, text.data() + end - sizeof word, sizeof word);
    if (word != kEightBlanks) break;
  }
  while (end > 0 && text[end - 1] == ' ') --end;
  return text.substr(0, end);
}

bool IsBlank(std::string_view text) { return WithoutTrailingBlanks(text).empty(); }

// The columns up to the text's first are looked at through `at`, which
// gives a blank past the end of a shorter half. A half of blanks alone fails
// as it must: it has no digit for an amount, and a blank where the text of a
// continuation begins.
template <typename At>
bool HasIngredientColumns(At at) {
  unsigned char all = kAmount;
  unsigned char any = 0;
  bool blank_amount = true;
  for (size_t i = 0; i < kAmountWidth; ++i) {
    const unsigned char class_of = ClassOf(at(i));
    all &= class_of;
    any |= class_of;
    blank_amount = blank_amount && at(i) == ' ';
  }
  if (!(all & kAmount)) return false;
  if (at(kAmountWidth) != ' ' || at(kTextAt - 1) != ' ') return false;
  if (!(ClassOf(at(kUnitAt)) & ClassOf(at(kUnitAt + 1)) & kUnit)) return false;
  if (any & kDigit) return true;
  // No amount: no unit either, and the text (or the "-" that continues one)
  // right at its column.
  return blank_amount && at(kUnitAt) == ' ' && at(kUnitAt + 1) == ' ' && at(kTextAt) != ' ';
}

}  // namespace

// A half that reaches the text's column is read straight, without a test
// of its length at every column.
bool IsIngredientHalf(std::string_view half) {
  if (half.size() > kTextAt) {
    const char* text = half.data();
    return HasIngredientColumns([text](size_t i) { return text[i]; });
  }
  return HasIngredientColumns([half](size_t i) { return i < half.size() ? half[i] : ' '; });
}

bool IsTwoColumnLine(std::string_view line) {
  if (line.size() <= kRightHalfStart || line[kLeftHalfWidth] != ' ') return false;
  std::string_view left = line.substr(0, kLeftHalfWidth);
  return IsIngredientHalf(line.substr(kRightHalfStart)) &&
         (IsIngredientHalf(left) || IsBlank(left));
}

bool IsIngredientLine(std::string_view line) {
  return IsIngredientHalf(
             line.substr(0, line.size() < kLeftHalfWidth ? line.size() : kLeftHalfWidth)) ||
         IsTwoColumnLine(line);
}

std::string_view LeftHalf(std::string_view line) {
  return WithoutTrailingBlanks(
      line.substr(0, line.size() < kLeftHalfWidth ? line.size() : kLeftHalfWidth));
}

std::string_view RightHalf(std::string_view line) {
  return line.size() > kRightHalfStart ? line.substr(kRightHalfStart) : std::string_view();
}
