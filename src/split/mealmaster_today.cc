// Today's Meal-Master recipes, written into the frame of the extracted ones:
// `szMMHeader`, an empty line, "     Title: " and the title, "Categories: "
// and the list, the servings line of the fixed layout, sub-headings opened by
// 36 dashes, one ingredient a line, and `szMMEnd` for the end line. These
// recipes are read whole line by whole line, since a two-column ingredient
// line is 80 characters long.
#include "split/mealmaster_today.h"

#include <string>
#include <vector>

#include "recipe/fixed_lines.h"
#include "recipe/sub_heading.h"
#include "split/cut_off.h"
#include "split/ingredient_columns.h"
#include "split/mealmaster_frame.h"
#include "split/recipe_formats.h"

namespace {

// A line is gathered whole up to this length; a longer one is no line of
// the frame and is copied as it comes.
constexpr size_t kWholeLineLimit = 4096;
// An ingredient block longer than this is written in parts, so memory stays
// flat; Meal-Master's own blocks are a few dozen lines.
constexpr size_t kBlockLimit = 16384;

enum class Part { kAfterHeader, kHead, kBody };

struct Recipe {
  DosFile& out;
  Part part = Part::kAfterHeader;
  bool title_done = false;
  bool categories_done = false;
  bool servings_done = false;
};

// The line being read, and the ingredient lines gathered for their block:
// reused from line to line and recipe to recipe.
std::string whole_line;
std::string block;
bool block_has_two_columns = false;
// For each line of a two-column block, whether it has two columns.
std::vector<bool> line_has_two_columns;

std::string_view WithoutLineEnd(std::string_view line) {
  return line.ends_with('\n') ? line.substr(0, line.size() - 1) : line;
}

std::string_view WithoutTrailingBlanks(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Five dashes or five M's alone, or a line of 50 or more dashes.
bool IsEndLine(std::string_view text) {
  text = WithoutTrailingBlanks(text);
  if (text == "-----" || text == "MMMMM") return true;
  return text.size() >= 50 && text.find_first_not_of('-') == std::string_view::npos;
}

// The length of the run that opens a sub-heading ("-----FILLING-----", or
// "MMMMM-----TOPPING-----"); 0 for any other line.
size_t SubHeadingRun(std::string_view text) {
  if (StartsWith(text, "MMMMM-")) return 5 + DashOrPlusRun(text, 5);
  size_t run = DashOrPlusRun(text);
  return run >= 2 ? run : 0;
}

// Where the text after `label` and the blanks behind it starts, when the
// line holds that label after nothing but blanks; npos otherwise.
size_t AfterLabel(std::string_view line, std::string_view label) {
  size_t at = line.find_first_not_of(' ');
  if (at == std::string_view::npos || !line.substr(at).starts_with(label)) {
    return std::string_view::npos;
  }
  at += label.size();
  while (at < line.size() && line[at] == ' ') ++at;
  return at;
}

bool EqualsInAnyCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

// "N", "N serving" or "N servings": the servings; -1 for any other yield.
int64_t ServingsOfYield(std::string_view value) {
  value = WithoutTrailingBlanks(value);
  size_t digits = 0;
  while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
  if (digits == 0) return -1;
  std::string_view word = value.substr(digits);
  size_t word_at = word.find_first_not_of(' ');
  word = word_at == std::string_view::npos ? std::string_view() : word.substr(word_at);
  if (!word.empty() &&
      (word_at == 0 || (!EqualsInAnyCase(word, "servings") && !EqualsInAnyCase(word, "serving")))) {
    return -1;
  }
  return LeadingInteger(value.substr(0, digits));
}

// Meal-Master fills the left column first: every left half of the block in
// order, then every right half, one ingredient a line. A continuation thus
// stays under the ingredient it continues. A block without two columns is
// written as it was read.
void WriteBlock(DosFile& out) {
  if (block.empty()) return;
  if (!block_has_two_columns) {
    out.Write(block);
  } else {
    // Which lines have two columns is found once, in the pass of the left.
    line_has_two_columns.clear();
    std::string_view lines = block;
    for (int column = 0; column < 2; ++column) {
      size_t index = 0;
      for (size_t at = 0; at < lines.size(); ++index) {
        size_t end = lines.find('\n', at);
        if (end == std::string_view::npos) end = lines.size();
        std::string_view line = lines.substr(at, end - at);
        at = end + 1;
        if (column == 0) line_has_two_columns.push_back(IsTwoColumnLine(line));
        bool two = line_has_two_columns[index];
        std::string_view half = column == 0 ? (two ? LeftHalf(line) : WithoutTrailingBlanks(line))
                                            : (two ? RightHalf(line) : std::string_view());
        if (half.empty()) continue;
        // The half holds no line feed: written as the line it is, then its end.
        out.WriteLine(half);
        out.WriteLine("\n");
      }
    }
  }
  block.clear();
  block_has_two_columns = false;
}

void AddToBlock(DosFile& out, std::string_view line) {
  if (block.size() + line.size() > kBlockLimit) WriteBlock(out);
  if (!block_has_two_columns && IsTwoColumnLine(WithoutLineEnd(line))) {
    block_has_two_columns = true;
  }
  block.append(line);
}

// The head of the recipe: title, categories and yield, between empty lines.
// Returns false at the first line that is none of them.
bool TakeHeadLine(Recipe& recipe, std::string_view line, std::string_view text) {
  if (WithoutTrailingBlanks(text).empty()) {
    recipe.out.WriteLine(line);
    return true;
  }
  if (size_t at = AfterLabel(text, "Title:"); at != std::string_view::npos && !recipe.title_done) {
    recipe.title_done = true;
    recipe.out.Write(szMMTitle);
    recipe.out.Write(line.substr(at));
    return true;
  }
  if (size_t at = AfterLabel(text, "Categories:");
      at != std::string_view::npos && !recipe.categories_done) {
    recipe.categories_done = true;
    recipe.out.Write(szMMCategories);
    recipe.out.Write(line.substr(at));
    return true;
  }
  size_t at = AfterLabel(text, "Yield:");
  if (at == std::string_view::npos) at = AfterLabel(text, "Servings:");
  if (at != std::string_view::npos && !recipe.servings_done) {
    // Any other yield ("1 loaf") stays a line of the recipe as it was.
    int64_t servings = ServingsOfYield(text.substr(at));
    recipe.servings_done = true;
    if (servings >= 0) {
      WriteServingsLine(recipe.out, servings);
    } else {
      recipe.out.Write(line);
    }
    return true;
  }
  return false;
}

// Puts one whole line into the frame. Returns true at the end line.
bool TakeLine(Recipe& recipe, std::string_view line) {
  std::string_view text = WithoutLineEnd(line);
  DosFile& out = recipe.out;
  if (recipe.part == Part::kAfterHeader) {
    recipe.part = Part::kHead;
    // A line of blanks under the header is the frame's empty line.
    if (WithoutTrailingBlanks(text).empty()) return false;
  }
  if (IsEndLine(text)) {
    WriteBlock(out);
    WriteMealMasterEnd(out);
    return true;
  }
  if (size_t run = SubHeadingRun(text)) {
    WriteBlock(out);
    recipe.part = Part::kBody;
    WriteSubHeading(out, line.substr(run));
    return false;
  }
  if (recipe.part == Part::kHead) {
    if (TakeHeadLine(recipe, line, text)) return false;
    recipe.part = Part::kBody;
  }
  if (!WithoutTrailingBlanks(text).empty() && IsIngredientLine(text)) {
    AddToBlock(out, line);
    return false;
  }
  WriteBlock(out);
  out.WriteLine(line);
  return false;
}

}  // namespace

int SplitTodaysMealMasterRecipe(Line* line) {
  Recipe recipe{*fpSplit[kMealMaster]};
  DosFile& out = recipe.out;
  const int64_t start_line = iInputWholeLine;
  block.clear();
  block_has_two_columns = false;
  out.Write(szMMHeader);
  out.Write("\n\n");
  for (;;) {
    // Lines are read as views; the buffer gets the last piece read when the
    // recipe ends, as the scan expects it.
    std::string_view text;
    if (!ReadInputView(&text)) {
      line->Clear();
      WriteBlock(out);
      WarnCutOffByEnd(kMealMaster, start_line);
      return 0;
    }
    // A header longer than one read is replaced whole, its rest with it.
    if (iInputContinues) continue;
    if (RecipeFormatId next = AnchoredStartFormat(text); next != kFormatCount) {
      line->Assign(text);
      WriteBlock(out);
      WarnCutOffByStart(kMealMaster, start_line, next, iInputWholeLine);
      return kStartLineHandedBack;
    }
    // Nearly every line is whole in its one read and is taken as it lies.
    std::string_view whole = text;
    bool input_ended = false;
    if (iInputLineOpen) {
      whole_line.assign(whole);
      while (iInputLineOpen && whole_line.size() < kWholeLineLimit) {
        if (!ReadInputView(&text)) {
          input_ended = true;
          break;
        }
        whole_line.append(text);
      }
      whole = whole_line;
    }
    if (iInputLineOpen) {
      // Longer than any line of the frame: copied unchanged, as it comes.
      WriteBlock(out);
      recipe.part = Part::kBody;
      out.WriteLine(whole_line);
      while (iInputLineOpen) {
        if (!ReadInputView(&text)) {
          input_ended = true;
          break;
        }
        out.WriteLine(text);
      }
    } else if (TakeLine(recipe, whole)) {
      if (input_ended) {
        // The read that met the end came after the end line: the scan's last.
        line->Clear();
        iInputEndRead = 1;
      } else {
        line->Assign(text);
      }
      return 0;
    }
    if (input_ended) {
      line->Clear();
      WriteBlock(out);
      WarnCutOffByEnd(kMealMaster, start_line);
      return 0;
    }
  }
}
