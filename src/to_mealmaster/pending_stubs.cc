// Converters not written yet: each converts nothing.
#include "to_mealmaster/to_mealmaster.h"

int LarderlyToMealMaster() { return 0; }
int CompuChefToMealMaster() { return 0; }
int MrsToMealMaster() { return 0; }
int TabuletToMealMaster() { return 0; }
int VittlesToMealMaster() { return 0; }
int OtherToMealMaster() { return 0; }
