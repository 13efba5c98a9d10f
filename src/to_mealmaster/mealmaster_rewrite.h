// Rewriting of one recipe line into a Meal-Master ingredient line.
#ifndef RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
#define RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_

#include <string>
#include <string_view>

#include "platform/line.h"

// Set while the Vittles first pass runs: a measure may then stand up to 8
// characters after the start of the number instead of 6.
extern int iVittlesPass;

// Rewrites `line` in place into the quantity, unit and text columns when it is
// an ingredient line; any other line is left exactly as it was. The result
// has at most 80 characters.
void RewriteMealMasterIngredient(Line* line);

// The same for a whole line of any length, rewritten as one line and used
// whole, never cut.
void RewriteMealMasterIngredient(std::string* line);

// Appends `line`, an ingredient line as the rewriter leaves it, to `out` the
// way Meal-Master writes ingredients: text that would run past column 40 goes
// on in continuation lines (eleven blanks, "-", the rest, broken at a blank),
// so that a reader that splits two columns at column 41 reads one ingredient.
void AppendMealMasterIngredientLines(std::string_view line, std::string* out);

#endif  // RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
