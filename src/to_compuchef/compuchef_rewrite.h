// Rewriting of one recipe line into a CompuChef ingredient line.
#ifndef RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_
#define RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_

#include <string>

#include "platform/line.h"

// Rewrites a whole line of any length in place into the 16-character
// quantity field, the 6-character unit field and the text when it starts
// with a quantity, or into a line of one "ea" when it holds nothing but
// blanks and tabs before a name from the ingredient table past column 31;
// any other line is left exactly as it was. Reads the measure and ingredient
// tables. The new line keeps every word of the old one but the measure word
// its unit field says, and is used whole, however long.
void RewriteCompuChefIngredient(std::string* line);

// The same for a line of one read. The new line is used whole as far as a
// Line holds it, which is always so for a line of at most 79 characters.
void RewriteCompuChefIngredient(Line* line);

#endif  // RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_
