// The second pass of the conversion into CompuChef. Outside an ingredient
// list it indents header and text lines, copies the headings and turns dash
// runs into sub-headings. Inside a list it copies the quantity lines and holds
// back every line among them that is no ingredient; the held lines come out
// under the directions heading when the list ends.
#include "to_compuchef/compuchef_second_pass.h"

#include <string_view>
#include <vector>

#include "platform/dos_file.h"
#include "recipe/fixed_lines.h"
#include "recipe/held_lines.h"
#include "split/recipe_formats.h"
#include "recipe/sub_heading.h"
#include "recipe/work_file.h"
#include "to_compuchef/compuchef_fixed_lines.h"
#include "recipe/leading_number.h"

namespace {

constexpr std::string_view kIndent = "  ";
constexpr size_t kBannerTestLength = 26;
constexpr size_t kMMHeaderTestLength = 31;
constexpr size_t kMMMarkerTestLength = 11;
// A run of 50 or more "+" and "-" is a rule, not a sub-heading.
constexpr size_t kLongestSubHeadingRun = 49;

DosFile* compchef = nullptr;
// Set by the ingredients heading; cleared when the recipe or its list ends.
bool ingredients_flag = false;
// The lines held back for the directions section, in the order they came.
// The held lines have no fixed limit.
HeldLines held_lines{"COMPCHEF"};

bool IsDropped(std::string_view line) {
  return Contains(line, "Ingredients:") || Contains(line, "Directions:") ||
         Contains(line, "=====");
}
bool IsDroppedAtListEnd(std::string_view line) {
  return IsDropped(line) || Contains(line, "QUAN    ");
}
bool IsBanner(std::string_view line) {
  return StartsWithFirst(line, szCCBanner, kBannerTestLength);
}

// Every line goes out with a line end, so a piece of a longer line, or a line
// the rewriting cut, stands on its own line instead of running into the next.
void WriteWhole(std::string_view line) {
  compchef->Write(line);
  if (!line.ends_with('\n')) compchef->Write("\n");
}

// An indented line is never cut, so a 79-character piece keeps its last character.
void WriteIndented(std::string_view line) {
  compchef->Write(kIndent);
  WriteWhole(line);
}

void WriteBanner() {
  compchef->Write(szCCBanner);
  compchef->Write("\n");
}

// A run of "+" and "-" from the first "---" becomes the 36-dash stem before
// the rest of the line. A run of 50 or more writes nothing at all, not even the empty line.
void WriteSubHeading(std::string_view line, bool empty_line_first) {
  size_t run_at = line.find("---");
  size_t run = DashOrPlusRun(line, run_at);
  if (run > kLongestSubHeadingRun) return;
  if (empty_line_first) compchef->Write("\n");
  std::string heading;
  BuildSubHeading(line.substr(run_at + run), heading);
  WriteWhole(heading);
}

void Hold(const Line& line) { held_lines.Add(line.view()); }

// The directions heading and the held lines under it; empty held lines are skipped.
void WriteHeldLines() {
  if (held_lines.empty()) return;
  compchef->Write(szCCDirections);
  compchef->Write("\n\n");
  held_lines.ForEach([](std::string_view held) {
    if (!held.empty() && held[0] != '\n') WriteIndented(held);
  });
  held_lines.Clear();
}

// `ending_line` is the second line in a row without a quantity, or nullptr
// when the banner or the end of TEMPBOOK ends the list.
void EndIngredientList(const Line* ending_line) {
  compchef->Write("\n");
  WriteHeldLines();
  if (ending_line != nullptr && !IsDroppedAtListEnd(ending_line->view())) {
    WriteIndented(ending_line->view());
  }
  ingredients_flag = false;
}

// Held lines waiting when a recipe closes go under a directions heading, staying with it.
void WriteWaitingHeldLines() {
  if (held_lines.empty()) return;
  compchef->Write("\n");
  WriteHeldLines();
}

// Copies an ingredient list after its first quantity line, up to and
// including the line that ends it. False when TEMPBOOK ended inside it.
bool CopyIngredientList(DosFile& work, Line& line) {
  bool previous_had_quantity = true;
  for (;;) {
    line.Clear();
    if (!work.ReadLine(line)) {
      // The end of TEMPBOOK inside a list ends the list with proper line ends.
      EndIngredientList(nullptr);
      return false;
    }
    std::string_view text = line.view();
    if (IsBanner(text)) {
      // A list still open at the banner is ended first; then the banner closes the recipe.
      EndIngredientList(nullptr);
      WriteBanner();
      return true;
    }
    if (HasQuantity(text)) {
      WriteWhole(text);
      previous_had_quantity = true;
    } else if (Contains(text, "---")) {
      WriteSubHeading(text, false);
    } else if (previous_had_quantity) {
      Hold(line);
      previous_had_quantity = false;
    } else {
      EndIngredientList(&line);
      return true;
    }
  }
}

enum class RecipeAction {
  kDrop,
  kHold,
  kOpenIngredients,
  kBanner,
  kCopyMealMasterHeader,
  kCopy,
  kSubHeading,
  kIndent,
  kBeginIngredientList,
};

// Outside a list, a line is handled by the first of these tests it passes.
RecipeAction ClassifyRecipeLine(std::string_view line) {
  if (IsDropped(line)) return RecipeAction::kDrop;
  if (Contains(line, "Orig-")) return RecipeAction::kHold;
  if (Contains(line, "INGREDIENTS")) return RecipeAction::kOpenIngredients;
  if (IsBanner(line)) return RecipeAction::kBanner;
  if (StartsWithFirst(line, szMMHeader, kMMHeaderTestLength)) {
    return RecipeAction::kCopyMealMasterHeader;
  }
  if (StartsWithFirst(line, szMMCategories, kMMMarkerTestLength)) return RecipeAction::kCopy;
  if (StartsWithFirst(line, szMMTitle, kMMMarkerTestLength)) return RecipeAction::kCopy;
  if (Contains(line, "---")) return RecipeAction::kSubHeading;
  if (!ingredients_flag) return RecipeAction::kIndent;
  if (!HasQuantity(line)) return RecipeAction::kHold;
  return RecipeAction::kBeginIngredientList;
}

}  // namespace

