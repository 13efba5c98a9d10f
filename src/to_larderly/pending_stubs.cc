// Converters not written yet: each converts nothing.
#include "to_larderly/to_larderly.h"

int MealMasterToLarderly() { return 0; }
int CompuChefToLarderly() { return 0; }
int MrsToLarderly() { return 0; }
int TabuletToLarderly() { return 0; }
int VittlesToLarderly() { return 0; }
int OtherToLarderly() { return 0; }
