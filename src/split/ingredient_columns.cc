#include "split/ingredient_columns.h"

namespace {

constexpr size_t kAmountWidth = 7;
constexpr size_t kUnitAt = 8;
constexpr size_t kTextAt = 11;

// The character at `at`, a blank past the end: halves are blank-padded.
char At(std::string_view text, size_t at) { return at < text.size() ? text[at] : ' '; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Amounts are whole numbers, fractions and mixed numbers ("1 1/2", ".5", "2-3").
bool IsAmountCharacter(char c) {
  return IsDigit(c) || c == ' ' || c == '/' || c == '.' || c == '-';
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

bool IsBlank(std::string_view text) { return WithoutTrailingBlanks(text).empty(); }

}  // namespace

bool IsIngredientHalf(std::string_view half) {
  if (IsBlank(half)) return false;
  bool has_amount = false;
  for (size_t i = 0; i < kAmountWidth; ++i) {
    char c = At(half, i);
    if (!IsAmountCharacter(c)) return false;
    has_amount = has_amount || IsDigit(c);
  }
  if (At(half, kAmountWidth) != ' ' || At(half, kTextAt - 1) != ' ') return false;
  char unit[2] = {At(half, kUnitAt), At(half, kUnitAt + 1)};
  for (char c : unit) {
    if (c != ' ' && !IsLetter(c)) return false;
  }
  if (has_amount) return true;
  // No amount: no unit either, and the text (or the "-" that continues one)
  // right at its column.
  bool blank_amount = half.substr(0, kAmountWidth).find_first_not_of(' ') == std::string_view::npos;
  return blank_amount && unit[0] == ' ' && unit[1] == ' ' && At(half, kTextAt) != ' ';
}

bool IsTwoColumnLine(std::string_view line) {
  if (line.size() <= kRightHalfStart || line[kLeftHalfWidth] != ' ') return false;
  std::string_view left = line.substr(0, kLeftHalfWidth);
  return IsIngredientHalf(line.substr(kRightHalfStart)) &&
         (IsBlank(left) || IsIngredientHalf(left));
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
