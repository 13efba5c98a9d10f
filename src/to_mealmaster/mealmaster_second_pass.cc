// The second pass of the two-pass conversions into Meal-Master. A first pass
// has left TEMPBOOK holding recipes in the Meal-Master frame with rewritten
// ingredient lines; this pass settles each body: an empty line before and after
// the ingredient block, the lines held back until that block ends (notes marked
// "Orig-" and text that came before the first ingredient), directions indented
// by two blanks, sub-headings opened by 36 dashes, section labels dropped.
#include "to_mealmaster/mealmaster_second_pass.h"

#include <string_view>
#include <vector>

#include "platform/line.h"
#include "recipe/fixed_lines.h"
#include "recipe/held_lines.h"
#include "recipe/leading_number.h"
#include "split/recipe_formats.h"
#include "recipe/sub_heading.h"
#include "recipe/work_file.h"

namespace {

constexpr std::string_view kHeaderStart = szMMHeader.substr(0, 31);
constexpr std::string_view kCategoriesStart = szMMCategories.substr(0, 11);
constexpr std::string_view kTitleStart = szMMTitle.substr(0, 11);
constexpr size_t kEndDashes = 70;
constexpr size_t kDroppedRun = 50;   // a dash run this long is a rule, not a heading
constexpr size_t kWidestText = 78;   // indented and sub-heading forms, before the line end

enum class State { kOutside, kServings, kIngredients };

struct SecondPass {
  explicit SecondPass(DosFile& mealmast) : out(mealmast) {}