int CompuChefSecondPass() {
  std::unique_ptr<DosFile> work = OpenWorkFile();
  compchef = fpSplit[kCompuChef].get();
  ingredients_flag = false;
  held_lines.Clear();
  Line line;
  bool more = true;
  while (more) {
    line.Clear();
    if (!work->ReadLine(line)) break;
    std::string_view text = line.view();
    switch (ClassifyRecipeLine(text)) {
      case RecipeAction::kDrop:
        break;
      case RecipeAction::kHold:
        Hold(line);
        break;
      case RecipeAction::kOpenIngredients:
        WriteWhole(text);
        ingredients_flag = true;
        break;
      case RecipeAction::kBanner:
        WriteWaitingHeldLines();
        WriteBanner();
        ingredients_flag = false;
        break;
      case RecipeAction::kCopyMealMasterHeader:
        WriteWhole(text);
        ingredients_flag = false;
        break;
      case RecipeAction::kCopy:
        WriteWhole(text);
        break;
      case RecipeAction::kSubHeading:
        WriteSubHeading(text, true);
        break;
      case RecipeAction::kIndent:
        WriteIndented(text);
        break;
      case RecipeAction::kBeginIngredientList:
        compchef->Write("\n");
        WriteWhole(text);
        more = CopyIngredientList(*work, line);
        break;
    }
  }
  // Held lines still waiting at the end of TEMPBOOK are written rather than lost.
  WriteWaitingHeldLines();
  RemoveWorkFile(work);
  return 0;
}
