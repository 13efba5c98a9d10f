// Rewriting of one recipe line into a Meal-Master ingredient line.
#ifndef RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
#define RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_

#include "platform/line.h"

// Set while the Vittles first pass runs: a measure may then stand up to 8
// characters after the start of the number instead of 6.
extern int iVittlesPass;

// Rewrites `line` in place into the quantity, unit and text columns when it is
// an ingredient line; any other line is left exactly as it was. The result
// has at most 80 characters.
void RewriteMealMasterIngredient(Line* line);

#endif  // RECXLATE_TO_MEALMASTER_MEALMASTER_REWRITE_H_
