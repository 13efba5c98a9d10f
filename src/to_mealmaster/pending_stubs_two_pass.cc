// Not written yet: the two-pass conversions into Meal-Master.
#include "to_mealmaster/mealmaster_second_pass.h"
#include "to_mealmaster/to_mealmaster.h"

int MealMasterSecondPass() { return 0; }
int LarderlyToMealMaster() { return 0; }
int MrsToMealMaster() { return 0; }
int TabuletToMealMaster() { return 0; }
int VittlesToMealMaster() { return 0; }
int OtherToMealMaster() { return 0; }
