// Copies one Meal-Master recipe into MEALMAST with a uniform frame: the fixed
// header in place of the start line, one layout of the servings line,
// sub-headings opened by exactly 36 dashes, and the fixed end line.
#include <string>

#include "recipe/fixed_lines.h"
#include "split/recipe_formats.h"
#include "split/splitters.h"
#include "recipe/sub_heading.h"

namespace {

constexpr std::string_view kServingsMarker = "Servings:";

// Reads an integer the way a text-to-integer conversion does: blanks first,
// one sign, then digits; no digits give 0. Values past what fits are held at
// the widest value, so a large count is shown as large, never wrapped.
int64_t LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  constexpr int64_t kLimit = 999999999999999999;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < kLimit / 10) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

// "  Servings: " and the number, with one blank more for a single digit.
void WriteServingsLine(DosFile& out, std::string_view line, size_t marker_at) {
  size_t value_at = marker_at + kServingsMarker.size() + 1;
  std::string_view value =
      value_at < line.size() ? line.substr(value_at) : std::string_view();
  int64_t servings = LeadingInteger(value);
  std::string text = "  Servings: ";
  if (servings <= 9) text += ' ';
  text += std::to_string(servings);
  text += '\n';
  out.Write(text);
}

bool IsTitleLine(std::string_view line) { return StartsWith(line, "     Title"); }

}  // namespace

int SplitMealMasterRecipe(Line* line) {
  DosFile& out = *fpSplit[kMealMaster];
  int line_index = 1;
  out.Write(szMMHeader);
  for (;;) {
    line->Clear();
    if (!ReadInputLine(line)) return 0;
    std::string_view text = line->view();

    if (size_t at = text.find(kServingsMarker); at != std::string_view::npos) {
      WriteServingsLine(out, text, at);
      ++line_index;
      continue;
    }
    if (StartsWith(text, "--- ")) {
      out.Write(szMMEnd);
      out.Write("\n");
      return 0;
    }
    if (text.empty() || text[0] == '-' || text[0] == '+') {
      size_t run = DashOrPlusRun(text);
      if (run < 2 || run > 49) {
        out.Write(szMMEnd);
        out.Write("\n");
        return 0;
      }
      std::string heading;
      BuildSubHeading(text.substr(run), heading);
      line->Assign(heading);
      out.Write(line->view());
      continue;
    }
    if (line_index == 2 && IsTitleLine(text)) out.Write("\n");
    out.Write(text);
    ++line_index;
  }
}
