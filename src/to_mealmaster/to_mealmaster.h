// The conversions into the Meal-Master layout, appended to MEALMAST.
#ifndef RECXLATE_TO_MEALMASTER_TO_MEALMASTER_H_
#define RECXLATE_TO_MEALMASTER_TO_MEALMASTER_H_

// Each reads its source split file through fpSplit[source], open for reading
// at its start, and appends to fpSplit[kMealMaster].
int LarderlyToMealMaster();
int CompuChefToMealMaster();
int MrsToMealMaster();
int TabuletToMealMaster();
int VittlesToMealMaster();
int OtherToMealMaster();

#endif  // RECXLATE_TO_MEALMASTER_TO_MEALMASTER_H_
