// The second pass of the two-pass conversions into Meal-Master. A first pass
// has left TEMPBOOK holding recipes in the Meal-Master frame with rewritten
// ingredient lines; this pass settles each body: an empty line before and after
// the ingredient block, the lines held back until that block ends (notes marked
// "Orig-" and text that came before the first ingredient), directions indented
// by two blanks, sub-headings opened by 36 dashes, section labels dropped.
// Every line is read whole and written whole: no text is cut, none joined to
// the next line, and a label is dropped only from a line that holds nothing
// else.
#include "to_mealmaster/mealmaster_second_pass.h"

#include <string>
#include <string_view>

#include "recipe/fixed_lines.h"
#include "recipe/held_lines.h"
#include "recipe/leading_number.h"
#include "recipe/line_reader.h"
#include "recipe/marker_search.h"
#include "recipe/sub_heading.h"
#include "recipe/words.h"
#include "recipe/work_file.h"
#include "split/recipe_formats.h"
#include "to_mealmaster/mealmaster_rewrite.h"

namespace {

constexpr std::string_view kHeaderStart = szMMHeader.substr(0, 31);
constexpr std::string_view kCategoriesStart = szMMCategories.substr(0, 11);
constexpr std::string_view kTitleStart = szMMTitle.substr(0, 11);
constexpr size_t kEndDashes = 70;

enum class State { kOutside, kServings, kIngredients };

struct SecondPass {
  SecondPass(DosFile& tempbook, DosFile& mealmast) : in(tempbook), out(mealmast) {}

