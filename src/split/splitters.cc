// The six splitters that copy a recipe unchanged: one loop, told apart by the
// split file and the line that ends the recipe.
#include "split/splitters.h"

#include "split/cut_off.h"
#include "split/recipe_formats.h"

namespace {

struct SimpleSplit {
  RecipeFormatId format;
  bool empty_line_after_end;
  // The start line's row stands once more under the title (the CompuChef
  // asterisks, the Tabulet percent signs), where it ends nothing.
  bool title_framed_by_start_row;
};

bool IsLarderlyEnd(std::string_view line) { return Contains(line, "-End Rec"); }
bool IsCompuChefEnd(std::string_view line) { return StartsWith(line, "    *** Recipe"); }
bool IsDashBlankEnd(std::string_view line) { return StartsWith(line, "--- "); }
bool IsOtherEnd(std::string_view line) { return StartsWith(line, "---End"); }

// The row that closes the title frame comes second after the start line,
// third at the most for a title of two lines, and before any empty line.
constexpr int kLastTitleFrameLine = 3;

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \n") == std::string_view::npos;
}

// Copies the start line and every further line up to and including the end
// line. The end of the input inside the recipe ends the copy; so does a line
// that starts another recipe, which goes back to the scan.
// The end test is a template argument, so that it is compiled into the loop.
template <bool (*kIsEnd)(std::string_view line)>
int CopyRecipe(Line* line, const SimpleSplit& split) {
  DosFile& out = *fpSplit[split.format];
  const int64_t start_line = iInputWholeLine;
  out.WriteLine(line->view());
  int lines_after_start = 0;
  bool title_frame_due = split.title_framed_by_start_row;
  for (;;) {
    // Lines are copied from where the read finds them; the buffer gets only
    // the line that the copy stops at, which goes back to the scan.
    std::string_view text;
    if (!ReadInputView(&text)) {
      line->Clear();
      WarnCutOffByEnd(split.format, start_line);
      return 0;
    }
    // The rest of a longer line is copied as it comes and never tested.
    if (iInputContinues) {
      out.WriteLine(text);
      continue;
    }
    ++lines_after_start;
    if (kIsEnd(text)) {
      out.WriteLine(text);
      line->Assign(text);
      TakeRestOfLine(line, &out);
      if (split.empty_line_after_end) out.Write("\n");
      return 0;
    }
    if (RecipeFormatId next = AnchoredStartFormat(text); next != kFormatCount) {
      bool frames_title =
          next == split.format && title_frame_due && lines_after_start <= kLastTitleFrameLine;
      if (!frames_title) {
        line->Assign(text);
        WarnCutOffByStart(split.format, start_line, next, iInputWholeLine);
        return kStartLineHandedBack;
      }
      title_frame_due = false;
    }
    if (title_frame_due && IsBlank(text)) title_frame_due = false;
    out.WriteLine(text);
  }
}

}  // namespace

int SplitLarderlyRecipe(Line* line) {
  return CopyRecipe<IsLarderlyEnd>(line, {kLarderly, false, false});
}
int SplitCompuChefRecipe(Line* line) {
  return CopyRecipe<IsCompuChefEnd>(line, {kCompuChef, true, true});
}
int SplitMrsRecipe(Line* line) { return CopyRecipe<IsDashBlankEnd>(line, {kMrs, false, false}); }
int SplitVittlesRecipe(Line* line) {
  return CopyRecipe<IsDashBlankEnd>(line, {kVittles, false, false});
}
int SplitOtherRecipe(Line* line) { return CopyRecipe<IsOtherEnd>(line, {kOther, false, false}); }
int SplitTabuletRecipe(Line* line) {
  return CopyRecipe<IsDashBlankEnd>(line, {kTabulet, false, true});
}

int SplitRecipe(RecipeFormatId format, Line* line) {
  // In the order of the formats' ids, which is the order of the start tests.
  static constexpr int (*kSplitters[kFormatCount])(Line*) = {
      SplitLarderlyRecipe, SplitCompuChefRecipe, SplitMrsRecipe,       SplitVittlesRecipe,
      SplitOtherRecipe,    SplitTabuletRecipe,   SplitMealMasterRecipe,
  };
  return kSplitters[format](line);
}
