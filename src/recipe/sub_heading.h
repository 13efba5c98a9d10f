// Sub-headings: a run of "-" and "+" that opens a section title is written as
// exactly 36 dashes followed by the title, in every Meal-Master and CompuChef
// file this program writes.
#ifndef RECXLATE_RECIPE_SUB_HEADING_H_
#define RECXLATE_RECIPE_SUB_HEADING_H_

#include <cstddef>
#include <string>
#include <string_view>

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
// line end), cut to 78 characters and a line end when longer.
inline void BuildSubHeading(std::string_view rest, std::string& out) {
  out.assign(kSubHeadingDashes, '-');
  if (kSubHeadingDashes + rest.size() > kWidestSubHeading) {
    out.append(rest.substr(0, kWidestSubHeading - kSubHeadingDashes));
    out.push_back('\n');
  } else {
    out.append(rest);
  }
}

#endif  // RECXLATE_RECIPE_SUB_HEADING_H_
