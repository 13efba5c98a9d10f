// The conversion of Larderly recipes into the CompuChef layout, appended to
// COMPCHEF.
#ifndef RECXLATE_TO_COMPUCHEF_TO_COMPUCHEF_H_
#define RECXLATE_TO_COMPUCHEF_TO_COMPUCHEF_H_

// Reads fpSplit[kLarderly], open for reading at its start, and appends to
// fpSplit[kCompuChef] through TEMPBOOK.
int LarderlyToCompuChef();

#endif  // RECXLATE_TO_COMPUCHEF_TO_COMPUCHEF_H_
