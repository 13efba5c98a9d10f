// Other to Meal-Master, first pass: the format has no fields to read, so every
// recipe gets the same fixed title, categories and servings lines. Servings
// lines are dropped, title and keywords lines are kept as "Orig-" notes, and
// every other line goes to the ingredient rewriting.
#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// Set by a "---Begin" line, cleared by a "---End" line.
bool begun = false;

bool HasServings(std::string_view line) { return Contains(line, "Servings:"); }
bool HasTitleOrKeywords(std::string_view line) {
  return Contains(line, "Title:") || Contains(line, "Keywords:");
}
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "---End"); }
bool IsRecipeBegin(std::string_view line) { return StartsWith(line, "---Begin"); }

void Drop(FirstPass&, Line&) {}

void WriteOrigNote(FirstPass& pass, Line& line) {
  pass.work.Write("\n  Orig-");
  pass.work.Write(line.view());
}

void WriteEnd(FirstPass& pass, Line&) {
  WriteMMEnd(pass);
  begun = false;
}

// A begin line met inside a recipe that has not ended writes only the header
// and title lines, and drops no line after it.
void WriteHeaderBlock(FirstPass& pass, Line& line) {
  WriteMMHeader(pass);
  pass.work.Write("\n");
  pass.work.Write(szMMTitle.substr(0, 5));
  pass.work.Write("Title:");
  pass.work.Write(" Other Recipe Import\n");
  if (!begun) {
    pass.work.Write(szMMCategories.substr(0, 11));
    pass.work.Write(" Import\n");
    pass.work.Write(kFixedServings);
    pass.work.Write("\n");
    ReadNextLine(pass, line);
  }
  begun = true;
}

constexpr FirstPassRule kOtherRules[] = {
    {HasServings, Drop},
    {HasTitleOrKeywords, WriteOrigNote},
    {IsRecipeEnd, WriteEnd},
    {IsRecipeBegin, WriteHeaderBlock},
};

}  // namespace

int OtherToMealMaster() {
  begun = false;
  return RunMealMasterFirstPass(
      {kOther, kOtherRules, "Pass 1 of Other to MM Conversion successful\n"});
}
