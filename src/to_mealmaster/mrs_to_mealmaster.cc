// MRS to Meal-Master, first pass: the start line opens a fixed block (the
// header, the recipe's second line copied, the title from the name line, the
// categories from the keys line, the fixed servings line), a "--- " line ends
// the recipe, and every other line goes to the ingredient rewriting.
#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// The name and keys lines carry an 11-character label before their text.
constexpr size_t kLabelWidth = 11;
constexpr std::string_view kNameLabel = "NAME:";
constexpr std::string_view kKeysLabel = "KEYS:";

bool IsRecipeStart(std::string_view line) {
  return StartsWithFirst(line, "MRS: MASTER RECIPE SYSTEM", 20);
}
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "--- "); }

void WriteStartBlock(FirstPass& pass, std::string_view& line) {
  WriteMMHeader(pass);
  ReadNextLine(pass, line);
  WriteCopiedLine(pass, line);
  ReadNextLine(pass, line);
  WriteFieldLine(pass, szMMTitle, FieldText(line, kLabelWidth, kNameLabel));
  ReadNextLine(pass, line);
  WriteFieldLine(pass, szMMCategories, FieldText(line, kLabelWidth, kKeysLabel));
  pass.Write(kFixedServings);
  pass.Write("\n");
}

constexpr FirstPassRule kMrsRules[] = {
    {IsRecipeStart, WriteStartBlock},
    {IsRecipeEnd, WriteEndInstead},
};

}  // namespace

int MrsToMealMaster() {
  return RunMealMasterFirstPass(
      {kMrs, kMrsRules, "Pass 1 of MRS to MM Conversion successful\n"});
}
