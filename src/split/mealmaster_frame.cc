/*
 * Writes the frame lines that the Meal-Master splitters put around a recipe and parses the serving
 * count they print; no state is kept between calls.
 */
#include "split/mealmaster_frame.h"

#include <charconv>

#include "recipe/fixed_lines.h"
#include "recipe/sub_heading.h"

namespace {

constexpr std::string_view kSubHeadingRun = "------------------------------------";
static_assert(kSubHeadingRun.size() == kSubHeadingDashes);

}  // namespace

void WriteMealMasterEnd(DosFile& out) {
  out.Write(szMMEnd);
  out.Write("\n");
}

void WriteServingsLine(DosFile& out, int64_t servings) {
  // An int64_t takes at most 20 characters with its sign, so to_chars always has room and its
  // error goes untested.
  char number[24];
  auto [end, error] = std::to_chars(number, number + sizeof number, servings);
  out.Write(servings <= 9 ? "  Servings:  " : "  Servings: ");
  out.Write(std::string_view(number, static_cast<size_t>(end - number)));
  out.Write("\n");
}

void WriteSubHeading(DosFile& out, std::string_view rest) {
  out.Write(kSubHeadingRun);
  out.Write(rest);
}

int64_t LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = 999999999999999999;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Once value reaches 99999999999999999, further digits are passed over: it stays below 10^18,
    // so neither the product nor the negation can overflow.
    if (value < kLimit / 10) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}
