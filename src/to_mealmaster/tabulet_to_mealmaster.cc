// Tabulet to Meal-Master, first pass: the start line opens a fixed block (the
// header, the title from the next line, fixed categories and servings lines),
// a "--- " line ends the recipe, and every other line goes to the ingredient
// rewriting.
#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

bool IsRecipeStart(std::string_view line) { return StartsWithFirst(line, "%%%%%%%%%%%%", 11); }
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "--- "); }

void WriteStartBlock(FirstPass& pass, Line& line) {
  WriteMMHeader(pass);
  pass.work.Write("\n");
  ReadNextLine(pass, line);
  // The title line's first six characters are not part of the title.
  WriteFieldLine(pass, szMMTitle, TextFrom(line.view(), 6));
  ReadNextLine(pass, line);
  pass.work.Write(szMMCategories);
  pass.work.Write(" Import\n");
  pass.work.Write(kFixedServings);
  pass.work.Write("\n");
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
