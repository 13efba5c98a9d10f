// Vittles to Meal-Master, first pass: the header line opens a fixed block
// taken by position (a copied line, the recipe name as title, the key
// ingredients as categories, the fixed servings line), a "--- " line ends the
// recipe, and every other line goes to the ingredient rewriting, which runs
// in its Vittles mode for both passes. The source line of the block becomes an
// "Orig-" note; the file name and recipe number lines are the format's own
// bookkeeping and go.
#include <string>

#include "recipe/fixed_lines.h"
#include "recipe/words.h"
#include "to_mealmaster/first_pass.h"
#include "to_mealmaster/to_mealmaster.h"

namespace {

// The labels of the name and key ingredient lines end at the 16th character.
constexpr size_t kLabelWidth = 16;
constexpr std::string_view kNameLabel = "RECIPE NAME:";
constexpr std::string_view kKeysLabel = "KEY INGREDIENTS:";
constexpr std::string_view kFileNameLabel = "FILENAME:";
constexpr std::string_view kNumberLabel = "RECIPE NUMBER:";

// Set by a header line, cleared by an end line.
bool recipe_open = false;
// The lines of a header block kept as notes, written after its servings line.
std::string notes;

bool IsHeader(std::string_view line) {
  return StartsWithFirst(line, "=====< RECIPE EXTRACTED FROM VITTLES 3.2 >=====", 31);
}
bool IsRecipeEnd(std::string_view line) { return StartsWith(line, "--- "); }

// "Categories: " and the key ingredient list with every comma written as a
// blank; each piece is followed by one blank, so the blank after the line
// end opens the next line.
void WriteCategories(FirstPass& pass, std::string_view list) {
  static std::string text;
  static std::string pieces;
  text.assign(szMMCategories);
  text += list;
  // A list without its line end gets one, so the servings line stays its own.
  if (!text.ends_with('\n')) text += '\n';
  pieces.clear();
  AppendCommaPieces(text, pieces);
  pass.Write(pieces);
}

// A line of the block read by its position that holds text: kept as a note,
// unless it is the bookkeeping line its place expects (`bookkeeping`).
void KeepAsNote(std::string_view line, std::string_view bookkeeping = {}) {
  if (HoldsNoWord(line) || (!bookkeeping.empty() && Contains(line, bookkeeping))) return;
  size_t text_at = line.find_first_not_of(" \t");
  notes += kNotePrefix;
  notes += line.substr(text_at);
  if (!notes.ends_with('\n')) notes += '\n';
}

void WriteHeaderBlock(FirstPass& pass, std::string_view& line) {
  // A recipe without its end line is closed by the next header.
  if (recipe_open) WriteMMEnd(pass);
  recipe_open = true;
  notes.clear();
  WriteMMHeader(pass);
  ReadNextLine(pass, line);
  WriteCopiedLine(pass, line);
  ReadNextLine(pass, line);
  KeepAsNote(line, kFileNameLabel);
  ReadNextLine(pass, line);
  KeepAsNote(line, kNumberLabel);
  ReadNextLine(pass, line);
  WriteFieldLine(pass, szMMTitle, FieldText(line, kLabelWidth, kNameLabel));
  ReadNextLine(pass, line);
  WriteCategories(pass, FieldText(line, kLabelWidth, kKeysLabel));
  ReadNextLine(pass, line);
  KeepAsNote(line);  // the source
  pass.Write(" Servings:  4\n\n");
  pass.Write(notes);
  // The empty line that ends the block in the Vittles layout.
  DropNextLineIfItHoldsNoWord(pass, line);
}

void WriteEnd(FirstPass& pass, std::string_view&) {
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
