// Tabulet to Meal-Master, first pass: the start line opens a fixed block (the
// header, the title from the next line, fixed categories and servings lines),
// a "--- " line ends the recipe, and every other line goes to the ingredient
// rewriting. The line after the title is dropped only when it holds no word,
// as the percent row of the Tabulet layout does.
#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

bool IsRecipeStart(std::string_view line) { return StartsWithFirst(line, "%%%%%%%%%%%%", 11); }
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "--- "); }

// The title line's first six characters ("%%%%% ") are not part of the title.
constexpr size_t kTitleFrom = 6;

void WriteStartBlock(FirstPass& pass, std::string_view& line) {
  WriteMMHeader(pass);
  pass.Write("\n");
  ReadNextLine(pass, line);
  WriteFieldLine(pass, szMMTitle, FieldText(line, kTitleFrom, ""));
  pass.Write(szMMCategories);
  pass.Write(" Import\n");
  pass.Write(kFixedServings);
  pass.Write("\n");
  DropNextLineIfItHoldsNoWord(pass, line);
}

constexpr FirstPassRule kTabuletRules[] = {
    {IsRecipeStart, WriteStartBlock},
    {IsRecipeEnd, WriteEndInstead},
};

}  // namespace

int TabuletToMealMaster() {
  return RunMealMasterFirstPass(
      {kTabulet, kTabuletRules, "Pass 1 of TB to MM Conversion successful\n"});
}
