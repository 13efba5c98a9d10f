// The program-wide measure and ingredient tables.
#include "lists/reference_tables.h"

ReferenceEntry aMeasures[kMaxReferenceEntries];
int iNumMeasures = 0;
ReferenceEntry aIngredients[kMaxReferenceEntries];
int iNumIngredients = 0;
