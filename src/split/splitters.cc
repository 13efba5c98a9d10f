// The six splitters that copy a recipe unchanged: one loop, told apart by the
// split file and the line that ends the recipe.
#include "split/splitters.h"

#include "split/recipe_formats.h"

namespace {

struct SimpleSplit {
  RecipeFormatId format;
  bool (*is_end)(std::string_view line);
  bool empty_line_after_end;
};

bool IsLarderlyEnd(std::string_view line) { return Contains(line, "-End Rec"); }
bool IsCompuChefEnd(std::string_view line) { return StartsWith(line, "    *** Recipe"); }
bool IsDashBlankEnd(std::string_view line) { return StartsWith(line, "--- "); }
bool IsOtherEnd(std::string_view line) { return StartsWith(line, "---End"); }

// Copies the start line and every further line up to and including the end
// line. The end of the input inside the recipe ends the copy quietly.
int CopyRecipe(Line* line, const SimpleSplit& split) {
  DosFile& out = *fpSplit[split.format];
  out.Write(line->view());
  for (;;) {
    line->Clear();
    if (!ReadInputLine(line)) return 0;
    out.Write(line->view());
    if (split.is_end(line->view())) {
      if (split.empty_line_after_end) out.Write("\n");
      return 0;
    }
  }
}

}  // namespace

int SplitLarderlyRecipe(Line* line) {
  return CopyRecipe(line, {kLarderly, IsLarderlyEnd, false});
}
int SplitCompuChefRecipe(Line* line) {
  return CopyRecipe(line, {kCompuChef, IsCompuChefEnd, true});
}
int SplitMrsRecipe(Line* line) { return CopyRecipe(line, {kMrs, IsDashBlankEnd, false}); }
int SplitVittlesRecipe(Line* line) {
  return CopyRecipe(line, {kVittles, IsDashBlankEnd, false});
}
int SplitOtherRecipe(Line* line) { return CopyRecipe(line, {kOther, IsOtherEnd, false}); }
int SplitTabuletRecipe(Line* line) {
  return CopyRecipe(line, {kTabulet, IsDashBlankEnd, false});
}
