// Other to Meal-Master, first pass: the format has no fields to read, so every
// recipe gets the same fixed title, categories and servings lines. Servings,
// title and keywords lines are kept as "Orig-" notes, and every other line
// goes to the ingredient rewriting.
#include "recipe/fixed_lines.h"
#include "recipe/marker_search.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// Set by a "---Begin" line, cleared by a "---End" line.
bool begun = false;

// The three markers end in a colon: one search for it looks for all of them.
bool HasServingsTitleOrKeywords(std::string_view line) {
  return ContainsAnyByLast(line, {"Servings:", "Title:", "Keywords:"});
}
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "---End"); }
bool IsRecipeBegin(std::string_view line) { return StartsWith(line, "---Begin"); }

// An empty line, then "  Orig-" and the line as read: the source's own
// servings, title and keywords, which the fixed header does not carry.
void WriteOrigNote(FirstPass& pass, std::string_view& line) {
  pass.Write("\n");
  pass.Write(kNotePrefix);
  pass.Write(line);
}

void WriteEnd(FirstPass& pass, std::string_view&) {
  WriteMMEnd(pass);
  begun = false;
}

// A begin line met inside a recipe that has not ended writes only the header
// and title lines, and reads no line after it.
void WriteHeaderBlock(FirstPass& pass, std::string_view& line) {
  WriteMMHeader(pass);
  pass.Write("\n");
  pass.Write(szMMTitle.substr(0, 5));
  pass.Write("Title:");
  pass.Write(" Other Recipe Import\n");
  if (!begun) {
    begun = true;
    pass.Write(szMMCategories.substr(0, 11));
    pass.Write(" Import\n");
    pass.Write(kFixedServings);
    pass.Write("\n");
    DropNextLineIfItHoldsNoWord(pass, line);
  }
  begun = true;
}

constexpr FirstPassRule kOtherRules[] = {
    {HasServingsTitleOrKeywords, WriteOrigNote},
    {IsRecipeEnd, WriteEnd},
    {IsRecipeBegin, WriteHeaderBlock},
};

}  // namespace

int OtherToMealMaster() {
  begun = false;
  return RunMealMasterFirstPass(
      {kOther, kOtherRules, "Pass 1 of Other to MM Conversion successful\n"});
}
