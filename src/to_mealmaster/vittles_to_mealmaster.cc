// Vittles to Meal-Master, first pass: the header line opens a fixed block
// taken by position (a copied line, the recipe name as title, the key
// ingredients as categories, the fixed servings line), a "--- " line ends the
// recipe, and every other line goes to the ingredient rewriting, which runs
// in its Vittles mode for both passes.
#include <string>

#include "recipe/fixed_lines.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// The labels of the name and key ingredient lines end at the 16th character.
constexpr size_t kLabelWidth = 16;

// Set by a header line, cleared by an end line.
bool recipe_open = false;

bool IsHeader(std::string_view line) {
  return StartsWithFirst(line, "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====", 31);
}
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "--- "); }

// "Categories: " and the key ingredient list with every comma written as a
// blank; each piece is followed by one blank, so the blank after the line
// end opens the next line.
void WriteCategories(FirstPass& pass, std::string_view list) {
  std::string text(szMMCategories);
  text += list;
  // A list cut off without its line end gets one, so the servings line stays its own.
  if (!text.ends_with('\n')) text += '\n';
  std::string pieces;
  AppendCommaPieces(text, pieces);
  pass.work.Write(pieces);
}

void WriteHeaderBlock(FirstPass& pass, Line& line) {
  // A recipe without its end line is closed by the next header.
  if (recipe_open) WriteMMEnd(pass);
  recipe_open = true;
  WriteMMHeader(pass);
  ReadNextLine(pass, line);
  WriteCopiedLine(pass, line.view());
  ReadNextLine(pass, line);  // file name
  ReadNextLine(pass, line);  // recipe number
  ReadNextLine(pass, line);
  WriteFieldLine(pass, szMMTitle, TextFrom(line.view(), kLabelWidth));
  ReadNextLine(pass, line);
  WriteCategories(pass, TextFrom(line.view(), kLabelWidth));
  ReadNextLine(pass, line);  // source
  ReadNextLine(pass, line);
  pass.work.Write(" Servings:  4\n\n");
}

void WriteEnd(FirstPass& pass, Line&) {
  WriteMMEnd(pass);
  recipe_open = false;
}

constexpr FirstPassRule kVittlesRules[] = {
    {IsHeader, WriteHeaderBlock},
    {IsRecipeEnd, WriteEnd},
};

}  // namespace

int VittlesToMealMaster() {
  recipe_open = false;
  return RunMealMasterFirstPass({kVittles, kVittlesRules,
                                 "Pass 1 of Vittles to MM Conversion successful\n",
                                 /*vittles_mode=*/true});
}
