// The second pass of the two-pass conversions into Meal-Master: TEMPBOOK into
// finished recipes appended to MEALMAST.
#ifndef RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_
#define RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_

// Reads TEMPBOOK (written and closed by the first pass), appends to
// fpSplit[kMealMaster], then deletes TEMPBOOK.
int MealMasterSecondPass();

#endif  // RECXLATE_TO_MEALMASTER_MEALMASTER_SECOND_PASS_H_