  LineReader in;
  DosFile& out;
  State state = State::kOutside;
  bool previous_was_ingredient = false;
  // Without a fixed limit: a recipe may hold back any number of lines.
  HeldLines held_lines{"MEALMAST"};
  bool line_open = false;  // the last text written has no line end yet
  bool held_open = false;  // the line handled last was held and its rest follows
  std::string built;       // sub-headings and ingredient lines, reused
};

void Write(SecondPass& pass, std::string_view text) {
  if (text.empty()) return;
  pass.out.Write(text);
  pass.line_open = text.back() != '\n';
}

// A line of TEMPBOOK, or a piece of one, as it was read.
void WriteLine(SecondPass& pass, std::string_view line) {
  if (line.empty()) return;
  pass.out.WriteLine(line);
  pass.line_open = line.back() != '\n';
}

bool IsSectionLabel(std::string_view line) {
  return IsMarkerLine(line, {"DIRECTIONS", "Ingredients:", "Directions:", "====="});
}

bool IsLabelAtBlockEnd(std::string_view line) {
  return IsMarkerLine(line, {"DIRECTIONS", "Ingredients:", "Directions:", "=====", "QUAN    "});
}

// A line of 70 dashes ends the recipe when nothing but dashes and signs
// follow; one that goes on with text is a sub-heading of the recipe.
bool IsEndLineWhole(std::string_view line) {
  return StartsWithFirst(line, szMMEnd, kEndDashes) && HoldsNoWord(line.substr(kEndDashes));
}
// Asked of every line: its length and first character, looked at here, put
// nearly all of them aside.
inline bool IsEndLine(std::string_view line) {
  return line.size() >= kEndDashes && line[0] == szMMEnd[0] && IsEndLineWhole(line);
}
bool IsHeaderLine(std::string_view line) { return StartsWith(line, kHeaderStart); }

bool IsIngredientLine(std::string_view line) { return HasQuantity(line); }

// Two blanks and the line, whatever its length.
void WriteIndented(SecondPass& pass, std::string_view line) {
  Write(pass, "  ");
  WriteLine(pass, line);
}

// Ingredient lines go out the Meal-Master way: text past the ingredient
// column goes on in continuation lines. A piece of a line too long for one
// read is written as it is, its rest follows.
void WriteIngredient(SecondPass& pass, std::string_view line) {
  if (pass.in.continues() || FitsOneIngredientLine(line)) {
    WriteLine(pass, line);
    return;
  }
  pass.built.clear();
  AppendMealMasterIngredientLines(line, &pass.built);
  Write(pass, pass.built);
}

// 36 dashes and the text after the run, whole. The run is a rule when
// nothing follows it: then nothing is written.
void WriteSubHeading(SecondPass& pass, std::string_view line, size_t run_at,
                     bool empty_line_first) {
  if (IsRuleLine(line, run_at)) return;
  if (empty_line_first) Write(pass, "\n");
  BuildWholeSubHeading(SubHeadingRest(line, run_at), pass.built);
  Write(pass, pass.built);
}

// Held lines come out indented, in order, each with a line end; held empty
// lines are left out.
void WriteHeldLines(SecondPass& pass) {
  if (pass.line_open) Write(pass, "\n");
  pass.held_lines.WriteTo(pass.out);
  pass.line_open = false;
  pass.held_lines.Clear();
}

void HoldLine(SecondPass& pass, std::string_view line) {
  pass.held_lines.Add(line);
  pass.held_open = pass.in.continues();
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
  // An end line holds no word: of the tests that come before its own, only
  // the section label's "=====" can take it. Told first, it costs no walk
  // over its dashes.
  if (IsEndLine(line) && !Contains(line, "=====")) {
    // Lines still held (a recipe without ingredient lines) stay in their recipe.
    WriteHeldLines(pass);
    WriteEndLine(pass);
    return;
  }
  if (IsSectionLabel(line)) return;
  if (Contains(line, "Orig-")) {
    HoldLine(pass, line);
    return;
  }
  if (ContainsByLast(line, "Servings:")) {
    WriteLine(pass, line);
    pass.state = State::kServings;
    return;
  }
  if (IsHeaderLine(line)) {
    // A recipe left without its end line keeps its held lines too.
    WriteHeldLines(pass);
    WriteLine(pass, line);
    pass.state = State::kOutside;
    return;
  }
  if (StartsWith(line, kCategoriesStart) || StartsWith(line, kTitleStart)) {
    WriteLine(pass, line);
    return;
  }
  if (size_t run_at = SubHeadingRunAt(line); run_at != std::string_view::npos) {
    WriteSubHeading(pass, line, run_at, /*empty_line_first=*/true);
    return;
  }
  if (pass.state == State::kOutside) {
    WriteIndented(pass, line);
  } else if (!IsIngredientLine(line)) {
    HoldLine(pass, line);
  } else {
    Write(pass, "\n");
    WriteIngredient(pass, line);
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
    WriteLine(pass, line);
    return;
  }
  if (IsIngredientLine(line)) {
    WriteIngredient(pass, line);
    pass.previous_was_ingredient = true;
    return;
  }
  if (size_t run_at = SubHeadingRunAt(line); run_at != std::string_view::npos) {
    WriteSubHeading(pass, line, run_at, /*empty_line_first=*/false);
    return;
  }
  if (pass.previous_was_ingredient) {
    HoldLine(pass, line);
    pass.previous_was_ingredient = false;
    return;
  }
  EndIngredientBlock(pass);
  if (IsLabelAtBlockEnd(line)) return;
  WriteIndented(pass, line);
}

}  // namespace

int MealMasterSecondPass() {
  std::unique_ptr<DosFile> tempbook = OpenWorkFile();
  SettleMealMasterBodies(*tempbook);
  RemoveWorkFile(tempbook);
  return 0;
}

void SettleMealMasterBodies(DosFile& tempbook) {
  SecondPass pass(tempbook, *fpSplit[kMealMaster]);
  while (pass.in.NextView()) {
    const std::string_view line = pass.in.view();
    if (pass.in.rest_of_line()) {
      // The rest of a line too long for one read follows its first piece,
      // wherever that went.
      if (pass.line_open) {
        WriteLine(pass, line);
        continue;
      }
      if (pass.held_open) {
        pass.held_lines.AddRest(line);
        pass.held_open = pass.in.continues();
        continue;
      }
    }
    pass.held_open = false;
    if (pass.state == State::kIngredients) {
      InIngredientBlock(pass, line);
    } else {
      OutsideIngredientBlock(pass, line);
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
}
