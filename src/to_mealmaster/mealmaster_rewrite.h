// Rewriting of one recipe line into a Meal-Master ingredient line, and the
// writing of an ingredient line the way Meal-Master lays it out.
#ifndef RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
#define RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_

#include <string>
#include <string_view>

#include "platform/line.h"

// Set while the Vittles first pass runs: a measure may then stand up to 8
// characters after the start of the number instead of 6.
extern int iVittlesPass;

// Rewrites a whole line of any length in place into the quantity, unit and
// text columns when it is an ingredient line: one that begins with a
// quantity, or that holds nothing but blanks and tabs before an ingredient
// name at position 31 or later. Any other line is left exactly as it was.
// The new line keeps every word of the old one but the measure word its
// unit code says, and is used whole, however long.
void RewriteMealMasterIngredient(std::string* line);

// The same rewriting without a copy: the new line, which stays valid until the
// next rewriting, or `line` itself when it stays as it is.
std::string_view RewrittenMealMasterIngredient(std::string_view line);

// The same for a line of one read. The new line is used whole as far as a
// Line holds it, which is always so for a line of at most 79 characters.
void RewriteMealMasterIngredient(Line* line);

// Appends `line` to `out` the way Meal-Master writes an ingredient: a line of
// at most 40 columns (its line end not counted) as it is; a longer one broken
// at a blank into a first line of at most 40 columns and continuation lines
// of eleven blanks, "-" and at most 28 more columns, so that a reader that
// splits two columns at column 41 reads one ingredient. The blanks at a break
// are left out; a break comes only after some text from column 12 on, so the
// quantity and unit columns stay whole; a word longer than the room is never
// broken and runs past column 40 on its line. Each line written but the last
// ends with a line end; the last ends as `line` does. Every character counts
// as one column. Any line is written this way: which lines are ingredients is
// for the caller to decide.
void AppendMealMasterIngredientLines(std::string_view line, std::string* out);

// A line that AppendMealMasterIngredientLines appends exactly as it is: at
// most 40 columns before its line end. Most ingredient lines are such, and
// their writer can write them without building them first.
bool FitsOneIngredientLine(std::string_view line);

#endif  // RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
