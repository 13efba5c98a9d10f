// The second pass of the conversion into CompuChef. Outside an ingredient
// list it indents header and text lines, copies the headings and turns dash
// runs into sub-headings. Inside a list it copies the quantity lines and holds
// back every line among them that is no ingredient; the held lines come out
// under the directions heading when the list ends. Lines are read and written
// whole, and a marker drops only a line that holds nothing else.
#include "to_compuchef/compuchef_second_pass.h"

#include <string>
#include <string_view>

#include "platform/dos_file.h"
#include "recipe/fixed_lines.h"
#include "recipe/held_lines.h"
#include "recipe/leading_number.h"
#include "recipe/line_reader.h"
#include "recipe/sub_heading.h"
#include "recipe/words.h"
#include "recipe/work_file.h"
#include "split/recipe_formats.h"
#include "to_compuchef/compuchef_fixed_lines.h"

namespace {

constexpr std::string_view kIndent = "  ";
constexpr size_t kBannerTestLength = 26;
constexpr size_t kMMHeaderTestLength = 31;
constexpr size_t kMMMarkerTestLength = 11;

DosFile* compchef = nullptr;
LineReader* work_lines = nullptr;
// The last text written has no line end yet: its rest follows.
bool compchef_open = false;
// The line handled last was held, and its rest follows.
bool held_open = false;
// Set by the ingredients heading; cleared when the recipe or its list ends.
bool ingredients_flag = false;
// The lines held back for the directions section, in the order they came.
// The held lines have no fixed limit.
HeldLines held_lines{"COMPCHEF"};

bool IsDropped(std::string_view line) {
  return IsMarkerLine(line, {"Ingredients:", "Directions:", "====="});
}
bool IsDroppedAtListEnd(std::string_view line) {
  return IsMarkerLine(line, {"Ingredients:", "Directions:", "=====", "QUAN    "});
}
bool IsBanner(std::string_view line) {
  return StartsWithFirst(line, szCCBanner, kBannerTestLength);
}

void Write(std::string_view text) {
  if (text.empty()) return;
  compchef->Write(text);
  compchef_open = text.back() != '\n';
}

// A line of TEMPBOOK, or a piece of one, as it was read, or a sub-heading
// built of one.
void WriteLine(std::string_view line) {
  if (line.empty()) return;
  compchef->WriteLine(line);
  compchef_open = line.back() != '\n';
}

// Every line goes out whole with a line end, so the last line of TEMPBOOK
// does not run into what follows; only a piece of a line too long for one
// read stays open for its rest.
void WriteWhole(std::string_view line) {
  WriteLine(line);
  if (!line.ends_with('\n') && !work_lines->continues()) Write("\n");
}

void WriteIndented(std::string_view line) {
  Write(kIndent);
  WriteWhole(line);
}

void WriteBanner() {
  Write(szCCBanner);
  Write("\n");
}

// A run of "+" and "-" from the first "---" becomes the 36-dash stem before
// the whole rest of the line. A run that is only a rule writes nothing at
// all, not even the empty line.
void WriteSubHeading(std::string_view line, size_t run_at, bool empty_line_first) {
  if (IsRuleLine(line, run_at)) return;
  if (empty_line_first) Write("\n");
  static std::string heading;
  BuildWholeSubHeading(SubHeadingRest(line, run_at), heading);
  WriteWhole(heading);
}

void Hold(std::string_view line) {
  held_lines.Add(line);
  held_open = work_lines->continues();
}

// The directions heading and the held lines under it, each whole with a line
// end; empty held lines are skipped.
void WriteHeldLines() {
  if (held_lines.empty()) return;
  Write(szCCDirections);
  Write("\n\n");
  held_lines.WriteTo(*compchef);
  compchef_open = false;
  held_lines.Clear();
}

// `ending_line` is the second line in a row without a quantity, or nullptr
// when the banner or the end of TEMPBOOK ends the list.
void EndIngredientList(const std::string_view* ending_line) {
  Write("\n");
  WriteHeldLines();
  if (ending_line != nullptr && !IsDroppedAtListEnd(*ending_line)) {
    WriteIndented(*ending_line);
  }
  ingredients_flag = false;
}

// Held lines waiting when a recipe closes go under a directions heading, staying with it.
void WriteWaitingHeldLines() {
  if (held_lines.empty()) return;
  Write("\n");
  WriteHeldLines();
}

// The rest of a line too long for one read follows its first piece,
// wherever that went; false when the first piece went nowhere.
bool FollowRestOfLine(std::string_view rest) {
  if (!work_lines->rest_of_line()) return false;
  if (compchef_open) {
    WriteLine(rest);
    return true;
  }
  if (held_open) {
    held_lines.AddRest(rest);
    held_open = work_lines->continues();
    return true;
  }
  return false;
}

// Copies an ingredient list after its first quantity line, up to and
// including the line that ends it. False when TEMPBOOK ended inside it.
bool CopyIngredientList() {
  bool previous_had_quantity = true;
  for (;;) {
    if (!work_lines->NextView()) {
      // The end of TEMPBOOK inside a list ends the list with proper line ends.
      EndIngredientList(nullptr);
      return false;
    }
    const std::string_view text = work_lines->view();
    if (FollowRestOfLine(text)) continue;
    held_open = false;
    if (IsBanner(text)) {
      // A list still open at the banner is ended first; then the banner closes the recipe.
      EndIngredientList(nullptr);
      WriteBanner();
      return true;
    }
    if (HasQuantity(text)) {
      WriteWhole(text);
      previous_had_quantity = true;
    } else if (size_t run_at = SubHeadingRunAt(text); run_at != std::string_view::npos) {
      WriteSubHeading(text, run_at, false);
    } else if (previous_had_quantity) {
      Hold(text);
      previous_had_quantity = false;
    } else {
      EndIngredientList(&text);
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
  if (SubHeadingRunAt(line) != std::string_view::npos) return RecipeAction::kSubHeading;
  if (!ingredients_flag) return RecipeAction::kIndent;
  if (!HasQuantity(line)) return RecipeAction::kHold;
  return RecipeAction::kBeginIngredientList;
}

}  // namespace

int CompuChefSecondPass() {
  std::unique_ptr<DosFile> work = OpenWorkFile();
  SettleCompuChefRecipes(*work);
  RemoveWorkFile(work);
  return 0;
}

void SettleCompuChefRecipes(DosFile& work) {
  LineReader reader(work);
  work_lines = &reader;
  compchef = fpSplit[kCompuChef].get();
  ingredients_flag = false;
  compchef_open = held_open = false;
  held_lines.Clear();
  bool more = true;
  while (more) {
    if (!reader.NextView()) break;
    const std::string_view text = reader.view();
    if (FollowRestOfLine(text)) continue;
    held_open = false;
    switch (ClassifyRecipeLine(text)) {
      case RecipeAction::kDrop:
        break;
      case RecipeAction::kHold:
        Hold(text);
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
        WriteSubHeading(text, SubHeadingRunAt(text), true);
        break;
      case RecipeAction::kIndent:
        WriteIndented(text);
        break;
      case RecipeAction::kBeginIngredientList:
        Write("\n");
        WriteWhole(text);
        more = CopyIngredientList();
        break;
    }
  }
  // Held lines still waiting at the end of TEMPBOOK are written rather than lost.
  WriteWaitingHeldLines();
  if (compchef_open) Write("\n");
  work_lines = nullptr;
}
