// The splitters: each copies one recipe from the input into its split file.
#ifndef RECXLATE_SPLIT_SPLITTERS_H_
#define RECXLATE_SPLIT_SPLITTERS_H_

#include "platform/line.h"
#include "split/recipe_formats.h"

// Each takes the driver's line buffer holding the start line and leaves in it
// the last line read: the end line, what the read that met the end left, or
// the start line of the next recipe, when that line cut this one off (the
// splitter then returns kStartLineHandedBack, split/cut_off.h; else 0).
int SplitLarderlyRecipe(Line* line);
int SplitCompuChefRecipe(Line* line);
int SplitMrsRecipe(Line* line);
int SplitVittlesRecipe(Line* line);
int SplitOtherRecipe(Line* line);
int SplitTabuletRecipe(Line* line);
// Meal-Master recipes of both layouts: the extracted one, whose start line
// holds "Recipe Ext", and today's, whose header begins with its frame.
int SplitMealMasterRecipe(Line* line);

// Calls the splitter of `format`; returns what it returns.
int SplitRecipe(RecipeFormatId format, Line* line);

#endif  // RECXLATE_SPLIT_SPLITTERS_H_
