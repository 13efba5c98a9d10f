// Copies one Meal-Master recipe of the extracted layout into MEALMAST with a
// uniform frame: the fixed header in place of the start line, one layout of
// the servings line, sub-headings opened by exactly 36 dashes, and the fixed
// end line. Recipes of today's layout go to their own splitter.
#include "recipe/fixed_lines.h"
#include "recipe/sub_heading.h"
#include "split/cut_off.h"
#include "split/mealmaster_frame.h"
#include "split/mealmaster_today.h"
#include "split/recipe_formats.h"
#include "split/splitters.h"

namespace {

constexpr std::string_view kServingsMarker = "Servings:";
// A start line that holds this is of the extracted layout.
constexpr std::string_view kExtractedMarker = "Recipe Ext";

// The header waits for the line end of the empty line under it; any other
// line after the start line, or none, gets a line end of its own first.
bool EndsTheHeaderLine(std::string_view line) {
  return line.ends_with('\n') && line.find_first_not_of(' ') == line.size() - 1;
}

// The number starts one character after the colon, whatever that character is.
int64_t ServingsAfterMarker(std::string_view line, size_t marker_at) {
  size_t value_at = marker_at + kServingsMarker.size() + 1;
  return value_at < line.size() ? LeadingInteger(line.substr(value_at)) : 0;
}

bool IsTitleAtIndexTwo(std::string_view line) { return StartsWith(line, "     Title"); }

}  // namespace

int SplitMealMasterRecipe(Line* line) {
  if (!Contains(line->view(), kExtractedMarker)) return SplitTodaysMealMasterRecipe(line);
  DosFile& out = *fpSplit[kMealMaster];
  const int64_t start_line = iInputWholeLine;
  int line_index = 1;
  bool header_line_open = true;
  // A start line longer than one read is replaced whole, its rest with it.
  bool in_start_line = true;
  out.Write(szMMHeader);
  for (;;) {
    // Lines are read as views; the buffer gets only the line that the copy
    // stops at, which goes back to the scan.
    std::string_view text;
    if (!ReadInputView(&text)) {
      line->Clear();
      if (header_line_open) out.Write("\n");
      WarnCutOffByEnd(kMealMaster, start_line);
      return 0;
    }
    // The rest of a longer line is copied as it comes and never tested.
    if (iInputContinues) {
      if (!in_start_line) out.WriteLine(text);
      continue;
    }
    in_start_line = false;
    if (header_line_open) {
      header_line_open = false;
      if (!EndsTheHeaderLine(text)) out.Write("\n");
    }

    if (RecipeFormatId next = AnchoredStartFormat(text); next != kFormatCount) {
      // A start line that the dash-or-plus rule takes for an end keeps the
      // end line it has always got.
      if (text[0] == '-' || text[0] == '+') WriteMealMasterEnd(out);
      line->Assign(text);
      WarnCutOffByStart(kMealMaster, start_line, next, iInputWholeLine);
      return kStartLineHandedBack;
    }
    if (size_t at = text.find(kServingsMarker); at != std::string_view::npos) {
      WriteServingsLine(out, ServingsAfterMarker(text, at));
      ++line_index;
      continue;
    }
    if (StartsWith(text, "--- ")) {
      WriteMealMasterEnd(out);
      line->Assign(text);
      TakeRestOfLine(line, nullptr);
      return 0;
    }
    if (text[0] == '-' || text[0] == '+') {
      size_t run = DashOrPlusRun(text);
      if (run < 2 || run > 49) {
        WriteMealMasterEnd(out);
        line->Assign(text);
        TakeRestOfLine(line, nullptr);
        return 0;
      }
      // Written whole, however long: the rest of a longer line follows it.
      WriteSubHeading(out, text.substr(run));
      continue;
    }
    if (line_index == 2 && IsTitleAtIndexTwo(text)) out.Write("\n");
    out.WriteLine(text);
    ++line_index;
  }
}
