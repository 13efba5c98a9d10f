// The Meal-Master recipes of today's files, whose header reads
// "---------- Recipe via Meal-Master (tm) v8.05" or "MMMMM----- ...", put
// into the frame that MEALMAST holds for every Meal-Master recipe.
#ifndef RECXLATE_SPLIT_MEALMASTER_TODAY_H_
#define RECXLATE_SPLIT_MEALMASTER_TODAY_H_

#include "platform/line.h"

// Takes the driver's line buffer holding the header and works as the
// other splitters do (split/splitters.h).
int SplitTodaysMealMasterRecipe(Line* line);

#endif  // RECXLATE_SPLIT_MEALMASTER_TODAY_H_
