// Sub-headings: a run of "-" and "+" that opens a section title is written as
// exactly 36 dashes followed by the title, in every Meal-Master and CompuChef
// file this program writes.
#ifndef RECXLATE_RECIPE_SUB_HEADING_H_
#define RECXLATE_RECIPE_SUB_HEADING_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "recipe/words.h"

inline constexpr size_t kSubHeadingDashes = 36;
// A longer sub-heading keeps this many characters and gets a line end, so the
// line after it still begins a line of its own.
inline constexpr size_t kWidestSubHeading = 78;

// The number of "-" and "+" characters, in any mix, from `from` on.
inline size_t DashOrPlusRun(std::string_view line, size_t from = 0) {
  size_t end = from;
  while (end < line.size() && (line[end] == '-' || line[end] == '+')) ++end;
  return end - from;
}

// Builds in `out` the 36 dashes and `rest` (the text after the run, with its
// line end), cut to 78 characters and a line end when longer: the form the
// Meal-Master splitter writes.
inline void BuildSubHeading(std::string_view rest, std::string& out) {
  out.assign(kSubHeadingDashes, '-');
  if (kSubHeadingDashes + rest.size() > kWidestSubHeading) {
    out.append(rest.substr(0, kWidestSubHeading - kSubHeadingDashes));
    out.push_back('\n');
  } else {
    out.append(rest);
  }
}

// The conversions take a run of this many "-" and "+" for a rule, not a
// heading: such a line goes when nothing but the rule stands on it.
inline constexpr size_t kRuleRun = 50;

// Where the dash run of a sub-heading begins: the line's first "---", when no
// word stands before it. A line with text before its dashes is no
// sub-heading, since its sub-heading form would lose that text; npos then.
inline size_t SubHeadingRunAt(std::string_view line) {
  // The dashes stand before the line's first word, so the look ends there.
  for (size_t at = 0; at < line.size() && !IsWordCharacter(line[at]); ++at) {
    if (line[at] == '-' && line.substr(at, 3) == "---") return at;
  }
  return std::string_view::npos;
}

// The text after the dash run that begins at `at`, with its line end.
inline std::string_view SubHeadingRest(std::string_view line, size_t at) {
  return line.substr(at + DashOrPlusRun(line, at));
}

// A rule line: a long run with no word after it, dropped by the conversions.
inline bool IsRuleLine(std::string_view line, size_t at) {
  return DashOrPlusRun(line, at) >= kRuleRun && HoldsNoWord(SubHeadingRest(line, at));
}

// The conversions' sub-heading: 36 dashes and the whole rest, never cut.
inline void BuildWholeSubHeading(std::string_view rest, std::string& out) {
  out.assign(kSubHeadingDashes, '-');
  out.append(rest);
}

#endif  // RECXLATE_RECIPE_SUB_HEADING_H_
