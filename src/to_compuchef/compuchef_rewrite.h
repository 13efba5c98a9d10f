// Rewriting of one recipe line into a CompuChef ingredient line.
#ifndef RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_
#define RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_

#include <string>

#include "platform/line.h"

// Rewrites `line` in place into the 16-character quantity field, the
// 6-character unit field and the text when it starts with a quantity, or into
// a line of one "ea" when it ends with a name from the ingredient table past
// column 31; any other line is left exactly as it was. Reads the measure and
// ingredient tables. A rewritten line has at most 80 characters; one that
// would be longer is cut to its first 79.
void RewriteCompuChefIngredient(Line* line);

// The same for a whole line of any length, rewritten as one line and used
// whole, never cut.
void RewriteCompuChefIngredient(std::string* line);

#endif  // RECXLATE_TO_COMPUCHEF_COMPUCHEF_REWRITE_H_