  DosFile& out;
  State state = State::kOutside;
  bool previous_was_ingredient = false;
  // Without a fixed limit: a recipe may hold back any number of lines.
  HeldLines held_lines{"MEALMAST"};
  bool line_open = false;  // the last text written has no line end yet
};

void Write(SecondPass& pass, std::string_view text) {
  if (text.empty()) return;
  pass.out.Write(text);
  pass.line_open = text.back() != '\n';
}

bool IsSectionLabel(std::string_view line) {
  return Contains(line, "DIRECTIONS") || Contains(line, "Ingredients:") ||
         Contains(line, "Directions:") || Contains(line, "=====");
}

bool IsEndLine(std::string_view line) { return StartsWithFirst(line, szMMEnd, kEndDashes); }
bool IsHeaderLine(std::string_view line) { return StartsWith(line, kHeaderStart); }

bool IsIngredientLine(std::string_view line) { return HasQuantity(line); }

// Two blanks and the line; a line past 78 characters keeps its first 78 and
// gets a line end.
void WriteIndented(SecondPass& pass, std::string_view line) {
  Write(pass, "  ");
  if (line.size() > kWidestText) {
    Write(pass, line.substr(0, kWidestText));
    Write(pass, "\n");
  } else {
    Write(pass, line);
  }
}

// The run of "-" and "+" that begins at the first "---" of the line, with its
// place; a run of 0 when the line holds no "---".
struct DashRun {
  size_t at = 0;
  size_t length = 0;
};

DashRun FindDashRun(std::string_view line) {
  DashRun run;
  run.at = line.find("---");
  if (run.at == std::string_view::npos) return DashRun{};
  run.length = DashOrPlusRun(line, run.at);
  return run;
}

// 36 dashes and the text after the run; past 78 characters it keeps its first
// 78 and gets a line end. The text before the run is dropped.
void WriteSubHeading(SecondPass& pass, std::string_view line, const DashRun& run) {
  std::string heading;
  BuildSubHeading(line.substr(run.at + run.length), heading);
  Write(pass, heading);
}

// Held lines come out indented, in order; held empty lines are left out.
void WriteHeldLines(SecondPass& pass) {
  pass.held_lines.ForEach([&pass](std::string_view held) {
    if (!held.starts_with('\n')) WriteIndented(pass, held);
  });
  pass.held_lines.Clear();
}

void HoldLine(SecondPass& pass, std::string_view line) {
  pass.held_lines.Add(line);
}

void EndIngredientBlock(SecondPass& pass) {
  Write(pass, "\n");
  WriteHeldLines(pass);
  pass.state = State::kOutside;
}

void WriteEndLine(SecondPass& pass) {
  Write(pass, szMMEnd);
  Write(pass, "\n");
  pass.state = State::kOutside;
}

// A line met outside an ingredient block, with or without a servings line
// seen; the first rule that fits decides.
void OutsideIngredientBlock(SecondPass& pass, std::string_view line) {
  if (IsSectionLabel(line)) return;
  if (Contains(line, "Orig-")) {
    HoldLine(pass, line);
    return;
  }
  if (Contains(line, "Servings:")) {
    Write(pass, line);
    pass.state = State::kServings;
    return;
  }
  if (IsEndLine(line)) {
    // Lines still held (a recipe without ingredient lines) stay in their recipe.
    WriteHeldLines(pass);
    WriteEndLine(pass);
    return;
  }
  if (IsHeaderLine(line)) {
    // A recipe left without its end line keeps its held lines too.
    WriteHeldLines(pass);
    Write(pass, line);
    pass.state = State::kOutside;
    return;
  }
  if (StartsWith(line, kCategoriesStart) || StartsWith(line, kTitleStart)) {
    Write(pass, line);
    return;
  }
  if (DashRun run = FindDashRun(line); run.length > 0) {
    if (run.length >= kDroppedRun) return;
    Write(pass, "\n");
    WriteSubHeading(pass, line, run);
    return;
  }
  if (pass.state == State::kOutside) {
    WriteIndented(pass, line);
  } else if (!IsIngredientLine(line)) {
    HoldLine(pass, line);
  } else {
    Write(pass, "\n");
    Write(pass, line);
    pass.state = State::kIngredients;
    pass.previous_was_ingredient = true;
  }
}

// A line met inside an ingredient block; two non-ingredient lines in a row,
// neither a sub-heading, end the block.
void InIngredientBlock(SecondPass& pass, std::string_view line) {
  if (IsEndLine(line)) {
    // An end line right after the ingredients closes the block, then the recipe.
    EndIngredientBlock(pass);
    WriteEndLine(pass);
    return;
  }
  if (IsHeaderLine(line)) {
    // So does the next recipe's header when this recipe has no end line.
    EndIngredientBlock(pass);
    Write(pass, line);
    return;
  }
  if (IsIngredientLine(line)) {
    Write(pass, line);
    pass.previous_was_ingredient = true;
    return;
  }
  if (DashRun run = FindDashRun(line); run.length > 0) {
    if (run.length < kDroppedRun) WriteSubHeading(pass, line, run);
    return;
  }
  if (pass.previous_was_ingredient) {
    HoldLine(pass, line);
    pass.previous_was_ingredient = false;
    return;
  }
  EndIngredientBlock(pass);
  if (IsSectionLabel(line) || Contains(line, "QUAN    ")) return;
  WriteIndented(pass, line);
}

}  // namespace

int MealMasterSecondPass() {
  std::unique_ptr<DosFile> tempbook = OpenWorkFile();
  SecondPass pass(*fpSplit[kMealMaster]);
  Line line;
  for (;;) {
    line.Clear();
    if (!tempbook->ReadLine(line)) break;
    if (pass.line_open) {
      // The rest of a line longer than one read follows its piece written unchanged.
      Write(pass, line.view());
      continue;
    }
    if (pass.state == State::kIngredients) {
      InIngredientBlock(pass, line.view());
    } else {
      OutsideIngredientBlock(pass, line.view());
    }
  }
  // The end of TEMPBOOK closes an open block and lets no held line go lost.
  if (pass.state == State::kIngredients) {
    EndIngredientBlock(pass);
  } else {
    WriteHeldLines(pass);
  }
  // The next conversion appends to MEALMAST: its first line must not join ours.
  if (pass.line_open) Write(pass, "\n");
  RemoveWorkFile(tempbook);
  return 0;
}
