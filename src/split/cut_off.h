// Recipes whose end line is missing. Such a recipe ends where a line that
// can only start a recipe comes (or at the end of the input): its splitter
// stops there and hands that start line back to the scan, so the next
// recipe is counted and split instead of swallowed. Every recipe cut off,
// and every title that stands outside a recipe, is named on standard error.
#ifndef RECXLATE_SPLIT_CUT_OFF_H_
#define RECXLATE_SPLIT_CUT_OFF_H_

#include <cstdint>
#include <string_view>

#include "split/recipe_formats.h"

// What a splitter returns when the line in the buffer started another
// recipe and ended its own: the scan tests that line again, from its first
// test on. Otherwise a splitter returns 0.
inline constexpr int kStartLineHandedBack = 1;

// The format of the recipe that this line starts, judged by the start of
// the line alone: the six prefix tests of the scan, the first 31 characters
// of `szMMHeader`, or a header of today's Meal-Master files. kFormatCount for
// any other line: a "Recipe Ext" in the middle of a line ends nothing.
// Every line of every recipe passes here: its first character puts most
// lines aside inline, and only the rest are handed to the tests in
// AnchoredStartFormatOfCandidate, which gives the same answer for any line.
RecipeFormatId AnchoredStartFormatOfCandidate(std::string_view line);
inline RecipeFormatId AnchoredStartFormat(std::string_view line) {
  if (!BeginsLikeAStartLine(line)) return kFormatCount;
  // Of the lines that begin with a blank, only CompuChef's asterisks start
  // one, and they begin in the fifth column: the indented lines of a
  // CompuChef recipe are put aside here too.
  static_assert(kShortestStart > 4 && kCompuChefStart.substr(0, 5) == "    *");
  if (line[0] == ' ' && line[4] != '*') return kFormatCount;
  return AnchoredStartFormatOfCandidate(line);
}

// A line that holds "Title:" after nothing but blanks.
bool IsTitleLine(std::string_view line);

// One warning per recipe cut off: the format, the input line it started on,
// and what cut it off.
void WarnCutOffByEnd(RecipeFormatId format, int64_t start_line);
void WarnCutOffByStart(RecipeFormatId format, int64_t start_line, RecipeFormatId next,
                       int64_t next_line);
// A title line outside every recipe: a recipe whose header is missing.
void WarnTitleOutsideRecipes(int64_t line);
// An input of `lines` lines in which no recipe starts.
void WarnNoRecipe(std::string_view file_name, int64_t lines);

#endif  // RECXLATE_SPLIT_CUT_OFF_H_
