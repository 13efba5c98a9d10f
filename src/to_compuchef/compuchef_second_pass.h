// The second pass of the conversion into CompuChef: TEMPBOOK into finished
// recipes appended to COMPCHEF.
#ifndef RECXLATE_TO_COMPUCHEF_COMPUCHEF_SECOND_PASS_H_
#define RECXLATE_TO_COMPUCHEF_COMPUCHEF_SECOND_PASS_H_

#include "platform/dos_file.h"

// Reads TEMPBOOK (written and closed by the first pass), appends to
// fpSplit[kCompuChef], then deletes TEMPBOOK. Stops the run with exit code 3
// when TEMPBOOK cannot be opened.
int CompuChefSecondPass();
// The pass itself, on TEMPBOOK opened as `work`, which it leaves open.
void SettleCompuChefRecipes(DosFile& work);

#endif  // RECXLATE_TO_COMPUCHEF_COMPUCHEF_SECOND_PASS_H_
