// The second pass of the two-pass conversions into Meal-Master: TEMPBOOK into
// finished recipes appended to MEALMAST.
#ifndef RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_
#define RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_

#include "platform/dos_file.h"

// Reads TEMPBOOK (written and closed by the first pass), appends to
// fpSplit[kMealMaster], then deletes TEMPBOOK.
int MealMasterSecondPass();
// The pass itself, on TEMPBOOK opened as `tempbook`, which it leaves open.
void SettleMealMasterBodies(DosFile& tempbook);

#endif  // RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_
