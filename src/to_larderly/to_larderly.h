// The conversions into the Larderly export layout, appended to LARDERLY.
#ifndef RECXLATE_TO_LARDERLY_TO_LARDERLY_H_
#define RECXLATE_TO_LARDERLY_TO_LARDERLY_H_

// Each reads its source split file through fpSplit[source], open for reading
// at its start, and appends to fpSplit[kLarderly].
int MealMasterToLarderly();
int CompuChefToLarderly();
int MrsToLarderly();
int TabuletToLarderly();
int VittlesToLarderly();
int OtherToLarderly();

#endif  // RECXLATE_TO_LARDERLY_TO_LARDERLY_H_
