/*
 * Judges from a single line whether it starts a recipe or holds a title, and words the warnings
 * about recipes that are cut off, lack a header or are absent. Nothing here ends a recipe or moves
 * the input; that is left to the callers.
 */
#include "split/cut_off.h"

#include <string>

#include "platform/diagnostics.h"
#include "recipe/fixed_lines.h"

namespace {

// The characters of `szMMHeader` that a written Meal-Master header shares
// with every other version's.
constexpr size_t kMMHeaderShared = 31;

std::string RecipeAt(RecipeFormatId format, int64_t line) {
  return std::string(kRecipeFormats[format].name) + " recipe of input line " + std::to_string(line);
}

}  // namespace

RecipeFormatId AnchoredStartFormatOfCandidate(std::string_view line) {
  // The six prefix tests are the scan's own, in its order.
  if (RecipeFormatId prefix = PrefixStartFormat(line); prefix != kFormatCount) return prefix;
  // The length is tested first, so line[0] is not read from an empty line, and the first character
  // spares other lines the two header comparisons.
  if (line.size() >= kShortestStart && (line[0] == '-' || line[0] == 'M') &&
      (StartsWithFirst(line, szMMHeader, kMMHeaderShared) || IsMealMasterHeader(line))) {
    return kMealMaster;
  }
  return kFormatCount;
}

bool IsTitleLine(std::string_view line) {
  size_t text = line.find_first_not_of(' ');
  // Only blanks are skipped, not tabs. The npos test must come first, since substr would throw on
  // a line that is empty or all blanks.
  return text != std::string_view::npos && line.substr(text).starts_with("Title:");
}

void WarnCutOffByEnd(RecipeFormatId format, int64_t start_line) {
  Warn(RecipeAt(format, start_line) + " has no end line: the end of the input cuts it off");
}

void WarnCutOffByStart(RecipeFormatId format, int64_t start_line, RecipeFormatId next,
                       int64_t next_line) {
  Warn(RecipeAt(format, start_line) + " has no end line: the " +
       std::string(kRecipeFormats[next].name) + " start line at input line " +
       std::to_string(next_line) + " ends it");
}

void WarnTitleOutsideRecipes(int64_t line) {
  Warn("input line " + std::to_string(line) +
       " holds a title outside every recipe: a recipe without its header line, not split");
}

// ScanInput calls this only after reading at least one line; for an empty input TellRunSummary
// warns instead.
void WarnNoRecipe(std::string_view file_name, int64_t lines) {
  Warn(std::string(file_name) + " holds no recipe: none of its " + std::to_string(lines) +
       (lines == 1 ? " line" : " lines") +
       " starts one of the seven formats; the split files are now empty");
}
