// Not written yet: the ingredient rewriting and the single-pass conversion.
#include "to_mealmaster/mealmaster_rewrite.h"
#include "to_mealmaster/to_mealmaster.h"

int iVittlesPass = 0;
void RewriteMealMasterIngredient(Line*) {}
int CompuChefToMealMaster() { return 0; }
