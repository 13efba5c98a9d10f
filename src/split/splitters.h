// The splitters: each copies one recipe from the input into its split file.
#ifndef RECXLATE_SPLIT_SPLITTERS_H_
#define RECXLATE_SPLIT_SPLITTERS_H_

#include "platform/line.h"

// Each takes the driver's line buffer holding the start line and leaves in it
// the last line read: the end line, or what the read that met the end left.
int SplitLarderlyRecipe(Line* line);
int SplitCompuChefRecipe(Line* line);
int SplitMrsRecipe(Line* line);
int SplitVittlesRecipe(Line* line);
int SplitOtherRecipe(Line* line);
int SplitTabuletRecipe(Line* line);
int SplitMealMasterRecipe(Line* line);

#endif  // RECXLATE_SPLIT_SPLITTERS_H_
